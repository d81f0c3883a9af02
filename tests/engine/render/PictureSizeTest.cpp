// Pictures read from files are held at the size they are drawn at: a window half the art's size
// holds a quarter of its pixels, and a window grown back draws the picture from its full pixels,
// decoded again. Every frame matches a whole draw by a renderer that held nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/SceneManager.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

constexpr int kW = 256, kH = 128, kIcon = 64;

// Written to a file and read back, so the pixels can be given back and decoded again.
std::shared_ptr<Texture2D> Saved(const std::string& file, int w, int h, bool seeThrough) {
    Texture2D t(w, h, file);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t a = !seeThrough ? 255 : (x + y) % 5 == 0 ? 0 : (x * 7 + y) % 3 == 0 ? 100 : 255;
            t.SetPixel(x, y, {static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(y * 53 ^ x), static_cast<uint8_t>(x ^ y), a});
        }
    // One name per test process: ctest runs the tests of this file side by side.
    const std::string path =
        (std::filesystem::path(testing::TempDir()) / (std::to_string(::getpid()) + "_" + file)).string();
    EXPECT_TRUE(t.SavePNG(path));
    return Texture2D::Load(path);
}

class PictureSizeTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(kW / 2, kH / 2);
        Canvas* c = canvas = enginetest::NewCanvas("Canvas", 0, {kW, kH});
        background = Saved("picture_size_background.png", kW, kH, false);
        icon = Saved("picture_size_icon.png", kIcon, kIcon, true);
        ASSERT_TRUE(background && icon);
        Place(c, background, {kW, kH});
        Place(c, icon, {kIcon / 2.f, kIcon / 2.f});
    }
    static void Place(Canvas* c, const std::shared_ptr<Texture2D>& t, Vector2 size) {
        RectTransform* rt = enginetest::NewRect(t->name(), c->transform());
        rt->set_sizeDelta(size);
        rt->gameObject()->AddComponent<Image>()->set_sprite(Sprite::Create(t));
    }
    void Show(int w, int h) {
        Screen::SetSize(w, h);
        out.Resize(w, h);
        UISystem::S().Render(out, Color::black());
    }
    void ExpectAsAWholeDraw(const char* what) {
        SoftwareRenderer cold(out.width(), out.height());
        UISystem::S().Render(cold, Color::black());
        int differ = 0;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) differ += !(out.GetPixel(x, y) == cold.GetPixel(x, y));
        EXPECT_EQ(differ, 0) << what;
    }
    static constexpr size_t kFull = (static_cast<size_t>(kW) * kH + kIcon * kIcon) * 4;
    SoftwareRenderer out{kW / 2, kH / 2};
    std::shared_ptr<Texture2D> background, icon;
    Canvas* canvas = nullptr;
};

TEST_F(PictureSizeTest, APictureDrawnSmallerHoldsOnlyThePixelsItShows) {
    const uint64_t decoded = Texture2D::decodedBytes();
    Show(kW / 2, kH / 2);
    EXPECT_EQ(Texture2D::decodedBytes(), decoded) << "a picture drawn smaller was decoded whole";
    EXPECT_LE(out.pictureBytes(), kFull / 4);
    EXPECT_FALSE(background->pixelsDecoded()) << "the opaque picture kept its full pixels";
    EXPECT_FALSE(icon->pixelsDecoded());
    ExpectAsAWholeDraw("half size");
    // Each pixel of the half-size background is the mean of the four texels it stands for.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < kW / 2; x += 13) {
            const Color32 p = out.GetPixel(x, kH / 2 - 1 - y);
            int sum = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) sum += background->GetPixel(2 * x + dx, kH - 1 - 2 * y - dy).r;
            EXPECT_NEAR(p.r, sum / 4.0, 1.0) << x << "," << y;
        }
}

TEST_F(PictureSizeTest, AWindowGrownDrawsFromFullPixelsDecodedAgainAndShrunkGivesThemBack) {
    Show(kW / 2, kH / 2);
    ASSERT_FALSE(background->pixelsDecoded());
    const uint64_t decoded = Texture2D::decodedBytes();
    Show(kW, kH);
    EXPECT_GE(Texture2D::decodedBytes() - decoded, static_cast<uint64_t>(kW) * kH * 4) << "the background decoded at full size";
    EXPECT_TRUE(background->pixelsDecoded()) << "the full-size window draws the background from its own pixels";
    EXPECT_GE(out.pictureBytes(), static_cast<size_t>(kW) * kH * 4);
    EXPECT_LE(out.pictureBytes(), kFull) << "the half-size copies stay after the window grew";
    ExpectAsAWholeDraw("grown");
    Show(kW / 2, kH / 2);
    EXPECT_LE(out.pictureBytes(), kFull / 4);
    // Kept while the size may still be changing, given back once a frame draws it as the last did.
    EXPECT_TRUE(background->pixelsDecoded()) << "a picture growing or shrinking frame by frame decodes every frame";
    UISystem::S().Render(out, Color::black());
    EXPECT_FALSE(background->pixelsDecoded());
    ExpectAsAWholeDraw("shrunk again");
}

TEST_F(PictureSizeTest, CopiesMadeFromAFilesRowsEqualThoseMadeFromThePixelsInMemory) {
    // The same pictures held in memory, drawn where the file's are, at sizes that leave odd rows
    // and columns out and at one and two halvings.
    canvas->gameObject()->SetActive(false);
    for (const Vector2 size : {Vector2{kW / 2.f, kH / 2.f}, Vector2{kW / 4.f, kH / 4.f}, Vector2{kW / 2.f - 3, kH / 4.f + 5}}) {
        Canvas* held = enginetest::NewCanvas("Held", 0, {kW, kH});
        for (const auto& t : {background, icon}) {
            auto copy = std::make_shared<Texture2D>(t->width(), t->height(), t->name());
            std::memcpy(copy->data(), t->data(), static_cast<size_t>(t->width()) * t->height() * 4);
            t->DropPixels();
            Place(held, copy, t == background ? size : Vector2{size.x / 3, size.y / 3});
        }
        held->gameObject()->SetActive(false);
        Canvas* files = enginetest::NewCanvas("Files", 0, {kW, kH});
        Place(files, background, size);
        Place(files, icon, {size.x / 3, size.y / 3});
        SoftwareRenderer fromFiles(kW / 2, kH / 2), fromMemory(kW / 2, kH / 2);
        UISystem::S().Render(fromFiles, Color::black());
        files->gameObject()->SetActive(false);
        held->gameObject()->SetActive(true);
        UISystem::S().Render(fromMemory, Color::black());
        int differ = 0;
        for (int y = 0; y < kH / 2; ++y)
            for (int x = 0; x < kW / 2; ++x) differ += !(fromFiles.GetPixel(x, y) == fromMemory.GetPixel(x, y));
        EXPECT_EQ(differ, 0) << size.x << "x" << size.y;
        DestroyImmediate(held->gameObject());
        DestroyImmediate(files->gameObject());
    }
}

}  // namespace
