/*
 * Builds zip archives in memory, opens them as bundles from a file or a stream, and checks which
 * assets come out and which inputs are refused. MakeZip supplies the bytes; the fixture's Write
 * puts them in a folder made for the test, while stream tests wrap them in a MemoryStream or in
 * one that reads in small pieces. Refusals come at two stages: input that is no archive gives a
 * null bundle, while a bad entry gives a null asset from a bundle that did open. LogCapture
 * objects live just around the calls whose errors are counted.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/AssetBundle.h"
#include "engine/storage/MemoryStream.h"
#include "engine/storage/TextAsset.h"
#include "foundation/storage/BundleFolder.h"

using engine::AssetBundle;
using engine::MemoryStream;
using engine::TextAsset;
using bundletest::LogCapture;

namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A zip archive made with libzip itself, so these tests do not depend on the packer.
std::vector<std::uint8_t> MakeZip(const Entries& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // Closing the archive gives up its reference to the buffer source. This extra one keeps the
    // buffer alive so the finished bytes can be read back, and zip_source_free below drops it.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, data] : entries) {
        // The final 0 tells libzip not to free the data, which stays owned by `entries`; libzip
        // keeps a pointer and makes no copy.
        zip_source_t* s = zip_source_buffer(archive, data.data(), data.size(), 0);
        EXPECT_GE(zip_file_add(archive, name.c_str(), s, ZIP_FL_ENC_UTF_8), 0);
    }
    EXPECT_EQ(zip_close(archive), 0);  // entry data is read here, while `entries` is alive
    zip_stat_t st;
    // Asked after the close, when the buffer holds the finished archive and its size is known.
    zip_source_stat(buffer, &st);
    std::vector<std::uint8_t> bytes(st.size);
    zip_source_open(buffer);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

// A stream that hands out at most a few bytes per read, as a slow or decorated stream may.
class TrickleStream : public MemoryStream {
public:
    using MemoryStream::MemoryStream;
    // A short read here is not the end of the stream: a request for 100 bytes gives at most 7, so
    // a reader has to go on from what it got.
    int Read(std::span<std::uint8_t> buffer, int offset, int count) override {
        return MemoryStream::Read(buffer, offset, std::min(count, 7));
    }
};


struct AssetBundleTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // SPIDER_DATA_DIR must be set and name an existing folder, as mkdtemp creates just the
        // last level. It writes the unique name over the X's in place, so the string has to be
        // modifiable.
        std::string tmpl = (fs::path(std::getenv("SPIDER_DATA_DIR")) / "bundles-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto p = dir / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is used.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return p;
    }
};

// Covers the cases the lookups need: mixed case, a name without an extension, an extension that is
// not text, and text that starts with a UTF-8 byte order mark.
const Entries kTable = {
    {"Easy.txt", "12,34,"},
    {"LevelExp.json", "[1,2]"},
    {"titleicon.png", "\x89PNG not really"},
    {"Raw", "no extension"},
    {"Bom.txt", "\xEF\xBB\xBF{}"},
};

}  // namespace

// A match needs the whole name, with or without its extension: "Eas" is just a beginning and
// "Easy.json" has the wrong extension, so neither finds Easy.txt.
TEST_F(AssetBundleTest, AssetsAreFoundByNameWithOrWithoutExtensionIgnoringCase) {
    auto bundle = AssetBundle::LoadFromFile(Write("game", MakeZip(kTable)).string());
    ASSERT_TRUE(bundle);
    struct Case { const char* asked; const char* text; };
    const Case found[] = {{"Easy", "12,34,"}, {"Easy.txt", "12,34,"}, {"easy", "12,34,"}, {"LEVELEXP", "[1,2]"},
                          {"levelexp.JSON", "[1,2]"}, {"Raw", "no extension"}};
    for (const auto& c : found) {
        auto asset = bundle->LoadAsset<TextAsset>(c.asked);
        ASSERT_TRUE(asset) << c.asked;
        EXPECT_EQ(asset->text(), c.text) << c.asked;
    }
    // Absent names, and a picture asked for as text, give null.
    for (const char* asked : {"Hard", "Eas", "Easy.json", "titleicon", "titleicon.png", ""})
        EXPECT_FALSE(bundle->LoadAsset<TextAsset>(asked)) << asked;
    // The picture is in the bundle, so the null above came from asking for it as text.
    EXPECT_TRUE(bundle->Contains("titleicon"));
    // The asset carries the name as stored, without its extension, and not the spelling it was
    // asked by.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("easy")->name(), "Easy");
}

TEST_F(AssetBundleTest, TheSameAssetObjectComesBackOnEveryLoad) {
    auto bundle = AssetBundle::LoadFromFile(Write("game", MakeZip(kTable)).string());
    ASSERT_TRUE(bundle);
    auto a = bundle->LoadAsset<TextAsset>("Easy");
    // Compares pointers, not contents: two spellings must lead to one object. `a` still holds the
    // first result during the second load.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("easy.txt"), a);
}

TEST_F(AssetBundleTest, TextDropsAByteOrderMarkButBytesKeepIt) {
    auto bundle = AssetBundle::LoadFromFile(Write("game", MakeZip(kTable)).string());
    ASSERT_TRUE(bundle);
    auto bom = bundle->LoadAsset<TextAsset>("Bom");
    ASSERT_TRUE(bom);
    EXPECT_EQ(bom->text(), "{}");
    // The mark's 3 bytes and the 2 of "{}".
    EXPECT_EQ(bom->bytes().size(), 5u);
}

TEST_F(AssetBundleTest, StreamAndFileGiveTheSameBundleEvenWhenReadsComeInSmallPieces) {
    // Large enough that libzip needs many reads and seeks.
    std::string big;
    // Gives 0, 7919, 5831 and so on, all below 10007. The varied digits keep the entry from
    // compressing to almost nothing, which would leave few reads to test. The largest product,
    // 19999 * 7919, is about 158 million and fits an int.
    for (int i = 0; i < 20000; ++i) big += std::to_string(i * 7919 % 10007) + ",";
    auto entries = kTable;
    entries.emplace_back("Big.txt", big);
    const auto zip = MakeZip(entries);

    auto fromFile = AssetBundle::LoadFromFile(Write("game", zip).string());
    auto fromMemory = AssetBundle::LoadFromStream(std::make_shared<MemoryStream>(zip));
    auto fromTrickle = AssetBundle::LoadFromStream(std::make_shared<TrickleStream>(zip));
    for (const auto& bundle : {fromFile, fromMemory, fromTrickle}) {
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->GetAllAssetNames().size(), entries.size());
        ASSERT_TRUE(bundle->LoadAsset<TextAsset>("Big"));
        EXPECT_EQ(bundle->LoadAsset<TextAsset>("Big")->text(), big);
        ASSERT_TRUE(bundle->LoadAsset<TextAsset>("Easy"));
        EXPECT_EQ(bundle->LoadAsset<TextAsset>("Easy")->text(), "12,34,");
    }
}

TEST_F(AssetBundleTest, TheBundleOwnsItsStreamUntilItGoes) {
    std::weak_ptr<MemoryStream> watch;
    {
        auto stream = std::make_shared<MemoryStream>(MakeZip(kTable));
        watch = stream;
        // Moved, so the test keeps just the weak pointer and the bundle alone decides how long the
        // stream lives.
        auto bundle = AssetBundle::LoadFromStream(std::move(stream));
        ASSERT_TRUE(bundle);
        EXPECT_FALSE(watch.expired());
        // Assets are read after the caller let go of the stream.
        EXPECT_EQ(bundle->LoadAsset<TextAsset>("LevelExp")->text(), "[1,2]");
    }
    // Fails if anything still holds the stream once the bundle is gone.
    EXPECT_TRUE(watch.expired());
}

TEST_F(AssetBundleTest, WhatIsNotABundleGivesNullAndAnError) {
    struct Case { const char* what; std::function<std::shared_ptr<AssetBundle>()> open; };
    auto zip = MakeZip(kTable);
    // A zip ends with its end-of-central-directory record, 22 bytes when there is no comment.
    // Without the last 10 that record is incomplete and the entries cannot be located.
    auto truncated = std::vector<std::uint8_t>(zip.begin(), zip.end() - 10);
    const Case cases[] = {
        {"missing file", [&] { return AssetBundle::LoadFromFile((dir / "absent").string()); }},
        {"empty file", [&] { return AssetBundle::LoadFromFile(Write("empty", {}).string()); }},
        {"text file", [&] { return AssetBundle::LoadFromFile(Write("text", {'h', 'i'}).string()); }},
        {"folder", [&] { return AssetBundle::LoadFromFile(dir.string()); }},
        {"empty stream", [&] { return AssetBundle::LoadFromStream(std::make_shared<MemoryStream>()); }},
        {"cut archive", [&] { return AssetBundle::LoadFromStream(std::make_shared<MemoryStream>(truncated)); }},
        {"no stream", [&] { return AssetBundle::LoadFromStream(nullptr); }},
        {"disposed stream", [&] {
             // Holds a complete archive, so only the disposal can be the reason for the refusal.
             auto s = std::make_shared<MemoryStream>(zip);
             s->Dispose();
             return AssetBundle::LoadFromStream(s);
         }},
    };
    for (const auto& c : cases) {
        // Made anew for each case and before open() runs, so an error logged by one case cannot
        // satisfy the next.
        LogCapture log;
        EXPECT_FALSE(c.open()) << c.what;
        EXPECT_TRUE((log.Errors() > 0)) << c.what;
    }
}

namespace {
// Writes the lowest byte first, as zip headers store numbers: 1000 becomes E8 03 00 00. The caller
// makes sure that four bytes fit at `at`.
void Put32(std::vector<std::uint8_t>& zip, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Rewrites the uncompressed size that the local and central headers of every entry declare.
void DeclareSize(std::vector<std::uint8_t>& zip, std::uint32_t size) {
    // Looks for the signatures PK 3 4 (local header, size at offset 22) and PK 1 2 (central
    // header, size at offset 24). Stopping 46 bytes before the end, the length of a central
    // header's fixed part, keeps both writes inside the vector. Changing both kinds keeps the
    // headers in agreement with each other.
    for (std::size_t i = 0; i + 46 <= zip.size(); ++i) {
        if (zip[i] != 'P' || zip[i + 1] != 'K') continue;
        if (zip[i + 2] == 3 && zip[i + 3] == 4) Put32(zip, i + 22, size);
        if (zip[i + 2] == 1 && zip[i + 3] == 2) Put32(zip, i + 24, size);
    }
}
}  // namespace

TEST_F(AssetBundleTest, AnEntryLargerThanItsArchiveDeclaresIsRefused) {
    auto zip = MakeZip({{"Big.txt", std::string(100000, 'a')}});
    // The entry really unpacks to 100000 bytes, so the excess shows only while it is being read.
    // The bundle itself must still open.
    DeclareSize(zip, 1000);
    auto fromFile = AssetBundle::LoadFromFile(Write("game", zip).string());
    auto fromStream = AssetBundle::LoadFromStream(std::make_shared<MemoryStream>(zip));
    for (const auto& bundle : {fromFile, fromStream}) {
        ASSERT_TRUE(bundle);
        LogCapture log;
        EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Big"));
        EXPECT_EQ(log.Errors("AssetBundle: Big.txt holds more than"), 1);
    }
}

TEST_F(AssetBundleTest, AnEntryDeclaringMoreThanTheLimitIsRefusedAndItsNeighboursStillLoad) {
    // One byte over the limit, and declared truthfully, so the declared size alone is the ground
    // for refusal; the message differs from that of an entry that outgrows its declaration. Zero
    // bytes compress well, which keeps the archive small.
    const std::string huge(AssetBundle::kMaxEntrySize + 1, '\0');
    auto bundle = AssetBundle::LoadFromStream(std::make_shared<MemoryStream>(MakeZip({{"Huge.txt", huge}, {"Easy.txt", "1,"}})));
    ASSERT_TRUE(bundle);
    LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Huge"));
    EXPECT_EQ(log.Errors("AssetBundle: Huge.txt declares"), 1);
    // A refused entry must leave the bundle usable for the others.
    ASSERT_TRUE(bundle->LoadAsset<TextAsset>("Easy"));
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Easy")->text(), "1,");
}
