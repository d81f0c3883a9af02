/*
 * Appends to, reads, deletes and sorts line-based text files, and splits text resources into
 * parts. Sorting ties most of the code together: it reads the lines with ReadFile, gets a key for
 * each from WinDataKey, and passes the reordered text to ReplaceFile. Failures to read come back
 * as an empty optional, so a caller can tell an unreadable file from one with no lines. No state
 * is kept between calls.
 */
#include "foundation/storage/FileMgr.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

#include "engine/core/Debug.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextAsset.h"
#include "foundation/storage/JsonHelper.h"
#include "foundation/storage/Utils.h"

namespace fs = std::filesystem;

namespace {

// Lines as a text reader splits them: at "\r\n", "\n" or "\r"; a final line end opens no line.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(begin, i - begin));
        // Steps over the '\n' of a "\r\n" pair; otherwise "a\r\nb" would give an extra empty line
        // between a and b.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    // For "a\n" begin is 2, the size of the text, so no empty line follows; empty text gives no
    // lines at all.
    if (begin < text.size()) lines.emplace_back(text.substr(begin));
    return lines;
}

std::string Reason() { return std::strerror(errno); }

}  // namespace

void FileMgr::WriteFile(const std::string& path, const std::string& name, const std::string& info) {
    const std::string file = FileName(path, name);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (out) out << info << '\n';
    // Closing flushes the buffer, so the test after it covers a failed open, write or flush alike.
    out.close();
    if (!out) engine::Debug::LogError("FileMgr.WriteFile: cannot write " + file);
}

std::optional<std::vector<std::string>> FileMgr::ReadFile(const std::string& path, const std::string& name) {
    const std::string file = FileName(path, name);
    std::error_code ec;
    // On POSIX a directory can be opened for reading and fails only at the read, so it is ruled
    // out first. With ec a missing path gives false instead of throwing, and the open below
    // reports it.
    if (fs::is_directory(file, ec)) {
        Utils::Log("Exception: " + file + " is a directory");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Utils::Log("Exception: cannot open " + file + ": " + Reason());
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Utils::Log("Exception: cannot read " + file);
        return std::nullopt;
    }
    std::string_view view(text);
    // A byte order mark left in place would make the first line fail JsonHelper's shape check, and
    // SortWinData would find no key there.
    if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
    return SplitLines(view);
}

void FileMgr::DeleteFile(const std::string& path, const std::string& name) {
    std::error_code ec;
    // The error code is dropped: deleting a missing file does nothing, and a failed removal is
    // silent.
    fs::remove(FileName(path, name), ec);
}

std::optional<int> FileMgr::WinDataKey(const std::string& line) {
    const JsonHelper::Json data = JsonHelper::ToObject(line);
    // A line that does not parse arrives here as null. The empty test must precede std::prev,
    // which has nothing to step back to in an empty container.
    if (!(data.is_array() || data.is_object()) || data.empty()) return std::nullopt;
    const JsonHelper::Json& last = *std::prev(data.end());  // an object's last member in order
    // [3,"a",17] gives 17 and {"id":5,"n":9} gives 9; [1,2.0] and [1,3000000000] give no key,
    // being a fraction type and beyond 32 bits.
    if (!JsonHelper::IsInt(last)) return std::nullopt;
    return last.get<int>();
}

int FileMgr::SortFunc(const std::string& a, const std::string& b) {
    const auto ka = WinDataKey(a), kb = WinDataKey(b);
    if (!ka || !kb) return 0;
    // Compared rather than subtracted, since the difference of two ints can overflow.
    return *ka > *kb ? 1 : (*ka < *kb ? -1 : 0);
}

void FileMgr::SortWinData(const std::string& path, const std::string& name) {
    const std::string file = FileName(path, name);
    const auto lines = ReadFile(path, name);
    if (!lines) return;
    std::vector<int> keys;
    keys.reserve(lines->size());
    // All keys are taken before anything is written, so one blank or malformed line ends the call
    // with the file untouched.
    for (size_t i = 0; i < lines->size(); ++i) {
        const auto key = WinDataKey((*lines)[i]);
        if (!key) {
            engine::Debug::LogError("FileMgr.SortWinData: line " + std::to_string(i + 1) + " of " + file +
                                    " has no int last element; the file is left as it is");
            return;
        }
        keys.push_back(*key);
    }
    // Indexes are sorted instead of lines, so each line is parsed just once: keys 30, 10, 20 give
    // the order 1, 2, 0.
    std::vector<size_t> order(lines->size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return keys[x] < keys[y]; });
    std::string data;
    // Every line gets '\n', so "\r\n" ends become '\n' and an unended last line gains one.
    for (size_t i : order) data += (*lines)[i] + '\n';
    std::string error;
    if (!ReplaceFile(file, data, error)) engine::Debug::LogError("FileMgr.SortWinData: " + error);
}

std::vector<std::string> FileMgr::ReadResourcesFile(const std::string& path, char separator) {
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Debug::LogError("FileMgr.ReadResourcesFile: no text resource " + path);
        return {};
    }
    std::vector<std::string> parts;
    bool removed = false;
    for (std::string_view part : Utils::Split(asset->text(), separator)) {
        // The dropped part is the first empty one wherever it stands: a, "", b, "", c becomes a,
        // b, "", c.
        if (part.empty() && !removed) {
            removed = true;
            continue;
        }
        parts.emplace_back(part);
    }
    return parts;
}

bool FileMgr::ReplaceFile(const std::string& file, std::string_view data, std::string& error) {
    // Same directory as the target, because rename replaces a file atomically only within one file
    // system.
    const std::string tmp = file + ".part";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + tmp + ": " + Reason();
        return false;
    }
    bool ok = true;
    size_t done = 0;
    while (ok && done < data.size()) {
        // write may take fewer bytes than asked, so done marks where the next call resumes; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + tmp + ": " + Reason();
            ok = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    // On disk before it takes the old file's name, so a crash cannot leave an empty file there.
    if (ok && ::fsync(fd) != 0) {
        error = "cannot flush " + tmp + ": " + Reason();
        ok = false;
    }
    // close comes first in the condition so the descriptor is released after a failure too, while
    // ok keeps the earlier error text from being overwritten.
    if (::close(fd) != 0 && ok) {
        error = "cannot close " + tmp + ": " + Reason();
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
        error = "cannot rename " + tmp + " to " + file + ": " + Reason();
        ok = false;
    }
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}
