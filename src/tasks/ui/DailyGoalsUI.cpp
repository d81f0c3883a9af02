/*
 * Connects the goals' views to the dialog system by name and builds the plain pictures their
 * templates use.
 */
#include "tasks/ui/DailyGoalsUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/services/GameDefines.h"
#include "foundation/ui/PopupTemplate.h"
#include "tasks/ui/DailyGoalDialog.h"
#include "tasks/ui/DailyGoalNotification.h"
#include "tasks/ui/DailyGoalRewardDialog.h"

namespace DailyGoalsUI {

// Only the builder functions are handed over here. Show in each view opens by the same name, so
// this has to run before the first of them.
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
    // "ui/goals/goal_icon.png" loads "art/ui/goals/goal_icon.png"; an empty path leaves the sprite
    // for later code to set.
    if (!path.empty()) image->set_sprite(engine::Sprite::Load("art/" + path));
    image->raycastTarget = false;
    return image;
}

}  // namespace DailyGoalsUI
