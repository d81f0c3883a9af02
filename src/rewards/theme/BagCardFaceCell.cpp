/*
 * Shows one card face theme as a table row, with four preview cards, an unlock count, a details
 * button and, when it has a price, a price button. BuildTemplate lays out the row and fills the
 * cell's fields, Awake connects the three buttons, and OnDestroy disconnects them. RefreshData
 * binds an item and sets each part from its status and price. Taps on the row and on the price go
 * to the owner's callback with the row's index, while the details button opens BagCardFaceDialog
 * itself.
 */
#include "rewards/theme/BagCardFaceCell.h"

#include <string>

#include "cardgame/CardUI.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/PopupTemplate.h"
#include "rewards/theme/BagCardFaceDialog.h"
#include "rewards/theme/ThemeColor.h"

using Status = ThemeItem::ItemStatus;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void BagCardFaceCell::Awake() {
    // The base class has its own Awake work, which this override would otherwise replace.
    UITableViewCell::Awake();
    if (engine::Button* b = m_mainButton.get()) b->onClick.Add(this, &BagCardFaceCell::OnClickMain);
    if (engine::Button* b = m_priceButton.get()) b->onClick.Add(this, &BagCardFaceCell::OnClickPrice);
    if (engine::Button* b = m_buttonMinute.get()) b->onClick.Add(this, &BagCardFaceCell::OnClickMinute);
}

void BagCardFaceCell::OnDestroy() {
    if (engine::Button* b = m_mainButton.get()) b->onClick.Remove(this, &BagCardFaceCell::OnClickMain);
    if (engine::Button* b = m_priceButton.get()) b->onClick.Remove(this, &BagCardFaceCell::OnClickPrice);
    if (engine::Button* b = m_buttonMinute.get()) b->onClick.Remove(this, &BagCardFaceCell::OnClickMinute);
}

void BagCardFaceCell::OnClickMain() {
    // The flag tells the two taps apart: false for the row, true for the price button.
    if (m_onClickItem) m_onClickItem(m_index, false);
}
void BagCardFaceCell::OnClickPrice() {
    if (m_onClickItem) m_onClickItem(m_index, true);
}
void BagCardFaceCell::OnClickMinute() {
    // Needs a bound item, and passes the shared pointer itself, so the dialog works on the same
    // item as the row.
    if (themeItem) BagCardFaceDialog::Show(themeItem);
}

void BagCardFaceCell::RefreshData(std::shared_ptr<ThemeItemCardFace> item, int index, OnClickItem onClickItem) {
    themeItem = std::move(item);
    m_index = index;
    m_onClickItem = std::move(onClickItem);
    // A null item leaves the row looking as before. The index and callback are already replaced,
    // so taps on the row still report the new index.
    if (!themeItem) return;
    const Status status = themeItem->status;
    const bool locked = status == Status::Locked;
    const bool priced = themeItem->price != 0;
    SetActive(m_goSelect, status == Status::Selected);
    // This bar shows on every unlocked row, whereas m_goSelect marks only the selected one.
    SetActive(m_goSelectP, !locked);
    SetActive(m_lockObj, locked);
    SetActive(m_newTagObj, status == Status::NewAvailable);
    if (engine::Button* b = m_priceButton.get()) b->gameObject()->SetActive(priced);
    // A price makes the body taller to give its button room. The price text is set either way, as
    // the button is hidden at price 0.
    if (engine::RectTransform* rt = m_rtCell.get()) rt->set_sizeDelta({kWidth, priced ? kHeightWithPrice : kHeight});
    if (engine::Text* t = m_priceText.get()) t->set_text(std::to_string(themeItem->price));
    if (engine::Button* b = m_buttonMinute.get()) b->set_interactable(!locked);
    // A locked row stops here, so its count and previews are not updated.
    if (locked) return;
    // Shown out of 52, so 13 unlocked gives "13/52".
    if (engine::Text* t = m_countText.get()) t->set_text(std::to_string(themeItem->unlockedNums) + "/52");
    const CardGame::CardFaceTheme* look = themeItem->cardGameTheme();
    for (size_t i = 0; i < m_goCardUI.size(); ++i)
        if (CardGame::CardUI* view = m_goCardUI[i].get()) {
            // Turned face up before the card is presented, so the preview shows the theme's front.
            // The view receives a pointer into m_previewCards, which needs an entry for each view.
            m_previewCards[i].faceUp = true;
            view->PresentSpecifiedThemeAndInfo(look, &m_previewCards[i]);
        }
}

// ---- template (reference units)

