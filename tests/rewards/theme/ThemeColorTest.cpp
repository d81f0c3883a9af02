// ThemeColor: the interface colour of the selected background on an image and a text, at start and
// on every theme change.
#include "BagFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/theme/ThemeColor.h"
#include "support/LogRecorder.h"

using namespace bagtest;
using UITheme::ThemeType;

namespace {

// Gives two of the three backgrounds a set of colours and makes all three owned, so that Choose
// can select any of them. Placed puts a themed graphic on the canvas for the tests to watch.
class ThemeColorTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        // Looks 0 and 1 have colours; look 2 has none.
        defines->themeUiInfo = {{"t0", "Green", {{ThemeType::Main, {0.1f, 0.5f, 0.2f, 1}}, {ThemeType::BagLock, {0, 0, 0, 0.5f}}}},
                                {"t1", "Blue", {{ThemeType::Main, {0.1f, 0.2f, 0.6f, 1}}, {ThemeType::BagLock, {0.2f, 0, 0, 0.7f}}}}};
        // Every background owned.
        PlayerPrefsMgr::SetString("Theme_Background", "0-2;1-1;2-1", true);
        DataMgr::S().Reset();
    }
    // The start colour is set before ThemeColor is placed, because its alpha is what a graphic
    // keeps when ignoreAlpha is false. The theme's colour is there after the next frame.
    template <class G>
    G* Placed(ThemeType type, bool ignoreAlpha, engine::Color start) {
        auto* go = engine::GameObject::Create("Themed");
        go->AddComponent<engine::RectTransform>()->SetParent(uiCanvas->transform(), false);
        G* graphic = go->AddComponent<G>();
        graphic->set_color(start);
        ThemeColor::Place(go, type, ignoreAlpha);
        return graphic;
    }
    static void Choose(int background) {
        theme().SetSelectedBackground(theme().GetAllBackgrounds()[static_cast<size_t>(background)].get());
    }
};

// Compares all four channels, alpha included, with a small tolerance for float rounding.
bool Same(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
           std::abs(a.a - b.a) < 1e-5f;
}

}  // namespace

TEST_F(ThemeColorTest, AGraphicTakesTheThemesColourAndKeepsItsAlphaUnlessAskedNotTo) {
    auto* image = Placed<engine::Image>(ThemeType::Main, false, {1, 1, 1, 0.5f});
    auto* text = Placed<engine::Text>(ThemeType::Main, false, {1, 1, 1, 0.25f});
    // With ignoreAlpha true the theme's alpha replaces the graphic's own: 1 becomes 0.5, and 0.7
    // after the change.
    auto* lock = Placed<engine::Image>(ThemeType::BagLock, true, {1, 1, 1, 1});
    Frame();
    EXPECT_TRUE(Same(image->color(), {0.1f, 0.5f, 0.2f, 0.5f}));
    EXPECT_TRUE(Same(text->color(), {0.1f, 0.5f, 0.2f, 0.25f}));
    EXPECT_TRUE(Same(lock->color(), {0, 0, 0, 0.5f}));

    // Choosing the second background recolours every placed one at once.
    Choose(1);
    // No frame runs after Choose, so the colours must change within the call itself. The kept
    // alphas are still 0.5 and 0.25 after this second colouring.
    EXPECT_TRUE(Same(image->color(), {0.1f, 0.2f, 0.6f, 0.5f}));
    EXPECT_TRUE(Same(text->color(), {0.1f, 0.2f, 0.6f, 0.25f}));
    EXPECT_TRUE(Same(lock->color(), {0.2f, 0, 0, 0.7f}));
}

TEST_F(ThemeColorTest, ABackgroundWithoutColoursLogsAndChangesNothing) {
    auto* image = Placed<engine::Image>(ThemeType::Main, false, {1, 1, 1, 0.5f});
    Frame();
    const engine::Color before = image->color();
    // Started after the first colouring, so only messages from the choice below are recorded.
    // Background 2 is owned but has no entry in themeUiInfo.
    test_support::LogRecorder log;
    Choose(2);
    EXPECT_TRUE(log.Has(engine::LogType::Error, ThemeColor::kNoThemeInfo));
    EXPECT_TRUE(Same(image->color(), before));
}
