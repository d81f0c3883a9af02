/*
 * Draws one cell of the card grid, switching between a card view and a lock plate that are both
 * built once in the template.
 */
#include "rewards/theme/BagCardFaceDialogCell.h"

#include "cardgame/CardUI.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/PopupTemplate.h"

// Lock and card are set to opposite states on each call, so a cell can be reused for another card.
// A locked cell returns before the card is changed, leaving the hidden view with its earlier
// content.
void BagCardFaceDialogCell::ResetData(bool unlocked, const CardGame::CardFaceTheme* theme, int card) {
    m_index = card;
    if (engine::GameObject* lock = m_goLock.get()) lock->SetActive(!unlocked);
    CardGame::CardUI* view = m_cardUI.get();
    if (!view) return;
    view->gameObject()->SetActive(unlocked);
    if (!unlocked) return;
    // The view receives the address of this member, which lives as long as the cell; a local would
    // be gone on return.
    m_card = CardGame::Card(card);
    m_card.faceUp = true;
    view->PresentSpecifiedThemeAndInfo(theme, &m_card);
}

engine::GameObject* BagCardFaceDialogCell::BuildTemplate() {
    auto* go = engine::GameObject::Create("BagCardFaceDialogCell");
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->set_sizeDelta({130, 180});
    auto* cell = go->AddComponent<BagCardFaceDialogCell>();
    engine::GameObject* card = CardGame::CardUI::BuildTemplate();
    auto* crt = card->GetComponent<engine::RectTransform>();
    crt->SetParent(rt, false);
    crt->set_localScale({1.2f, 1.2f, 1});
    // The card is switched on inside the inactive template, so activating the cell's root is
    // enough to show it.
    card->SetActive(true);
    cell->m_cardUI = card->GetComponent<CardGame::CardUI>();
    engine::RectTransform* lock = TemplateRect("Lock", rt, {120, 168}, {0, 0});
    lock->gameObject()->AddComponent<engine::Image>()->set_color({0.25f, 0.27f, 0.30f, 1});
    engine::RectTransform* padlock = TemplateRect("Padlock", lock, {70, 70}, {0, 0});
    padlock->gameObject()->AddComponent<engine::Image>()->set_sprite(engine::Sprite::Load("art/ui/icon_lock.png"));
    cell->m_goLock = lock->gameObject();
    return go;
}
