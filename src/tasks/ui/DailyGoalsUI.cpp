#include "tasks/ui/DailyGoalsUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/services/GameDefines.h"
#include "foundation/ui/PopupTemplate.h"
#include "tasks/ui/DailyGoalDialog.h"
#include "tasks/ui/DailyGoalNotification.h"
#include "tasks/ui/DailyGoalRewardDialog.h"

namespace DailyGoalsUI {

void Register() {
    // A name registered twice keeps its first template.
    GameDefines::RegisterDialog(UIDialogName::DailyGoalDialog, &DailyGoalDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::DailyGoalRewardDialog, &DailyGoalRewardDialog::BuildTemplate);
    GameDefines::RegisterNotification(UINotificationName::DailyGoalNotification, &DailyGoalNotification::BuildTemplate);
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                       const std::string& path) {
    engine::RectTransform* rt = TemplateRect(name, parent, size, pos);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    if (!path.empty()) image->set_sprite(engine::Sprite::Load("art/" + path));
    image->raycastTarget = false;
    return image;
}

engine::Slider* Bar(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                    const std::string& fillPath) {
    engine::RectTransform* track = TemplateRect(name, parent, size, pos);
    auto* trackImage = track->gameObject()->AddComponent<engine::Image>();
    trackImage->set_sprite(engine::Sprite::Load("art/ui/bar_track.png"));
    trackImage->set_type(engine::Image::Type::Sliced);
    trackImage->raycastTarget = false;
    engine::RectTransform* fillArea = TemplateRect("FillArea", track, {0, 0}, {0, 0});
    fillArea->SetAnchors({0, 0}, {1, 1});
    fillArea->set_sizeDelta({-8, -8});
    engine::RectTransform* fill = TemplateRect("Fill", fillArea, {0, 0}, {0, 0});
    fill->SetAnchors({0, 0}, {0, 1});
    auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
    fillImage->set_sprite(engine::Sprite::Load("art/" + fillPath));
    fillImage->set_type(engine::Image::Type::Sliced);
    fillImage->raycastTarget = false;
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->set_interactable(false);
    slider->SetValueWithoutNotify(0);
    return slider;
}

}  // namespace DailyGoalsUI
