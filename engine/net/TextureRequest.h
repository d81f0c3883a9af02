#pragma once
// A picture loaded from a local file on a later frame, as the web requests end: sent, then done on
// the next frame with a texture or an error text. Only a regular file of at most kMaxBytes is read,
// so a folder, a device or a pipe fails at once instead of blocking a frame or filling memory; and
// only a PNG of at most kMaxSide pixels a side is decoded.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"

namespace engine {

class Texture2D;

class TextureRequest {
public:
    static constexpr std::size_t kMaxBytes = 4u << 20;
    static constexpr uint32_t kMaxSide = 2048;

    static std::unique_ptr<TextureRequest> GetTexture(std::string path);
    ~TextureRequest();
    TextureRequest(const TextureRequest&) = delete;
    TextureRequest& operator=(const TextureRequest&) = delete;

    void SendWebRequest();
    bool isDone() const { return m_response.result != WebResponse::Result::InProgress; }
    const WebResponse& response() const { return m_response; }
    // The picture once done without error.
    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }

    // Reads a file now, within the limits above: the picture or the error text.
    static std::shared_ptr<Texture2D> Read(const std::string& path, std::string& error);

private:
    friend class TextureRequests;
    explicit TextureRequest(std::string path) : m_path(std::move(path)) {}
    void Load();

    std::string m_path;
    bool m_sent = false;
    long m_sentFrame = 0;
    WebResponse m_response;
    std::shared_ptr<Texture2D> m_texture;
};

}  // namespace engine
