// Files cached by URL: the names, whole-file writes, and a write that fails on a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "foundation/storage/BundleFolder.h"
#include "foundation/storage/WebCache.h"

namespace {

namespace fs = std::filesystem;
using bundletest::ReadBytes;

// Exercises a URL-keyed file cache through its shared instance and checks the results on the real
// disk. The fixture deletes the cache directory before and after each test, so FilesInCache counts
// just what the running test left there. Filled builds blocks of one repeated byte, which lets the
// contents of different writes be told apart. The failure test writes from a forked child under a
// file-size limit, and the parent then inspects the directory both processes share.
std::vector<std::uint8_t> Filled(size_t n, std::uint8_t value) { return std::vector<std::uint8_t>(n, value); }

class WebCacheTest : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(WebCache::path()); }
    void TearDown() override { fs::remove_all(WebCache::path()); }
    // The directory iterator throws when the directory is missing, so call this after the cache
    // has created it.
    static int FilesInCache() {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(WebCache::path())) ++n;
        return n;
    }
};

TEST_F(WebCacheTest, TheFileIsNamedByTheUrlsFnv1a64Hash) {
    EXPECT_EQ(WebCache::Hash("a"), 12638187200555641996ull);
    EXPECT_EQ(WebCache::Hash(""), 14695981039346656037ull);
    EXPECT_EQ(WebCache::path(), engine::Application::persistentDataPath() + "/WebCache/");
    WebCache& cache = WebCache::ShareInstance();
    EXPECT_TRUE(fs::is_directory(WebCache::path()));
    EXPECT_EQ(&cache, &WebCache::ShareInstance());
    EXPECT_EQ(cache.GetFilePath("a"), WebCache::path() + "12638187200555641996");
    EXPECT_EQ(cache.GetFileURL("a"), "file://" + WebCache::path() + "12638187200555641996");
    // UTF-8 bytes, not characters.
    EXPECT_NE(WebCache::Hash("caf\xC3\xA9"), WebCache::Hash("caf\xE9"));
}

TEST_F(WebCacheTest, CachedAfterCachingUntilRemovedOneFilePerUrl) {
    WebCache& cache = WebCache::ShareInstance();
    const std::string a = "https://example.org/pic/1.png", b = "https://example.org/pic/2.png";
    EXPECT_FALSE(cache.IsCached(a));
    cache.CacheBytes(a, Filled(3000, 7));
    EXPECT_TRUE(cache.IsCached(a));
    EXPECT_FALSE(cache.IsCached(b));
    EXPECT_EQ(ReadBytes(cache.GetFilePath(a)), Filled(3000, 7));
    cache.CacheBytes(a, Filled(10, 9));  // replaced whole, not overwritten in place
    EXPECT_EQ(ReadBytes(cache.GetFilePath(a)), Filled(10, 9));
    // An empty body still makes a file, so a URL cached with no bytes differs from one that was
    // not cached.
    cache.CacheBytes(b, {});
    EXPECT_TRUE(cache.IsCached(b));
    EXPECT_NE(cache.GetFilePath(a), cache.GetFilePath(b));
    EXPECT_EQ(FilesInCache(), 2);
    cache.RemoveCached(a);
    EXPECT_FALSE(cache.IsCached(a));
    EXPECT_TRUE(cache.IsCached(b));
    cache.RemoveCached(a);  // not there any more
    EXPECT_EQ(FilesInCache(), 1);
}

TEST_F(WebCacheTest, AFailedWriteLeavesNoPartialFileAndTheOldCacheAsItWas) {
    WebCache& cache = WebCache::ShareInstance();
    const std::string fresh = "https://example.org/big.bin", kept = "https://example.org/kept.bin";
    // Written before the fork, so the child's failed overwrite has an old file to preserve.
    cache.CacheBytes(kept, Filled(100, 1));
    // A child whose files may not grow past 4 KiB stands for a full disk.
    const pid_t pid = fork();
    if (pid == 0) {
        engine::Debug::echo = false;  // the failures it logs are expected
        // Passing the size limit raises SIGXFSZ, which by default kills the process. With it
        // ignored, the write returns an error and CacheBytes gets to handle it.
        signal(SIGXFSZ, SIG_IGN);
        // Each later write is 65536 bytes, so it can start and then fail after 4096, the case that
        // could leave a partial file.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        cache.CacheBytes(fresh, Filled(64 * 1024, 2));
        cache.CacheBytes(kept, Filled(64 * 1024, 3));
        // _exit skips the rest of the test in the child, including TearDown, which would delete
        // the directory the parent is about to inspect.
        _exit(cache.IsCached(fresh) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child saw the failed URL as cached";
    EXPECT_FALSE(cache.IsCached(fresh));
    EXPECT_EQ(ReadBytes(cache.GetFilePath(kept)), Filled(100, 1));
    EXPECT_EQ(FilesInCache(), 1);  // no partial file left behind
}

}  // namespace
