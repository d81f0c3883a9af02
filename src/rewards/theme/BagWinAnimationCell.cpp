/*
 * Fills one win animation cell from a theme item and the position of the first locked item, and
 * builds the cell's template. The base cell takes the item and the click callback first; the
 * refresh then works out the price button, the owned bar and the fade of the selection mark. A
 * press on the price leaves through that same callback, marked as a purchase, so the cell itself
 * changes no theme data.
 */
#include "rewards/theme/BagWinAnimationCell.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "rewards/theme/Theme.h"
#include "rewards/theme/ThemeColor.h"

void BagWinAnimationCell::Awake() {
    BagBaseCell::Awake();
    if (engine::Button* b = m_priceButton.get()) b->onClick.Add(this, &BagWinAnimationCell::OnClickPrice);
}

void BagWinAnimationCell::OnDestroy() {
    if (engine::Button* b = m_priceButton.get()) b->onClick.Remove(this, &BagWinAnimationCell::OnClickPrice);
    BagBaseCell::OnDestroy();
}

void BagWinAnimationCell::RefreshData(std::shared_ptr<ThemeItem> item, int itemIndex, int lockIndex,
                                      OnClickItem onClickItem) {
    BagBaseCell::RefreshData(item, itemIndex, std::move(onClickItem));
    if (!themeItem) return;
    // With lockIndex 3, cells 0 to 3 respond, cell 4 does not, and cell 3 alone shows its price;
    // with -1 all respond and no price shows.
    if (engine::Button* b = m_mainButton.get()) b->set_interactable(lockIndex == -1 || itemIndex <= lockIndex);
    if (engine::Button* b = m_priceButton.get()) b->gameObject()->SetActive(itemIndex == lockIndex);
    const auto* win = dynamic_cast<const ThemeItemWinAnimation*>(themeItem.get());
    if (engine::Text* t = m_priceText.get()) t->set_text(std::to_string(win ? win->price : 0));
    if (engine::GameObject* p = m_goSelectP.get()) p->SetActive(themeItem->status != ThemeItem::ItemStatus::Locked);
    // The only selected animation cannot be deselected: its mark says so.
    if (engine::GameObject* select = m_goSelect.get())
        if (auto* image = select->GetComponent<engine::Image>()) {
            // The count covers the whole theme, so a selection changed through another cell
            // reaches this mark only when this cell is refreshed too.
            const bool single = DataMgr::S().theme().GetSelectedWinAnimations().size() == 1;
            // A tween still running on the mark would overwrite the alpha set next. Both cases
            // write the alpha, so a faded mark returns to 1.
            engine::Tweens::KillTarget(image);
            image->set_alpha(single ? kSingleSelectedAlpha : 1.0f);
        }
}

void BagWinAnimationCell::OnClickPrice() {
    if (m_onClickItem && themeItem) m_onClickItem(index, ThemeItem::ItemType::WinAnimation, true);
}

engine::GameObject* BagWinAnimationCell::BuildTemplate() {
    auto* go = engine::GameObject::Create("BagWinAnimationCell");
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->set_sizeDelta({300, 300});
    auto* cell = go->AddComponent<BagWinAnimationCell>();
    BuildParts(cell, "");
    // The frame of an owned animation.
    engine::RectTransform* owned = TemplateRect("SelectP", rt, {240, 10}, {0, -120});
    owned->gameObject()->AddComponent<engine::Image>()->set_color({0.16f, 0.58f, 0.32f, 1});
    owned->SetAsFirstSibling();
    cell->m_goSelectP = owned->gameObject();
    engine::Text* caption = nullptr;
    // The button spans -142 to -66 in height and so covers the bar at -125 to -115; the bar is for
    // unlocked items and the button for the first locked one.
    engine::Button* price = TemplateCaptionButton("PriceButton", rt, {200, 76}, {0, -104}, {0.95f, 0.65f, 0.26f, 1},
                                                  "0", 40, &caption);
    if (auto* image = price->GetComponent<engine::Image>()) image->set_sprite(engine::Sprite::Load("art/ui/button_orange.png"));
    ThemeColor::Place(price->gameObject(), UITheme::ThemeType::PlayBtn);
    auto* coin = TemplateRect("Coin", price->transform(), {44, 44}, {-70, 0});
    coin->gameObject()->AddComponent<engine::Image>()->set_sprite(engine::Sprite::Load("art/ui/icon_coin_small.png"));
    cell->m_priceButton = price;
    cell->m_priceText = caption;
    return go;
}
