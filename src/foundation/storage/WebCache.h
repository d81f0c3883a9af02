#pragma once
// Files cached by URL in the persistent data folder's "WebCache/", each named by the decimal text of
// the URL's 64-bit FNV-1a hash (over its UTF-8 bytes): stable across builds and libraries, and wide
// enough that tens of thousands of URLs do not share a file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class WebCache {
public:
    // The shared instance; the folder is made when missing.
    static WebCache& ShareInstance();
    // The persistent data folder followed by "/WebCache/".
    static std::string path();
    static std::uint64_t Hash(std::string_view url);

    std::string GetFilePath(const std::string& url) const;
    // "file://" and the file path.
    std::string GetFileURL(const std::string& url) const;
    bool IsCached(const std::string& url) const;
    void RemoveCached(const std::string& url) const;
    // Replaces the URL's file whole; a failed write is logged and leaves the URL uncached.
    void CacheBytes(const std::string& url, const std::vector<std::uint8_t>& bytes) const;

private:
    WebCache() = default;
};
