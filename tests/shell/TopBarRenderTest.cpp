// The top bar drawn offscreen at 1080 x 1920 over a page, shown and with coin tokens on their way,
// with the progress and daily buttons beside; the PNGs are kept in the test output.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/core/EventSystem.h"
#include "foundation/ui/UIMgr.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/coin/CoinBar.h"
#include "rewards/theme/Theme.h"
#include "shell/GameControlBar.h"
#include "shell/ButtonDaily.h"
#include "shell/ButtonMode.h"
#include "shell/TopBarFixture.h"

namespace {

class TopBarRender : public topbar_test::TopBarFixture {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        TopBarFixture::SetUp();
        out = std::make_unique<engine::SoftwareRenderer>(1080, 1920);
        auto* page = engine::GameObject::Create("GamePage");
        auto* rt = page->AddComponent<engine::RectTransform>();
        rt->SetParent(uiCanvas->transform(), false);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->set_sizeDelta({0, 0});
        page->AddComponent<engine::Image>()->set_color({0.1f, 0.42f, 0.28f, 1});
        ButtonMode::Build(rt, {-380, -500});
        ButtonDaily::Build(rt, {380, -500});
    }
    engine::Color32 At(engine::Transform* t, engine::Vector2 offset = {}) {
        auto* rt = dynamic_cast<engine::RectTransform*>(t);
        const engine::Vector2 p = rt->WorldToScreenPoint(rt->position());
        offset = offset * uiCanvas->scaleFactor();
        return out->GetPixel(static_cast<int>(p.x + offset.x), 1920 - 1 - static_cast<int>(p.y + offset.y));
    }
    void Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath(file)));
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_F(TopBarRender, TheShownBarCarriesLevelTrophyAndCoinsAndTokensFlyIntoTheCounter) {
    player().set_coins(1234);
    player().set_totalExp(350);  // level 3, a sixth of the way on
    TopBar* bar = NewBar(false);
    Tessel::EventSystem::S().Send(UICommonMessage::TopBarShow);
    StepFor(0.4f);
    Draw("topbar_shown.png");

    // The coin icon's gold, the bar's dark strip below the counter, and the light fill of the
    // filled sixth of the experience slider, in the chosen background's green (its empty rest stays
    // dark).
    engine::Transform* coinIcon = bar->m_coinBar->m_imageCoin->transform();
    const engine::Color32 coin = At(coinIcon);
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 130);
    EXPECT_LT(coin.b, 120);
    const engine::Color32 strip = At(bar->m_coinBar->transform(), {0, -62});
    EXPECT_LT(strip.r, 90);
    EXPECT_GT(strip.b, strip.r);
    engine::Transform* slider = bar->m_expBar->m_sliderExp->transform();
    const float trackW = dynamic_cast<engine::RectTransform*>(slider)->rect().width;
    const engine::Color32 filled = At(slider, {-trackW / 2 + 30, 0});
    const engine::Color32 empty = At(slider, {trackW / 4, 0});
    EXPECT_GT(filled.g, 150);
    EXPECT_GT(filled.g, filled.r + 40);
    EXPECT_GT(filled.g, filled.b + 40);
    EXPECT_LT(empty.g, 80);
    const engine::Vector2 coinOnScreen = dynamic_cast<engine::RectTransform*>(coinIcon)->WorldToScreenPoint(coinIcon->position());

    player().set_coins(1259);
    UIMgr::S().AddCoins(25, {540, 1100, 0}, nullptr, true);
    // The bar slides in again (0.3 s), then the tokens fade in and set off.
    StepFor(1.05f);
    Draw("topbar_tokens.png");
    ASSERT_TRUE(StepUntil([&] { return bar->m_showCount == 0; }));
    EXPECT_EQ(bar->m_coinBar->m_textCoins->text(), "1259");
    StepFor(0.4f);
    Draw("topbar_after.png");
    // Out again: the page's green where the counter was.
    const engine::Color32 page = out->GetPixel(static_cast<int>(coinOnScreen.x), 1920 - 1 - static_cast<int>(coinOnScreen.y));
    EXPECT_LT(page.r, 60);
    EXPECT_GT(page.g, 90);
}

