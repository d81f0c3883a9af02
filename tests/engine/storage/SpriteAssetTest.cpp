// Pictures decoded from memory and loaded out of bundles that the real packer made.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/AssetBundle.h"
#include "engine/storage/TextAsset.h"
#include "foundation/storage/BundleFolder.h"

using bundletest::LogCapture;
using engine::AssetBundle;
using engine::Color32;
using engine::Sprite;
using engine::TextAsset;
using engine::Texture2D;

namespace fs = std::filesystem;

namespace {

// A 3 x 2 picture whose pixels all differ, half-transparent ones included.
std::shared_ptr<Texture2D> Picture() {
    auto t = std::make_shared<Texture2D>(3, 2, "pic");
    // The fifth pixel has colour 200, 100, 50 at alpha 0. Multiplying colour by alpha on the way
    // would turn it into 0, 0, 0, so it comes back whole only if alpha is kept straight.
    const Color32 px[6] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
                           {10, 20, 30, 128}, {200, 100, 50, 0}, {255, 255, 255, 64}};
    // Three pixels to a row: i = 4 goes to x = 1, y = 1.
    for (int i = 0; i < 6; ++i) t->SetPixel(i % 3, i / 3, px[i]);
    return t;
}

std::string Bytes(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

// Writes the picture to a PNG before each test and keeps the encoded bytes in png. The tests
// decode those directly or pack them into a bundle, then compare the result with a newly made
// picture.
class SpriteAssetTest : public bundletest::BundleFolder {
protected:
    void SetUp() override {
        // The loop is reset before the base fixture starts and again after it ends, so its state
        // does not pass from one test to the next.
        engine::PlayerLoop::ResetForTests();
        BundleFolder::SetUp();
        ASSERT_TRUE(Picture()->SavePNG((sources / "pic.png").string()));
        png = bundletest::ReadBytes(sources / "pic.png");
        // More than the 8 bytes of the PNG signature, so the signature-only case really cuts
        // something off.
        ASSERT_GT(png.size(), 8u);
    }
    void TearDown() override {
        BundleFolder::TearDown();
        engine::PlayerLoop::ResetForTests();
    }

    static void ExpectSamePixels(const Texture2D& got) {
        const auto want = Picture();
        // A wrong size ends the comparison here, before pixels outside the picture are asked for.
        ASSERT_EQ(got.width(), want->width());
        ASSERT_EQ(got.height(), want->height());
        for (int y = 0; y < want->height(); ++y)
            for (int x = 0; x < want->width(); ++x) EXPECT_EQ(got.GetPixel(x, y), want->GetPixel(x, y)) << x << "," << y;
    }

    std::shared_ptr<AssetBundle> PackAndOpen(const std::string& bundle,
                                             const std::vector<std::pair<std::string, std::string>>& files) {
        // EXPECT, since an ASSERT returns without a value and would not compile in a function that
        // returns one.
        EXPECT_EQ(Pack(bundle, files), 0);
        return AssetBundle::LoadFromFile((assets / bundle).string());
    }

    std::vector<std::uint8_t> png;
};

}  // namespace

// ---- decoding from memory

TEST_F(SpriteAssetTest, EncodedBytesDecodeToTheirPixelsWithStraightAlpha) {
    auto tex = Texture2D::LoadFromMemory(png.data(), png.size(), "pic");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->name(), "pic");
    ExpectSamePixels(*tex);
}

TEST_F(SpriteAssetTest, BytesThatAreNoPictureGiveNullAndOneError) {
    const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    const std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    const std::vector<std::uint8_t> headerOnly(png.begin(), png.begin() + 8);
    struct Case { const char* why; const std::uint8_t* data; std::size_t size; };
    // The first two cases both have size 0, one with a null pointer and one with a pointer to real
    // PNG bytes, so the size has to decide.
    const Case cases[] = {
        {"no bytes", nullptr, 0},
        {"empty", png.data(), 0},
        {"text", garbage.data(), garbage.size()},
        {"cut in half", truncated.data(), truncated.size()},
        {"signature only", headerOnly.data(), headerOnly.size()},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(Texture2D::LoadFromMemory(c.data, c.size, "bad")) << c.why;
        EXPECT_FALSE(Sprite::LoadFromMemory("bad", std::vector<std::uint8_t>(c.data, c.data + c.size))) << c.why;
        // Two errors because the texture and the sprite are each tried once, and each failed try
        // logs one.
        EXPECT_EQ(log.Errors("Texture2D: cannot read bad"), 2) << c.why;
    }
}

