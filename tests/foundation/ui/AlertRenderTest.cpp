// The alert drawn offscreen over a page, in portrait and in landscape; the PNGs are kept.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "foundation/ui/UIFixture.h"

namespace {

const engine::Color kPage{0.1f, 0.5f, 0.4f, 1};

struct Orientation {
    const char* name;
    int w, h;
};

class AlertRender : public uitest::UITest, public ::testing::WithParamInterface<Orientation> {
protected:
    // The pixel at a point of an element, offset in canvas units.
    engine::Color32 At(engine::Transform* t, engine::Vector2 offset = {}) {
        auto* rt = dynamic_cast<engine::RectTransform*>(t);
        const engine::Vector2 p = rt->WorldToScreenPoint(rt->position());
        offset = offset * uiCanvas->scaleFactor();
        return out->GetPixel(static_cast<int>(p.x + offset.x), GetParam().h - 1 - static_cast<int>(p.y + offset.y));
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

bool Near(engine::Color32 p, engine::Color c, int tolerance = 3) {
    const engine::Color32 e = engine::Color32::From(c);
    return std::abs(p.r - e.r) <= tolerance && std::abs(p.g - e.g) <= tolerance && std::abs(p.b - e.b) <= tolerance;
}

TEST_P(AlertRender, AlertOverAPageShowsItsPanelButtonAndDimmedPage) {
    engine::Screen::SetSize(GetParam().w, GetParam().h);
    out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
    // A page: a full-screen picture under the interface canvas.
    auto* page = engine::GameObject::Create("GamePage");
    auto* pageRect = page->AddComponent<engine::RectTransform>();
    pageRect->SetParent(uiCanvas->transform(), false);
    pageRect->SetAnchors({0, 0}, {1, 1});
    pageRect->set_sizeDelta({0, 0});
    page->AddComponent<engine::Image>()->set_color(kPage);

    CommonAlertDialog::ShowWarning("The cloud save could not be read.", nullptr);
    Frame();
    engine::UISystem::S().Render(*out, engine::Color::black());
    EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath(std::string("alert_") + GetParam().name + ".png")));

    auto* alert = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert)->GetComponent<CommonAlertDialog>();
    // The page shows through the 60 % mask at a corner.
    const engine::Color dimmed{kPage.r * 0.4f, kPage.g * 0.4f, kPage.b * 0.4f, 1};
    EXPECT_TRUE(Near(out->GetPixel(8, 8), dimmed));
    EXPECT_TRUE(Near(out->GetPixel(GetParam().w - 8, GetParam().h - 8), dimmed));
    // The done button's green beside its label, the close button's grey at its centre.
    EXPECT_TRUE(Near(At(alert->m_buttonDone->transform(), {-170, 0}), {0.16f, 0.58f, 0.32f, 1}));
    EXPECT_TRUE(Near(At(alert->m_buttonClose->transform(), {-40, 40}), {0.55f, 0.55f, 0.58f, 1}));
    // The panel's paper left of the text, and dark ink somewhere in the title.
    EXPECT_TRUE(Near(At(alert->m_textContent->transform(), {-375, 120}), {0.97f, 0.95f, 0.90f, 1}));
    int ink = 0;
    for (int dx = -200; dx <= 200; dx += 2)
        for (int dy = -20; dy <= 20; dy += 4)
            if (At(alert->m_textTitle->transform(), {float(dx), float(dy)}).r < 100) ++ink;
    EXPECT_GT(ink, 20);
}

INSTANTIATE_TEST_SUITE_P(Screens, AlertRender,
                         ::testing::Values(Orientation{"portrait", 1080, 1920}, Orientation{"landscape", 1920, 1080},
                                           Orientation{"small_portrait", 540, 960}, Orientation{"small_landscape", 960, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
