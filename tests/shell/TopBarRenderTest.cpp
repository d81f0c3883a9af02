// The top bar drawn offscreen at 1080 x 1920 over a page, shown and with coin tokens on their way,
// with the progress and daily buttons beside; the PNGs are kept in the test output.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/core/EventSystem.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/coin/CoinBar.h"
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

    // The coin icon's gold, the bar's dark strip below the counter, and the cyan of the filled
    // sixth of the experience slider (its empty rest stays dark).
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
    EXPECT_GT(filled.b, 180);
    EXPECT_GT(filled.g, 150);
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

}  // namespace