// The bars wear the interface colours of the chosen background: the experience fill its
// experience colour, the tool bar's auto-complete button and hint steps their button and main
// colours over the table, each keeping its own transparency; a second background recolours them.
TEST_F(TopBarRender, TheBarsWearTheColoursOfTheChosenBackground) {
    PlayerPrefsMgr::SetString("Theme_Background", "0-2;1-1", true);  // both owned, the first chosen
    DataMgr::S().Reset();
    player().SetLevelTable({100, 300, 600});
    player().set_totalExp(550);  // level 3, most of the way on
    TopBar* top = NewBar(false);
    engine::GameObject* page = engine::GameObject::Find("Canvas/GamePage");
    ASSERT_NE(page, nullptr);
    GameControlBar* tools = GameControlBar::Build(page, 0);
    Tessel::EventSystem::S().Send(UICommonMessage::TopBarShow);
    Tessel::EventSystem::S().Send(UICommonMessage::GameToolBarShow);
    StepFor(0.5f);
    // As an offer to finish and a hint show them, after the bar's start.
    tools->m_buttonAutoWin->gameObject()->SetActive(true);
    tools->m_goHintStep->SetActive(true);
    tools->m_textHint->set_text("");
    Step();

    const engine::Color pageColour{0.1f, 0.42f, 0.28f, 1};
    const auto over = [&](engine::Color c, float a) {
        return engine::Color{c.r * a + pageColour.r * (1 - a), c.g * a + pageColour.g * (1 - a), c.b * a + pageColour.b * (1 - a), 1};
    };
    const auto near = [](engine::Color32 got, engine::Color want) {
        return std::abs(got.r - want.r * 255) <= 6 && std::abs(got.g - want.g * 255) <= 6 && std::abs(got.b - want.b * 255) <= 6;
    };
    engine::Color32 fills[2];
    for (int look = 0; look < 2; ++look) {
        Theme& theme = DataMgr::S().theme();
        if (look == 1) {
            theme.SetSelectedBackground(theme.GetAllBackgrounds()[1].get());
            Step();
        }
        const UITheme::ThemeInfo* chosen = theme.GetUIThemeInfo();
        ASSERT_NE(chosen, nullptr);
        const UITheme::ThemeInfo& info = *chosen;
        SCOPED_TRACE(info.name);
        Draw(std::string("bars_theme_") + std::to_string(look) + ".png");
        const engine::Color exp = info.GetColorByType(UITheme::ThemeType::ExpProgressBar);
        const engine::Color play = info.GetColorByType(UITheme::ThemeType::PlayBtn);
        const engine::Color main = info.GetColorByType(UITheme::ThemeType::Main);

        // The fill is a light shade of the colour: each channel the colour's own, a little dimmed.
        engine::Transform* slider = top->m_expBar->m_sliderExp->transform();
        const float trackW = dynamic_cast<engine::RectTransform*>(slider)->rect().width;
        const engine::Color32 fill = At(slider, {-trackW / 4, 0});
        fills[look] = fill;
        const float k = fill.g / (exp.g * 255);
        EXPECT_GT(k, 0.6f);
        EXPECT_LE(k, 1.02f);
        EXPECT_TRUE(near(fill, {exp.r * k, exp.g * k, exp.b * k, 1}))
            << int(fill.r) << "," << int(fill.g) << "," << int(fill.b) << " for " << exp.r << "," << exp.g << "," << exp.b;

        const engine::Color32 autoWin = At(tools->m_buttonAutoWin->transform(), {0, 40});
        EXPECT_TRUE(near(autoWin, over(play, 0.35f))) << int(autoWin.r) << "," << int(autoWin.g) << "," << int(autoWin.b);
        const engine::Color32 step = At(tools->m_goHintStep->transform(), {200, 0});
        EXPECT_TRUE(near(step, over(main, 0.45f))) << int(step.r) << "," << int(step.g) << "," << int(step.b);
    }
    EXPECT_FALSE(fills[0] == fills[1]) << "the second background recoloured the fill";
}

}  // namespace