engine::GameObject* BagCardFaceCell::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* rt = TemplateRow("BagCardFaceCell", kHeight);
    engine::GameObject* go = rt->gameObject();
    auto* cell = go->AddComponent<BagCardFaceCell>();
    cell->identifier = kIdentifier;
    // The row's own rectangle sized by the price; the table places it by its height.
    engine::RectTransform* body = TemplateRect("Cell", rt, {kWidth, kHeight}, {0, 0});
    // Anchor and pivot sit at the top edge, so when RefreshData changes the height the body grows
    // downward and the parts anchored to its top stay in place.
    body->SetAnchors({0.5f, 1}, {0.5f, 1});
    body->set_pivot({0.5f, 1});
    body->set_anchoredPosition({0, -10});
    auto* bodyImage = body->gameObject()->AddComponent<engine::Image>();
    bodyImage->set_sprite(engine::Sprite::Load("art/ui/panel_dark.png"));
    bodyImage->set_type(engine::Image::Type::Sliced);
    cell->m_rtCell = body;
    // Created first and therefore behind the other parts, which lets the details and price buttons
    // take their own taps.
    cell->m_mainButton = TemplateButton(TemplateFill("MainButton", body), {1, 1, 1, 0.001f});

    // The previews along the top part of the row.
    engine::RectTransform* cards = TemplateRect("Cards", body, {620, 240}, {-120, 0});
    cards->SetAnchors({0.5f, 1}, {0.5f, 1});
    cards->set_pivot({0.5f, 1});
    cards->set_anchoredPosition({-120, -30});
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* card = CardGame::CardUI::BuildTemplate();
        auto* crt = card->GetComponent<engine::RectTransform>();
        crt->SetParent(cards, false);
        crt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Spreads the four cards evenly around the middle, at x of -225, -75, 75 and 225.
        crt->set_anchoredPosition({(static_cast<float>(i) - 1.5f) * 150, 0});
        crt->set_localScale({1.5f, 1.5f, 1});
        card->SetActive(true);
        // RefreshData walks this array, and the views are stored in the same left-to-right order
        // as m_previewCards.
        cell->m_goCardUI[static_cast<size_t>(i)] = card->GetComponent<CardGame::CardUI>();
    }
    engine::RectTransform* count = TemplateRect("Count", body, {220, 70}, {330, 0});
    count->SetAnchors({0.5f, 1}, {0.5f, 1});
    count->set_anchoredPosition({330, -60});
    cell->m_countText = TemplateLabel(count, "0/52", 44, engine::Color::white(), true);
    cell->m_buttonMinute = TemplateCaptionButton("ButtonMinute", body, {200, 90}, {0, 0}, {0.18f, 0.37f, 0.66f, 1}, "...", 44);
    auto* minuteRt = dynamic_cast<engine::RectTransform*>(cell->m_buttonMinute->transform());
    // The helper's position is only a placeholder: anchoredPosition is measured from the anchors,
    // so it is set after they move to the top edge.
    minuteRt->SetAnchors({0.5f, 1}, {0.5f, 1});
    minuteRt->set_anchoredPosition({330, -190});
    ThemeColor::Place(cell->m_buttonMinute->gameObject(), UITheme::ThemeType::MinorBtn);

    engine::RectTransform* selectP = TemplateRect("SelectP", body, {kWidth - 20, 8}, {0, 0});
    selectP->SetAnchors({0.5f, 1}, {0.5f, 1});
    selectP->set_anchoredPosition({0, -285});
    selectP->gameObject()->AddComponent<engine::Image>()->set_color(kGreen);
    cell->m_goSelectP = selectP->gameObject();
    engine::RectTransform* select = TemplateRect("Select", body, {64, 64}, {0, 0});
    select->SetAnchors({0, 1}, {0, 1});
    select->set_anchoredPosition({50, -40});
    select->gameObject()->AddComponent<engine::Image>()->set_color(kGreen);
    ThemeColor::Place(select->gameObject(), UITheme::ThemeType::TrophySelect);
    TemplateLabel(TemplateFill("Mark", select), "\u2713", 46, engine::Color::white(), true);
    cell->m_goSelect = select->gameObject();
    engine::RectTransform* tag = TemplateRect("NewTag", body, {96, 48}, {0, 0});
    tag->SetAnchors({1, 1}, {1, 1});
    tag->set_anchoredPosition({-60, -30});
    tag->gameObject()->AddComponent<engine::Image>()->set_sprite(engine::Sprite::Load("art/ui/entry_newtag.png"));
    cell->m_newTagObj = tag->gameObject();
    // Only kHeight tall and hung from the top, so on a taller priced row the added strip at the
    // bottom stays uncovered.
    engine::RectTransform* lock = TemplateRect("Lock", body, {kWidth, kHeight}, {0, 0});
    lock->SetAnchors({0.5f, 1}, {0.5f, 1});
    lock->set_pivot({0.5f, 1});
    auto* lockImage = lock->gameObject()->AddComponent<engine::Image>();
    lockImage->set_color({0, 0, 0, 0.55f});
    // Lets taps through the dark overlay, so a locked row still reports them to the owner.
    lockImage->raycastTarget = false;
    ThemeColor::Place(lock->gameObject(), UITheme::ThemeType::BagLock, true);
    engine::RectTransform* padlock = TemplateRect("Padlock", lock, {110, 110}, {0, 0});
    padlock->gameObject()->AddComponent<engine::Image>()->set_sprite(engine::Sprite::Load("art/ui/icon_lock.png"));
    cell->m_lockObj = lock->gameObject();

    engine::Text* caption = nullptr;
    // The helper hands back its label through caption, which becomes m_priceText so that
    // RefreshData can replace the "0".
    engine::Button* price = TemplateCaptionButton("PriceButton", body, {320, 100}, {0, 0}, {0.95f, 0.65f, 0.26f, 1}, "0", 44, &caption);
    auto* priceRt = dynamic_cast<engine::RectTransform*>(price->transform());
    // Anchored to the bottom edge, unlike the other parts, so the button follows the body when its
    // height changes. It is also created after the lock overlay, so a locked row's price is drawn
    // above it.
    priceRt->SetAnchors({0.5f, 0}, {0.5f, 0});
    priceRt->set_anchoredPosition({0, 75});
    if (auto* image = price->GetComponent<engine::Image>()) image->set_sprite(engine::Sprite::Load("art/ui/button_orange.png"));
    ThemeColor::Place(price->gameObject(), UITheme::ThemeType::PlayBtn);
    // A child of the price button, so it is hidden along with it when the item has no price.
    auto* coin = TemplateRect("Coin", price->transform(), {52, 52}, {-110, 0});
    coin->gameObject()->AddComponent<engine::Image>()->set_sprite(engine::Sprite::Load("art/ui/icon_coin_small.png"));
    cell->m_priceButton = price;
    cell->m_priceText = caption;
    return go;
}
