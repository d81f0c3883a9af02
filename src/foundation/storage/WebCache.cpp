/*
 * Maps a URL to one file in the cache folder and stores, tests or removes that file. Each
 * operation works the path out again from the hash and no index is held in memory, so files from
 * an earlier run are found again. Callers get the object from ShareInstance, which also makes the
 * folder.
 */
#include "foundation/storage/WebCache.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "foundation/storage/FileMgr.h"

namespace fs = std::filesystem;

WebCache& WebCache::ShareInstance() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static WebCache* shareInstance = new WebCache();
    std::error_code ec;
    if (!fs::is_directory(path(), ec)) fs::create_directories(path(), ec);
    return *shareInstance;
}

std::string WebCache::path() { return engine::Application::persistentDataPath() + "/WebCache/"; }

std::uint64_t WebCache::Hash(std::string_view url) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : url) {
        // FNV-1a mixes the byte in before multiplying; another order or constant would leave
        // earlier files unreachable.
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string WebCache::GetFilePath(const std::string& url) const { return path() + std::to_string(Hash(url)); }

std::string WebCache::GetFileURL(const std::string& url) const { return "file://" + GetFilePath(url); }

bool WebCache::IsCached(const std::string& url) const {
    std::error_code ec;
    return fs::is_regular_file(GetFilePath(url), ec);
}

void WebCache::RemoveCached(const std::string& url) const {
    std::error_code ec;
    fs::remove(GetFilePath(url), ec);
}

void WebCache::CacheBytes(const std::string& url, const std::vector<std::uint8_t>& bytes) const {
    std::string error;
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Whole or not at all: IsCached never sees a half-written file.
    if (!FileMgr::ReplaceFile(GetFilePath(url), data, error)) engine::Debug::LogError("WebCache.CacheBytes: " + error);
}
