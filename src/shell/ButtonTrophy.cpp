/*
 * Shows a trophy picture that fits the player's level and forwards taps to a shared callback.
 * Build makes the objects at full size; Start shrinks them, applies the level and hooks the tap.
 * Nothing here listens for level changes, so after Start a new level has to come in through
 * SetData.
 */
#include "shell/ButtonTrophy.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/ui/PopupTemplate.h"
#include "rewards/trophy/TrophyItem.h"

void ButtonTrophy::Awake() { s_instance = this; }

void ButtonTrophy::Start() {
    // With the default scale of 0.32 the 256 by 300 picture appears at about 82 by 96.
    transform()->set_localScale({m_iconScale, m_iconScale, 1});
    SetData(DataMgr::S().player().level());
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(this, &ButtonTrophy::OnClick);
}

void ButtonTrophy::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Remove(this, &ButtonTrophy::OnClick);
}

void ButtonTrophy::SetData(int level) {
    // Level 5 gives trophy 5, or 4 when m_isCurrLevel is off.
    if (TrophyItem* trophy = m_trophy.get()) trophy->RefreshTrophy(m_isCurrLevel ? level : level - 1);
}

void ButtonTrophy::OnClick() {
    // Read at each tap, so the flag takes effect whenever it is changed; with no callback set, the
    // tap does nothing.
    if (disableButton) return;
    if (onOpenTrophyDialog) onOpenTrophyDialog();
}

ButtonTrophy* ButtonTrophy::Build(engine::Transform* parent, engine::Vector2 pos) {
    const engine::Vector2 size{256, 300};
    engine::RectTransform* root = TemplateRect("ButtonTrophy", parent, size, pos);
    // A clear hit area over the whole picture.
    auto* hit = root->gameObject()->AddComponent<engine::Image>();
    hit->set_color(engine::Color::clear());
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    auto* trophy = root->gameObject()->AddComponent<ButtonTrophy>();
    trophy->m_trophy = TrophyItem::Build(root, size, {0, 0});
    return trophy;
}
