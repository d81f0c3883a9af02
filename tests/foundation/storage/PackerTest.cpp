/*
 * Runs the real packer as a separate process and opens its bundles again with the loader. The
 * shared fixture gives each test a temporary streaming-assets folder and puts the files of each
 * pack into a new numbered source folder. The tests cover asset names and contents, equal output
 * for equal input, and refusals that leave an earlier bundle in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BundleFolder.h"
#include "engine/storage/AssetBundle.h"
#include "engine/storage/TextAsset.h"
#include "foundation/storage/AesStream.h"

using bundletest::BundleFolder;
using bundletest::TextOf;
using bundletest::ReadBytes;
using bundletest::RunPacker;
using engine::TextAsset;

namespace fs = std::filesystem;

namespace {

using PackerTest = BundleFolder;

// Takes the bundle name beside the path, because a file may be packed at a place that differs from
// its name, as "one" and "two" are below. The same call serves both kinds of bundle name used
// here, with and without folders.
std::shared_ptr<engine::AssetBundle> Open(const fs::path& file, const std::string& bundleName) {
    return AesStream::AssetBundleDecryption(file.string(), bundleName, {std::string(AesStream::kDataBundleMarker)});
}

}  // namespace

TEST_F(PackerTest, EveryFileBecomesAnAssetNamedByItsFileName) {
    std::string binary;
    // All 256 byte values, zero and both line-end characters included, so a step that treats the
    // content as text would change it.
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
    for (const std::string bundle : {"datas/names/game", "nameslogo"}) {
        ASSERT_EQ(Pack(bundle, {{"b.json", "{}"}, {"A.txt", "a"}, {"pic.bytes", binary}}), 0);
        auto opened = Open(assets / bundle, bundle);
        ASSERT_TRUE(opened) << bundle;
        auto names = opened->GetAllAssetNames();
        // Sorted because the order of the listing is not part of the check; "A" comes before "b"
        // by byte value. The listed names keep their extension, yet "pic" alone finds pic.bytes.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"A.txt", "b.json", "pic.bytes"}));
        EXPECT_EQ(TextOf(opened->LoadAsset<TextAsset>("pic")), binary);
    }
}

TEST_F(PackerTest, TheSameInputsGiveTheSameBytes) {
    for (const std::string bundle : {"datas/same/game", "samelogo"}) {
        ASSERT_EQ(Pack(assets / "one", bundle, {{"Easy.txt", "1,2,3"}, {"Standard.txt", "4,5"}}), 0);
        // The same two files in the other order and from another source folder. Neither the order
        // of the arguments nor the folder may show in the output.
        ASSERT_EQ(Pack(assets / "two", bundle, {{"Standard.txt", "4,5"}, {"Easy.txt", "1,2,3"}}), 0);
        EXPECT_EQ(ReadBytes(assets / "one"), ReadBytes(assets / "two")) << bundle;
    }
}

TEST_F(PackerTest, BadInputIsRefusedAndLeavesTheOldBundle) {
    bundletest::WriteText(sources / "ok.txt", "ok");
    bundletest::WriteText(sources / "Easy.txt", "1");
    // Differs from Easy.txt in folder, extension and letter case, and still counts as the same
    // asset name.
    bundletest::WriteText(sources / "x/easy.json", "2");
    struct Case { const char* why; std::vector<std::string> args; };
    const auto out = (assets / "datas/refused/game").string();
    const auto ok = (sources / "ok.txt").string();
    const Case cases[] = {
        {"no arguments", {}},
        {"no bundle name", {out}},
        {"empty bundle name", {out, "", ok}},
        {"escaping bundle name", {out, "../game", ok}},
        {"absolute bundle name", {out, "/datas/game", ok}},
        {"dot in bundle name", {out, "datas/./game", ok}},
        {"missing asset file", {out, "datas/refused/game", (sources / "absent.txt").string()}},
        {"asset is a folder", {out, "datas/refused/game", sources.string()}},
        {"two assets of one name", {out, "datas/refused/game", (sources / "Easy.txt").string(),
                                    (sources / "x/easy.json").string()}},
    };
    // A good pack comes first. It proves that the packer runs at all, so the failures below come
    // from the arguments, and it gives the bytes that must survive them.
    ASSERT_EQ(RunPacker({out, "datas/refused/game", ok}), 0);
    const auto before = ReadBytes(out);
    for (const auto& c : cases) {
        EXPECT_NE(RunPacker(c.args), 0) << c.why;
        // Compared after each case, so the message names the refusal that touched the old file.
        EXPECT_EQ(ReadBytes(out), before) << c.why;
    }
    auto kept = Open(out, "datas/refused/game");
    ASSERT_TRUE(kept);
    EXPECT_EQ(TextOf(kept->LoadAsset<TextAsset>("ok")), "ok");
}
