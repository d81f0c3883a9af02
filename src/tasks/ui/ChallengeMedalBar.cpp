#include "tasks/ui/ChallengeMedalBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/PopupTemplate.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/ui/ChallengeArt.h"

void ChallengeMedalBar::Draw(engine::Slider* slider, engine::Text* num, engine::Text* max,
                             const std::vector<engine::Ref<engine::RectTransform>>& marks, int shown, int medals,
                             int days) {
    if (slider) {
        slider->set_minValue(0);
        slider->set_maxValue(static_cast<float>(days));
        slider->set_value(static_cast<float>(shown));
    }
    if (num) num->set_text(std::to_string(shown) + "/" + std::to_string(days));
    if (max) max->set_text(std::to_string(days));
    const float width = slider ? slider->GetComponent<engine::RectTransform>()->rect().width : 0;
    const int trophies = TaskDailyChallenge::MedalGrade(medals, days);
    for (size_t i = 0; i < marks.size(); ++i) {
        engine::RectTransform* mark = marks[i].get();
        if (!mark || days <= 0) continue;
        const float at = width * static_cast<float>((i + 1) * 10) / static_cast<float>(days);
        mark->set_anchoredPosition({at, mark->anchoredPosition().y});
        if (auto* image = mark->GetComponent<engine::Image>())
            image->set_color(static_cast<int>(i) < trophies ? kMarkLit : kMarkGrey);
    }
}

void ChallengeMedalBar::Build(engine::RectTransform* parent, engine::Vector2 pos, engine::Ref<engine::Slider>& slider,
                              engine::Ref<engine::Text>& num, engine::Ref<engine::Text>& max,
                              std::vector<engine::Ref<engine::RectTransform>>& marks) {
    engine::RectTransform* bar = TemplateRect("SliderJd", parent, {760, 40}, pos);
    bar->gameObject()->AddComponent<engine::Image>()->set_color({0.82f, 0.80f, 0.74f, 1});
    engine::RectTransform* fillArea = TemplateFill("Fill Area", bar);
    engine::RectTransform* fill = TemplateFill("Fill", fillArea);
    fill->gameObject()->AddComponent<engine::Image>()->set_color({0.93f, 0.60f, 0.10f, 1});
    // The handle, a medal, runs on a track a handle narrower than the bar, so it sits just past the
    // fill's end and the fill shows from the first medal on instead of hiding under it.
    constexpr float kHandle = 56;
    engine::RectTransform* slideArea = TemplateFill("Handle Slide Area", bar);
    slideArea->set_sizeDelta({-kHandle, 0});
    engine::RectTransform* handle = TemplateRect("Handle", slideArea, {kHandle, kHandle}, {0, 0});
    auto* handleImage = handle->gameObject()->AddComponent<engine::Image>();
    SetChallengeSprite(handleImage, "mark_won");
    handleImage->raycastTarget = false;
    auto* s = bar->gameObject()->AddComponent<engine::Slider>();
    s->fillRect = fill;
    s->handleRect = handle;
    s->set_interactable(false);
    slider = s;
    for (int i = 0; i < 2; ++i) {
        // Anchored at the bar's left end, so the position along it is width × medals / days.
        engine::RectTransform* mark = TemplateRect("Line" + std::to_string(i + 1), bar, {10, 56}, {0, 0});
        mark->SetAnchors({0, 0.5f}, {0, 0.5f});
        mark->gameObject()->AddComponent<engine::Image>()->set_color(kMarkGrey);
        marks.emplace_back(mark);
    }
    num = TemplateLabel(TemplateRect("TextHzNum", bar, {200, 50}, {0, 56}), "0/0", 36, {0.18f, 0.20f, 0.24f, 1}, true);
    // Over the bar's far end rather than beside it, so the bar stands in the middle of its dialog.
    max = TemplateLabel(TemplateRect("TextMaxmedal", bar, {100, 50}, {330, 56}), "0", 34, {0.18f, 0.20f, 0.24f, 1}, true);
}
