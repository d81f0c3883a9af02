/*
 * Packs small bundles under the fixture's assets folder and loads them back through the
 * process-wide ResMgr, checking the text that comes out and how many errors are logged. A bundle
 * name holding "datas" takes the encrypted path and other names are opened as plain zips, so
 * several tests run the same steps once for each kind. Since the singleton keeps what it opened, a
 * test that expects a fresh read needs a bundle name not loaded before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BundleFolder.h"
#include "engine/storage/TextAsset.h"
#include "foundation/storage/ResMgr.h"

using bundletest::BundleFolder;
using bundletest::LogCapture;
using bundletest::TextOf;
using engine::TextAsset;

namespace fs = std::filesystem;

namespace {

// ResMgr keeps bundles for the whole process: each test starts it as a new process would, and uses
// bundle names of its own.
struct ResMgrTest : BundleFolder {
    void SetUp() override {
        BundleFolder::SetUp();
        ResMgr::S().ResetForTests();
    }
    void TearDown() override {
        BundleFolder::TearDown();
        ResMgr::S().ResetForTests();
    }
};

// True for the zip local file header signature. The size test comes first so that an empty or very
// short file gives false instead of an out-of-range read.
bool StartsAsZip(const fs::path& p) {
    const auto b = bundletest::ReadBytes(p);
    return b.size() >= 4 && b[0] == 'P' && b[1] == 'K' && b[2] == 3 && b[3] == 4;
}

}  // namespace

TEST_F(ResMgrTest, ABundlePackedByTheToolOpensThroughLoadAsset) {
    struct Case { std::string bundle; bool encrypted; };
    // "packed/nodata" holds "data" but not "datas", and must stay plain.
    const Case cases[] = {
        {"datas/packed/game", true},     // the data tables
        {"datas/packed/spider/1suit", true},
        {"packedlogo", false},           // a plain bundle
        {"packed/nodata", false},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Pack(c.bundle, {{"Easy.txt", "12, 34,,56"}, {"LevelExp.json", "[{\"Level\":1}]"}}), 0);
        EXPECT_EQ(StartsAsZip(assets / c.bundle), !c.encrypted) << c.bundle;
        // Assets are asked for without their extension. The third argument names a path that is
        // never created, and the result still comes from the bundle.
        auto easy = ResMgr::S().LoadAsset<TextAsset>(c.bundle, "Easy", "unused/path");
        ASSERT_TRUE(easy) << c.bundle;
        EXPECT_EQ(easy->text(), "12, 34,,56");
        auto table = ResMgr::S().LoadAsset<TextAsset>(c.bundle, "LevelExp");
        ASSERT_TRUE(table) << c.bundle;
        EXPECT_EQ(table->text(), "[{\"Level\":1}]");
        // An open bundle without the asset gives null.
        EXPECT_FALSE(ResMgr::S().LoadAsset<TextAsset>(c.bundle, "Standard")) << c.bundle;
    }
}

TEST_F(ResMgrTest, AMissingBundleGivesNullAndIsTriedAgainNextTime) {
    for (const std::string bundle : {"datas/late/game", "latelogo"}) {
        {
            // The capture lives in an inner block, so it counts the errors of this failed load
            // alone.
            LogCapture log;
            EXPECT_FALSE(ResMgr::S().LoadAsset<TextAsset>(bundle, "LevelExp")) << bundle;
            EXPECT_EQ(log.Errors(), 1) << bundle;
            if (bundle.starts_with("datas")) {
                // Together with the total of 1 above, this means the decryption error is the only
                // one logged.
                EXPECT_EQ(log.Errors("AesStream.AssetBundleDecryption:"), 1);
            }
        }
        // No reset happens between the two loads, so a remembered failure would make the second
        // one return null.
        ASSERT_EQ(Pack(bundle, {{"LevelExp.json", "[]"}}), 0);
        auto table = ResMgr::S().LoadAsset<TextAsset>(bundle, "LevelExp");
        ASSERT_TRUE(table) << bundle;
        EXPECT_EQ(table->text(), "[]");
    }
}

TEST_F(ResMgrTest, AnOpenedBundleIsKeptAndItsFileNotReadAgain) {
    ASSERT_EQ(Pack("datas/kept/game", {{"A.txt", "a"}, {"B.txt", "b"}}), 0);
    ASSERT_EQ(Pack("keptlogo", {{"titleicon.txt", "logo"}}), 0);
    ASSERT_TRUE(ResMgr::S().LoadAsset<TextAsset>("datas/kept/game", "A"));
    auto logo = ResMgr::S().GetAssetBundle("keptlogo");
    ASSERT_TRUE(logo);
    fs::remove(assets / "datas/kept/game");
    fs::remove(assets / "keptlogo");
    LogCapture log;
    // B was never read before the file went: the bundle holds what it needs.
    ASSERT_TRUE(ResMgr::S().LoadAsset<TextAsset>("datas/kept/game", "B"));
    EXPECT_EQ(TextOf(ResMgr::S().LoadAsset<TextAsset>("datas/kept/game", "B")), "b");
    // The same handle comes back, not merely an equal bundle.
    EXPECT_EQ(ResMgr::S().GetAssetBundle("keptlogo"), logo);
    EXPECT_EQ(TextOf(ResMgr::S().LoadAsset<TextAsset>("keptlogo", "titleicon")), "logo");
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ResMgrTest, GetAssetBundleOfAMissingBundleIsNullUntilItExists) {
    {
        LogCapture log;
        EXPECT_FALSE(ResMgr::S().GetAssetBundle("laterlogo"));
        EXPECT_EQ(log.Errors(), 1);
    }
    ASSERT_EQ(Pack("laterlogo", {{"titleicon.txt", "x"}}), 0);
    EXPECT_TRUE(ResMgr::S().GetAssetBundle("laterlogo"));
}

TEST_F(ResMgrTest, TheMarkerIsLookedForInTheBundleNameNotInTheInstallPath) {
    // An install folder that happens to hold the word.
    const fs::path install = assets / "mydatas";
    // Must be set before the first load, so that names resolve under the new folder.
    setenv("SPIDER_ASSETS_DIR", install.c_str(), 1);
    // The path says where the file goes, the name decides encryption and salt. Matching on the
    // full path would treat this plain bundle as encrypted.
    ASSERT_EQ(Pack(install / "pathlogo", "pathlogo", {{"titleicon.txt", "plain"}}), 0);
    ASSERT_EQ(Pack(install / "datas/path/game", "datas/path/game", {{"LevelExp.json", "[]"}}), 0);
    EXPECT_EQ(TextOf(ResMgr::S().LoadAsset<TextAsset>("pathlogo", "titleicon")), "plain");
    EXPECT_EQ(TextOf(ResMgr::S().LoadAsset<TextAsset>("datas/path/game", "LevelExp")), "[]");
}

TEST_F(ResMgrTest, ABundleEncryptedUnderAnotherNameDoesNotOpen) {
    // "datas/swap/ad" packed, then installed as "datas/swap/game": the salt differs.
    ASSERT_EQ(Pack(assets / "datas/swap/game", "datas/swap/ad", {{"LevelExp.json", "[]"}}), 0);
    LogCapture log;
    EXPECT_FALSE(ResMgr::S().LoadAsset<TextAsset>("datas/swap/game", "LevelExp"));
    // Counted before the next failing open, which runs under the same capture.
    EXPECT_EQ(log.Errors(), 1);
    // A data bundle asked for plainly does not open either.
    ASSERT_EQ(Pack("datas/swap/plain", {{"LevelExp.json", "[]"}}), 0);
    // The file exists under its right name, but GetAssetBundle does not decrypt, so the result is
    // null.
    EXPECT_FALSE(ResMgr::S().GetAssetBundle("datas/swap/plain"));
}
