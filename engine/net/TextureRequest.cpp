/*
 * Loads PNG files for a request object and answers in the form of a web response. SendWebRequest
 * puts the request on one shared waiting list, and the list's per-frame update calls Load on a
 * later frame. Load runs Read, which checks file type, size, PNG header and chunk layout before
 * the decoder sees a byte, then stores a 200 answer or the error text. The list holds plain
 * pointers, so a request leaves it before it loads or when it is destroyed.
 */
#include "engine/net/TextureRequest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureRequests {
public:
    static TextureRequests& S() {
        static TextureRequests* s = new TextureRequests();
        return *s;
    }
    void Start(TextureRequest* r) {
        m_waiting.push_back(r);
        PlayerLoop::WakeWithin(0);
    }
    void Stop(TextureRequest* r) { m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), r), m_waiting.end()); }

private:
    TextureRequests() { PlayerLoop::onUpdate().Add([this] { Update(); }); }
    void Update() {
        // Due requests are copied out first, because Stop erases from m_waiting and would upset a
        // loop over it. One sent on frame 10 is due from frame 11.
        std::vector<TextureRequest*> due;
        for (TextureRequest* r : m_waiting)
            if (Time::frameCount() > r->m_sentFrame) due.push_back(r);
        for (TextureRequest* r : due) {
            Stop(r);
            r->Load();
        }
        // Requests sent in this same frame are still waiting, so another frame is asked for.
        if (!m_waiting.empty()) PlayerLoop::WakeWithin(0);
    }
    std::vector<TextureRequest*> m_waiting;
};

std::unique_ptr<TextureRequest> TextureRequest::GetTexture(std::string path) {
    return std::unique_ptr<TextureRequest>(new TextureRequest(std::move(path)));
}

TextureRequest::~TextureRequest() {
    // Without this the list would keep a pointer to a destroyed request and call Load on it.
    if (m_sent && !isDone()) TextureRequests::S().Stop(this);
}

void TextureRequest::SendWebRequest() {
    if (m_sent) return;
    m_sent = true;
    m_sentFrame = Time::frameCount();
    TextureRequests::S().Start(this);
}

void TextureRequest::Load() {
    std::string error;
    m_texture = Read(m_path, error);
    m_response = m_texture ? WebResponse::FromAnswer(200, {}) : WebResponse::Failure(error);
}

std::shared_ptr<Texture2D> TextureRequest::Read(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "No picture file named";
        return nullptr;
    }
    // Non-blocking, so opening a pipe returns at once; the type is judged on the opened file itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "Cannot open " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    std::vector<std::uint8_t> bytes;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "Not a regular file: " + path;
    } else if (static_cast<std::size_t>(st.st_size) > kMaxBytes) {
        error = "Picture over 4 MiB: " + path;
    } else {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            // End of file or a read error stops the loop; the buffer is then trimmed to the bytes
            // that arrived.
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        if (bytes.empty()) error = "Empty picture file: " + path;
    }
    ::close(fd);
    // A PNG of at most kMaxSide pixels a side: the decoder guesses among many formats (its
    // vector-picture reader leaks on every file handed to it), and a small file may declare a
    // picture of gigabytes.
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    auto be32 = [&](std::size_t at) {
        return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
               static_cast<uint32_t>(bytes[at + 2]) << 8 | static_cast<uint32_t>(bytes[at + 3]);
    };
    if (error.empty()) {
        // Width sits at byte 16 and height at byte 20, so 24 bytes must be present before be32
        // reads them.
        if (bytes.size() < 24 || !std::equal(kPng, kPng + sizeof kPng, bytes.begin()))
            error = "Not a PNG picture: " + path;
        else if (be32(16) == 0 || be32(20) == 0 || be32(16) > kMaxSide || be32(20) > kMaxSide)
            error = "Picture over " + std::to_string(kMaxSide) + " pixels a side: " + path;
    }
    // Every chunk whole inside the file up to the end chunk: the decoder spins without end on a
    // chunk cut short by the end of the file.
    if (error.empty()) {
        bool ended = false;
        // Chunks start after the 8-byte signature; each has 12 bytes around its data: length, type
        // and checksum. A header chunk of 13 data bytes moves `at` from 8 to 33.
        for (std::size_t at = 8; !ended && at + 12 <= bytes.size();) {
            const uint32_t length = be32(at);
            // The loop condition keeps at + 12 within the size, so this subtraction cannot wrap
            // round, and a huge length is caught before it is added.
            if (length > bytes.size() - at - 12) break;
            ended = std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4), bytes.begin() + static_cast<std::ptrdiff_t>(at + 8),
                               "IEND");
            at += 12 + length;
        }
        if (!ended) error = "A PNG picture cut short: " + path;
    }
    if (!error.empty()) return nullptr;
    std::shared_ptr<Texture2D> tex = Texture2D::LoadFromMemory(bytes.data(), bytes.size(), path);
    if (!tex) error = "Not a picture: " + path;
    return tex;
}

}  // namespace engine