TEST_F(SpriteAssetTest, ASpriteFromMemoryCoversTheWholePictureAroundItsCentre) {
    auto s = Sprite::LoadFromMemory("pic", png);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name(), "pic");
    EXPECT_EQ(s->rect(), (engine::Rect{0, 0, 3, 2}));
    // The pivot is a fraction of the size, so 0.5 is the middle whatever the picture measures.
    EXPECT_EQ(s->pivot().x, 0.5f);
    EXPECT_EQ(s->pivot().y, 0.5f);
    EXPECT_FALSE(s->border().any());
    ExpectSamePixels(*s->texture());
}

// ---- bundles

TEST_F(SpriteAssetTest, APictureInABundleLoadsByItsNameWithOrWithoutExtension) {
    auto bundle = PackAndOpen("spritelogo", {{"titleicon.png", Bytes(png)}, {"notes.txt", "x"}});
    ASSERT_TRUE(bundle);
    // Case does not matter in the name asked for, and the sprite is named after the entry without
    // its extension, whichever spelling found it.
    for (const std::string name : {"titleicon", "titleicon.png", "TitleIcon", "TITLEICON.PNG"}) {
        auto s = bundle->LoadAsset<Sprite>(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->name(), "titleicon") << name;
        ExpectSamePixels(*s->texture());
        // Shared pointers compare by address, so a second decode with equal pixels would fail
        // here.
        EXPECT_EQ(s, bundle->LoadAsset<Sprite>("titleicon")) << "decoded once, then the same object";
    }
}

TEST_F(SpriteAssetTest, OnlyPictureEntriesAreSpritesAndPicturesAreNoText) {
    auto bundle = PackAndOpen("spritemixed",
                              {{"pic.png", Bytes(png)}, {"words.txt", "words"}, {"table.json", "[]"}, {"plain", "raw"}});
    ASSERT_TRUE(bundle);
    struct Case { const char* name; bool sprite; const char* text; };
    const Case cases[] = {
        {"pic", true, nullptr},
        {"pic.png", true, nullptr},
        {"words", false, "words"},
        {"words.txt", false, "words"},
        {"table", false, "[]"},
        {"plain", false, "raw"},
        {"missing", false, nullptr},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(bundle->LoadAsset<Sprite>(c.name) != nullptr, c.sprite) << c.name;
        auto text = bundle->LoadAsset<TextAsset>(c.name);
        EXPECT_EQ(text ? text->text() : std::string("<none>"), c.text ? c.text : "<none>") << c.name;
        // Asking for the wrong kind, or for a missing name, gives null without logging an error.
        EXPECT_EQ(log.Errors(), 0) << c.name;
    }
}

TEST_F(SpriteAssetTest, ABrokenPictureInABundleGivesNullAndAnError) {
    auto bundle = PackAndOpen("spritebroken", {{"broken.png", "not a picture"}, {"pic.png", Bytes(png)}});
    ASSERT_TRUE(bundle);
    LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset<Sprite>("broken"));
    // The error carries the entry's name without .png, and one failed load logs it once.
    EXPECT_EQ(log.Errors("Texture2D: cannot read broken"), 1);
    EXPECT_TRUE(bundle->LoadAsset<Sprite>("pic")) << "one bad entry spoils nothing else";
}

TEST_F(SpriteAssetTest, ASpriteOutlivesItsBundle) {
    // Declared outside the block, so the test's own hold on the bundle ends before the sprite's
    // pixels are read.
    std::shared_ptr<Sprite> s;
    {
        auto bundle = PackAndOpen("spriteshort", {{"pic.png", Bytes(png)}});
        ASSERT_TRUE(bundle);
        s = bundle->LoadAsset<Sprite>("pic");
    }
    ASSERT_TRUE(s);
    ExpectSamePixels(*s->texture());
}
