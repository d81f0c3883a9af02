/*
 * Runs the theme bag: a tabbed panel whose pages list the theme items a player can select or
 * unlock. The current page index ties it together, choosing the title, the list read from Theme,
 * the grid's cell template and the cell type to fill. A tab change updates that index and calls
 * RefreshData, which lays out the grid or shows the separate card-face table. Clicks in grid cells
 * come back through OnClickedItem, which changes Theme and then redraws the cells and badges. The
 * in-game variant shares this code but slides in and out, so its closing waits for the slide.
 */
#include "rewards/theme/BagDialog.h"

#include <algorithm>

#include "cardgame/CardUI.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "rewards/coin/CoinBar.h"
#include "rewards/iap/CoinShopDialog.h"
#include "rewards/theme/BagBaseCell.h"
#include "rewards/theme/BagWinAnimationCell.h"
#include "rewards/theme/CardFaceNewCommingPanel.h"
#include "rewards/theme/CardFaceTableView.h"
#include "rewards/theme/InGameBagDialog.h"
#include "rewards/theme/ThemeColor.h"

using Status = ThemeItem::ItemStatus;
using Type = ThemeItem::ItemType;

namespace {

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Scans from the front and gives the first match, or -1 when no item has that status. For statuses
// Selected, Locked, Locked, asking for Locked gives 1.
template <class T>
int FirstOf(const Theme::ItemList<T>& list, Status status) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->status == status) return static_cast<int>(i);
    return -1;
}

// Returns a plain pointer that the list still owns, or null for an index out of range; callers
// pass that null on to Theme or test it themselves.
template <class T>
T* At(const Theme::ItemList<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace

void BagDialog::Show(eBagType type) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().OpenUIDialog(type == eBagType::HOME ? UIDialogName::BagDialog : UIDialogName::InGameBagDialog);
}

// A landscape screen is shorter than the panel with the coin bar above it: the panel shrinks as a
// whole to fit between the bar and the bottom edge.
void BagDialog::FitPanel() {
    auto* root = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* panel = m_rtContainer.get();
    if (!root || !panel) return;
    // The 40 is the gap under the panel. If 1170 units are left for the 1560 high panel, the scale
    // is 1170 / 1560 = 0.75. A taller screen keeps scale 1, and the floor of 1 on the room keeps
    // the scale above zero. Since the pivot is at the bottom centre, the panel shrinks towards its
    // lower edge.
    const float room = root->rect().height - 40 - kCoinBarRoom;
    const float h = panel->rect().height;
    const float scale = h > 0 && room < h ? std::max(room, 1.0f) / h : 1.0f;
    panel->set_localScale({scale, scale, 1});
}

// The order matters: the page index is set before the toggles, and the cell renderer before
// RefreshData asks for cells.
void BagDialog::Start() {
    FitPanel();
    if (isGame()) {
        if (engine::RectTransform* panel = m_rtContainer.get()) {
            // The pivot is on the panel's bottom edge, so it starts 1.2 heights down: 1560 x 1.2 =
            // 1872, which puts even its top edge 312 units below the screen. The coin bar does the
            // same upwards, by three of its heights.
            panel->set_anchoredPosition({0, panel->rect().height * -1.2f});
            engine::Ref<BagDialog> self(this);
            engine::Tweens::AnchorPos(panel, {0, 40}, kSlideTime)->SetTarget(panel)->OnComplete([self] {
                if (BagDialog* d = self.get()) d->OnSlidIn();
            });
        }
        if (engine::RectTransform* coins = m_rtContainerCoins.get()) {
            coins->set_anchoredPosition({0, coins->rect().height * 3});
            engine::Tweens::AnchorPos(coins, {0, 0}, kSlideTime)->SetTarget(coins);
        }
        // The template builds the mask button for both bags, but a tap on it closes just the
        // in-game one.
        if (engine::Button* mask = m_buttonCloseMask.get()) mask->onClick.Add(this, &BagDialog::CloseDialog);
    }
    Tessel::EventSystem::S().Register(DatasChangedMessage::RefreshTheme, this, &BagDialog::OnRefreshTheme);
    m_registered = true;
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &BagDialog::CloseDialog);

    // The index already equals the start page when its toggle is switched on below, so
    // OnTopToggleValueChanged sees no change and returns. Otherwise opening the bag would play the
    // tap sound and load the page twice.
    m_nShowPageIndex = startPage();
    AttachToggles();
    if (m_nShowPageIndex >= 0 && m_nShowPageIndex < static_cast<int>(m_topToggles.size()))
        if (engine::Toggle* t = m_topToggles[static_cast<size_t>(m_nShowPageIndex)].get()) t->set_isOn(true);

    if (Tessel::UGridListView* grid = m_uGridListView.get()) {
        engine::Ref<BagDialog> self(this);
        grid->SetCellRenderer([self](engine::Transform* cell, int index) {
            if (BagDialog* d = self.get()) d->OnCellRenderer(cell, index);
        });
    }
    RefreshData(true);
    ReloadNewTags();

    const bool developer = PnJni::IsTestOn("Theme");
    if (engine::Button* b = m_skipButton.get()) {
        b->gameObject()->SetActive(developer);
        if (developer) b->onClick.Add(this, &BagDialog::OnClickSkip);
    }
    if (engine::Button* b = m_testButton.get()) {
        b->gameObject()->SetActive(developer);
        if (developer) b->onClick.Add(this, &BagDialog::OnClickTest);
    }
    OnStarted();
    // OnSlidIn normally runs when the panel's slide ends; without a panel there is no slide, so it
    // is called directly.
    if (isGame() && !m_rtContainer) OnSlidIn();
}

// Hides the top bar while the dialog is enabled; OnDisable shows it again under the same
// condition, so the two must change together.
void BagDialog::OnEnable() {
    if (ownsTopBarSwitch() && setTopBarShow) setTopBarShow(false);
}

void BagDialog::OnDisable() {
    if (ownsTopBarSwitch() && setTopBarShow) setTopBarShow(true);
}

void BagDialog::OnDestroy() {
    // The flag is set in Start, so a dialog destroyed before Start ran does not unregister a
    // handler it never registered.
    if (m_registered) Tessel::EventSystem::S().UnRegister(DatasChangedMessage::RefreshTheme, this, &BagDialog::OnRefreshTheme);
    m_registered = false;
    DetachToggles();
    // The slides were tagged with SetTarget, which is how they are found and stopped here before
    // the objects they move go away.
    if (engine::RectTransform* panel = m_rtContainer.get()) engine::Tweens::KillTarget(panel);
    if (engine::RectTransform* coins = m_rtContainerCoins.get()) engine::Tweens::KillTarget(coins);
}

// A theme change from elsewhere updates the badges but leaves the grid's cells as they are.
void BagDialog::OnRefreshTheme(int, const Tessel::Args&) { ReloadNewTags(); }

void BagDialog::AttachToggles() {
    for (auto& t : m_topToggles)
        if (engine::Toggle* toggle = t.get()) toggle->onValueChanged.Add(this, &BagDialog::OnTopToggleValueChanged);
}

void BagDialog::DetachToggles() {
    for (auto& t : m_topToggles)
        if (engine::Toggle* toggle = t.get()) toggle->onValueChanged.Remove(this, &BagDialog::OnTopToggleValueChanged);
}

// Shows either the card-face table or the grid. The card-face page returns early because its table
// is not filled from here; for the others the item count and the item to scroll to come from the
// page's own list.
void BagDialog::RefreshData(bool isInit) {
    const int page = m_nShowPageIndex;
    if (engine::Text* title = m_textTitle.get())
        if (page >= 0 && page < kPages) title->set_text(Loc::Get(m_stringKey[static_cast<size_t>(page)]));
    if (CardFaceTableView* table = m_uTableView.get()) table->gameObject()->SetActive(page == kCardFacePage);
    Tessel::UGridListView* grid = m_uGridListView.get();
    if (grid) grid->gameObject()->SetActive(page != kCardFacePage);
    if (!grid || page == kCardFacePage) return;
    Theme& theme = DataMgr::S().theme();
    int count = 0, jump = -1;
    switch (page) {
        case 0: count = static_cast<int>(theme.GetAllBackgrounds().size()); jump = FirstOf(theme.GetAllBackgrounds(), Status::Selected); break;
        case 1: count = static_cast<int>(theme.GetAllEffects().size()); jump = FirstOf(theme.GetAllEffects(), Status::Selected); break;
        case 3: count = static_cast<int>(theme.GetAllCardBacks().size()); jump = FirstOf(theme.GetAllCardBacks(), Status::Selected); break;
        case kWinAnimationPage: {
            const auto& wins = theme.GetAllWinAnimations();
            count = static_cast<int>(wins.size());
            // This page opens at the first locked animation, the next one to get, and falls back
            // to the selected one once none is locked. Selected, Locked, Locked jumps to 1, while
            // Selected alone jumps to 0.
            jump = FirstOf(wins, Status::Locked);
            if (jump < 0) jump = FirstOf(wins, Status::Selected);
            break;
        }
        default: return;
    }
    // The page number doubles as the index into itemPrefab, so the templates in BuildGrid must
    // stay in page order.
    grid->ResetPrefab(count, page, isInit);
    grid->Jump2Index(jump, jumpTime(), nullptr);
}

// Lists are read from Theme again for each cell and the index is checked against the current size,
// so a request past the end leaves the cell untouched. The click callback goes through a Ref
// because a cell may hold it longer than the dialog lives.
void BagDialog::OnCellRenderer(engine::Transform* cellTransform, int index) {
    if (!cellTransform) return;
    Theme& theme = DataMgr::S().theme();
    engine::Ref<BagDialog> self(this);
    auto onClick = [self](int i, Type type, bool isBuy) {
        if (BagDialog* d = self.get()) d->OnClickedItem(i, type, isBuy);
    };
    if (m_nShowPageIndex == kWinAnimationPage) {
        auto* cell = cellTransform->gameObject()->GetComponent<BagWinAnimationCell>();
        const auto& wins = theme.GetAllWinAnimations();
        if (!cell || index < 0 || index >= static_cast<int>(wins.size())) return;
        // The cell also gets the index of the first locked animation, so it can tell whether it is
        // that one itself.
        cell->RefreshData(wins[static_cast<size_t>(index)], index, FirstOf(wins, Status::Locked), onClick);
        return;
    }
    auto* cell = cellTransform->gameObject()->GetComponent<BagBaseCell>();
    if (!cell) return;
    std::shared_ptr<ThemeItem> item;
    auto pick = [&](const auto& list) {
        if (index >= 0 && index < static_cast<int>(list.size())) item = list[static_cast<size_t>(index)];
    };
    switch (m_nShowPageIndex) {
        case 0: pick(theme.GetAllBackgrounds()); break;
        case 1: pick(theme.GetAllEffects()); break;
        case 3: pick(theme.GetAllCardBacks()); break;
        default: break;
    }
    if (item) cell->RefreshData(item, index, onClick);
}

// Cells report here with their index, their item type and whether the buy button was pressed.
// Whatever the outcome, cells and badges are redrawn afterwards, since a selection changes the
// item that was selected before as well as the new one.
void BagDialog::OnClickedItem(int index, Type type, bool isBuy) {
    SFXMgr::S().Basic(BasicSound::Tap);
    Theme& theme = DataMgr::S().theme();
    switch (type) {
        case Type::Background: theme.SetSelectedBackground(At(theme.GetAllBackgrounds(), index)); break;
        case Type::Effect: theme.SetSelectedEffect(At(theme.GetAllEffects(), index)); break;
        case Type::CardBack: theme.SetSelectedCardBack(At(theme.GetAllCardBacks(), index)); break;
        case Type::WinAnimation:
            // A refused selection opens the coin shop if it came from the buy button; a plain tap
            // on a locked animation does nothing more.
            if (!theme.SetSelectedWinAnimation(At(theme.GetAllWinAnimations(), index)) && isBuy) CoinShopDialog::Show();
            break;
        case Type::CardFace: CardFaceBranch(index, isBuy); break;
        default: break;
    }
    ForceReload();
    ReloadNewTags();
}

// No page shows card faces in the grid, so nothing reaches this; kept as the bag has it.
void BagDialog::CardFaceBranch(int index, bool isBuy) {
    // A reveal in progress blocks both buying and selecting until its panel has called back.
    if (m_isBuyAni) return;
    Theme& theme = DataMgr::S().theme();
    ThemeItemCardFace* face = At(theme.GetAllCardFaces(), index);
    if (!isBuy) {
        theme.SetSelectedCardFace(face, false);
        return;
    }
    int card = -1;
    // Theme reports the unlocked card through the reference. A false result leads to the coin
    // shop, while a card still at -1 means there is nothing to reveal.
    if (!theme.UnlockCardFace(face, card)) {
        CoinShopDialog::Show();
        return;
    }
    if (card < 0 || m_isBuyAni || m_skipBuyAni || !face) return;
    m_isBuyAni = true;
    engine::Ref<BagDialog> self(this);
    const CardGame::CardFaceTheme* look = face->cardGameTheme();
    // Runs after the grid has scrolled to the item, because the cell's position is needed and the
    // cell may not exist before that. If it still has no object, the reveal starts from the
    // dialog's own position.
    auto open = [self, look, card, index] {
        BagDialog* d = self.get();
        if (!d) return;
        engine::Vector3 at = d->transform()->position();
        if (Tessel::UGridListView* grid = d->m_uGridListView.get())
            if (engine::GameObject* cell = grid->GetItemObject(grid->content.get(), index))
                at = cell->transform()->position() + engine::Vector3{0, 1, 0};
        CardFaceNewCommingPanel::Show(look, card, at, [self] {
            if (BagDialog* bag = self.get()) {
                if (Tessel::UGridListView* grid = bag->m_uGridListView.get()) grid->ForceUpdateList();
                bag->m_isBuyAni = false;
            }
        });
    };
    if (Tessel::UGridListView* grid = m_uGridListView.get()) grid->Jump2Index(index, 0.2f, open);
    else open();
}

// Nothing calls this: the grid never shows card faces.
void BagDialog::BuyItemAnimation(int index, int usingCardIndex) {
    engine::Ref<BagDialog> self(this);
    // Shared by the early exit and the end of the sequence, so the list and badges are refreshed
    // whichever way this finishes.
    auto finish = [self] {
        BagDialog* d = self.get();
        if (!d) return;
        if (Tessel::UGridListView* grid = d->m_uGridListView.get()) grid->ForceUpdateList();
        d->ReloadNewTags();
    };
    ThemeItemCardFace* face = At(DataMgr::S().theme().GetAllCardFaces(), index);
    auto* root = dynamic_cast<engine::RectTransform*>(transform());
    engine::GameObject* card = m_goCardFaceItem ? m_goCardFaceItem() : nullptr;
    if (!face || !root || !card) {
        if (card) engine::Destroy(card);
        finish();
        return;
    }
    // A clear mask over the whole dialog: a tap on it ends the show at once.
    engine::RectTransform* maskRt = TemplateFill("MaskPanel", root);
    auto* mask = maskRt->gameObject()->AddComponent<engine::Image>();
    mask->set_color({0, 0, 0, 0});
    auto* maskButton = maskRt->gameObject()->AddComponent<engine::Button>();
    maskButton->transition = engine::Selectable::Transition::None;

    // One world unit of the 1080 x 1920 layout (192 reference units) up from the cell.
    const engine::Vector3 unit = root->TransformPoint({0, 192, 0}) - root->TransformPoint(engine::Vector3::zero());
    // The start point falls back to the dialog's own origin when the grid has no object for the
    // cell.
    engine::Vector3 p = root->TransformPoint(engine::Vector3::zero());
    if (Tessel::UGridListView* grid = m_uGridListView.get())
        if (engine::GameObject* cell = grid->GetItemObject(grid->content.get(), index)) p = cell->transform()->position();
    p = p + unit;
    // Subtracting the transformed origin turns a local offset into a world one that includes the
    // root's scale but not its position. With 192 reference units to a world unit, this is half a
    // unit left and up; the next is one unit left and down.
    const engine::Vector3 left = root->TransformPoint({-96, 96, 0}) - root->TransformPoint(engine::Vector3::zero());
    const engine::Vector3 down = root->TransformPoint({-192, -192, 0}) - root->TransformPoint(engine::Vector3::zero());
    card->transform()->SetParent(root, false);
    card->SetActive(true);
    engine::Transform* t = card->transform();
    t->set_position(p);
    t->set_localScale({0, 0, 1});
    auto* view = card->GetComponent<CardGame::CardUI>();
    // The card starts face down and is turned up by a later callback. It is a member because the
    // view is given its address and the callback changes it after this method has returned.
    m_buyCard = CardGame::Card(usingCardIndex);
    m_buyCard.faceUp = false;
    if (view) view->PresentSpecifiedThemeAndInfo(face->cardGameTheme(), &m_buyCard);
    const CardGame::CardFaceTheme* look = face->cardGameTheme();

    // Append starts a new step and Join runs alongside the latest one. The flight takes 0.6 s,
    // then eight swings of 0.1 s bring the card to 1.4 s, where it is turned face up. It is held
    // until 2.0 s, the mask clears by 2.3 s, and the card shrinks back to its start by 2.9 s. The
    // even number of swings returns it to its starting angle before the flip.
    engine::SequencePtr seq = engine::Tweens::NewSequence();
    seq->Append(engine::Tweens::Path(t, {p, p + left, p + down, root->TransformPoint(engine::Vector3::zero())}, 0.6f));
    seq->Join(engine::Tweens::Scale(t, 1.2f, 0.6f));
    seq->Join(engine::Tweens::Fade(mask, 0.33f, 0.3f));
    seq->Append(engine::Tweens::Rotate(t, {0, 90, 0}, 0.1f)->SetLoops(8, engine::LoopType::Yoyo));
    engine::Ref<CardGame::CardUI> viewRef(view);
    seq->AppendCallback([self, viewRef, look] {
        BagDialog* d = self.get();
        if (!d) return;
        d->m_buyCard.faceUp = true;
        if (CardGame::CardUI* v = viewRef.get()) v->PresentSpecifiedThemeAndInfo(look, &d->m_buyCard);
    });
    seq->AppendInterval(0.6f);
    seq->Append(engine::Tweens::Fade(mask, 0, 0.3f));
    seq->Append(engine::Tweens::Move(t, p, 0.6f)->SetEase(engine::Ease::InCirc));
    seq->Join(engine::Tweens::Scale(t, 0, 0.6f));
    engine::Ref<engine::GameObject> maskGo(maskRt->gameObject()), cardGo(card);
    seq->OnComplete([maskGo, cardGo, finish] {
        if (engine::GameObject* m = maskGo.get()) engine::Destroy(m);
        if (engine::GameObject* c = cardGo.get()) engine::Destroy(c);
        finish();
    });
    // The button holds the sequence weakly, so it does not keep it alive; a tap after the sequence
    // is gone finds nothing to complete.
    std::weak_ptr<engine::Sequence> weak = seq;
    maskButton->onClick.Add([weak] {
        if (auto s = weak.lock()) s->Complete();
    });
}

void BagDialog::ForceReload() { StartCoroutine(ForceReloadRoutine()); }

engine::Routine BagDialog::ForceReloadRoutine() {
    // Waiting a frame lets the click that asked for the reload finish before the cells are
    // redrawn.
    co_await engine::NextFrame{};
    if (Tessel::UGridListView* grid = m_uGridListView.get()) grid->ForceUpdateList();
    // Removing first keeps the handler from being attached twice, which would run it twice for a
    // single tab change.
    DetachToggles();
    AttachToggles();
}

void BagDialog::ReloadNewTags() {
    Theme& theme = DataMgr::S().theme();
    // These flags must follow the order of the tabs, since badge i is switched by entry i. The
    // loop stops at the shorter of the two lists.
    const bool tags[kPages] = {theme.GetBackgroundsHasNew(), theme.GetEffectHasNew(), theme.GetCardFaceHasNew(),
                               theme.GetCardBackHasNew(), theme.GetWinAnimationsHasNew()};
    for (size_t i = 0; i < m_topNewTagObjs.size() && i < static_cast<size_t>(kPages); ++i)
        SetActive(m_topNewTagObjs[i].get(), tags[i]);
}

// The event carries no sender, so the handler looks for the toggle that is on. Going from tab 0 to
// tab 3, the off event of 0 is dropped and the on event of 3 finds index 3. An event for the page
// already shown ends without sound or reload.
void BagDialog::OnTopToggleValueChanged(bool isOn) {
    if (!isOn) return;
    int on = -1;
    for (size_t i = 0; i < m_topToggles.size(); ++i)
        if (engine::Toggle* t = m_topToggles[i].get(); t && t->isOn()) {
            on = static_cast<int>(i);
            break;
        }
    if (on < 0 || on == m_nShowPageIndex) return;
    SFXMgr::S().Basic(BasicSound::Tap);
    // Set before the calls below, because RefreshData and the cell renderer read the page from
    // this member.
    m_nShowPageIndex = on;
    OnPageShown(on);
    RefreshData(true);
}

void BagDialog::CloseDialog() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    // Copied to a local so that the slide's completion callback can close the dialog by name
    // without touching this object.
    const UIDialogName name = dialogName();
    if (!isGame()) {
        UIMgr::S().CloseUIDialog(name);
        return;
    }
    if (engine::RectTransform* coins = m_rtContainerCoins.get()) {
        engine::Tweens::KillTarget(coins);
        engine::Tweens::AnchorPos(coins, {0, coins->rect().height * 3}, kSlideTime)->SetTarget(coins);
    }
    engine::RectTransform* panel = m_rtContainer.get();
    if (!panel) {
        UIMgr::S().CloseUIDialog(name);
        return;
    }
    // An opening slide may still be running; it is stopped first, or two tweens would move the
    // panel in opposite directions. The dialog is closed when the new slide ends.
    engine::Tweens::KillTarget(panel);
    engine::Tweens::AnchorPos(panel, {0, panel->rect().height * -1.2f}, kSlideTime)
        ->SetTarget(panel)
        ->OnComplete([name] { UIMgr::S().CloseUIDialog(name); });
}

void BagDialog::OnClickTest() {
    DataMgr::S().theme().GeneratorNewBagItem();
    if (Tessel::UGridListView* grid = m_uGridListView.get()) grid->ForceUpdateList();
}

// While the flag is on, CardFaceBranch still unlocks the card but leaves out the reveal.
void BagDialog::OnClickSkip() { m_skipBuyAni = !m_skipBuyAni; }

// ---- template (1080 x 1920 reference units)

namespace {

constexpr engine::Vector2 kPanelSize{1040, 1560};
constexpr engine::Vector2 kPageSize{960, 1160};
// Grid and card-face table share this size and position, so they replace each other in place. The
// page's lower edge lies at -80 - 580 = -660 from the panel centre, above the developer buttons,
// whose tops are at -680.
constexpr engine::Vector2 kPagePos{0, -80};

Tessel::UGridListView* BuildGrid(engine::RectTransform* panel, bool inGame) {
    auto* go = engine::GameObject::Create("Grid");
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetParent(panel, false);
    rt->set_sizeDelta(kPageSize);
    rt->set_anchoredPosition(kPagePos);
    go->AddComponent<engine::Image>()->set_color({1, 1, 1, 0});
    go->AddComponent<engine::ScrollRect>()->movementType = engine::ScrollRect::MovementType::Elastic;
    auto* grid = go->AddComponent<Tessel::UGridListView>();
    grid->layout = Tessel::Layout::Vertical;
    grid->spacing = {20, 20};
    grid->padding = {10, -10};
    grid->needMask = true;
    // One item template per page; the card-face page has none of its own in the grid.
    const std::string background = inGame ? "BackgroundItem" : "", effect = inGame ? "EffectItem" : "";
    // Entry 2 belongs to the card-face page and is a placeholder: without it the card-back and
    // win-animation templates would move down one index and no longer match their pages.
    grid->itemPrefab = {[background] { return BagBaseCell::BuildTemplate(background); },
                        [effect] { return BagBaseCell::BuildTemplate(effect); },
                        [] { return BagBaseCell::BuildTemplate(""); },
                        [] { return BagBaseCell::BuildTemplate(""); },
                        [] { return BagWinAnimationCell::BuildTemplate(); }};
    return grid;
}

}  // namespace

engine::GameObject* BagDialog::BuildTemplate(bool inGame) {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot(inGame ? "InGameBagDialog" : "BagDialog");
    engine::GameObject* go = root->gameObject();
    // The in-game component is handled through its base type, so the rest of the template fills
    // the same fields for both bags.
    BagDialog* dialog = inGame ? go->AddComponent<InGameBagDialog>() : go->AddComponent<BagDialog>();
    dialog->m_eBagType = inGame ? eBagType::GAME : eBagType::HOME;

    engine::RectTransform* maskRt = TemplateFill("CloseMask", root);
    dialog->m_buttonCloseMask = TemplateButton(maskRt, kDim);

    // The panel stands on the bottom edge; the in-game bag slides it up from below.
    engine::RectTransform* panel = TemplateRect("Container", root, kPanelSize, {0, 40});
    // Anchored and pivoted at the bottom centre, the panel's y is the gap under it. FitPanel and
    // the slides count on this.
    panel->SetAnchors({0.5f, 0}, {0.5f, 0});
    panel->set_pivot({0.5f, 0});
    auto* panelImage = panel->gameObject()->AddComponent<engine::Image>();
    panelImage->set_sprite(engine::Sprite::Load("art/ui/panel.png"));
    panelImage->set_type(engine::Image::Type::Sliced);
    dialog->m_rtContainer = panel;
    engine::RectTransform* header = TemplateRect("Header", panel, {kPanelSize.x - 40, 130}, {0, kPanelSize.y / 2 - 85});
    header->gameObject()->AddComponent<engine::Image>()->set_color({0.12f, 0.42f, 0.23f, 1});
    ThemeColor::Place(header->gameObject(), UITheme::ThemeType::Main);
    dialog->m_textTitle = TemplateLabel(TemplateFill("Title", header), Loc::Get("Backgrounds"), 56, engine::Color::white(), true);
    dialog->m_buttonClose = TemplateCloseButton(panel, {kPanelSize.x / 2 - 60, kPanelSize.y / 2 - 60});
    if (inGame && markGuideTarget) markGuideTarget(dialog->m_buttonClose->gameObject(), "CloseTheme");

    // The five page toggles in page order, each with its badge.
    auto* group = TemplateRect("Tabs", panel, {kPanelSize.x - 40, 120}, {0, kPanelSize.y / 2 - 230})
                      ->gameObject()
                      ->AddComponent<engine::ToggleGroup>();
    const char* terms[kPages] = {"Backgrounds", "Effect", "CardFace", "CardBack", "Animations"};
    // For five tabs this is (1040 - 40) / 5 = 200, which puts their centres at -400, -200, 0, 200
    // and 400; each tab is 190 wide, leaving a gap of 10.
    const float tabWidth = (kPanelSize.x - 40) / kPages;
    for (int i = 0; i < kPages; ++i) {
        engine::RectTransform* tab = TemplateRect("Tab" + std::to_string(i), group->transform(), {tabWidth - 10, 110},
                                                  {(static_cast<float>(i) - 2) * tabWidth, 0});
        auto* back = tab->gameObject()->AddComponent<engine::Image>();
        back->set_color(kTab);
        engine::RectTransform* onRt = TemplateFill("On", tab);
        auto* on = onRt->gameObject()->AddComponent<engine::Image>();
        on->set_color(kGreen);
        // The highlight covers the whole tab, so it must let taps through to the background image,
        // the toggle's target.
        on->raycastTarget = false;
        ThemeColor::Place(onRt->gameObject(), UITheme::ThemeType::MinorBtn);
        auto* toggle = tab->gameObject()->AddComponent<engine::Toggle>();
        toggle->targetGraphic = back;
        toggle->graphic = on;
        toggle->set_group(group);
        // Tabs start off without raising an event; Start switches on the one for the opening page.
        toggle->SetIsOnWithoutNotify(false);
        engine::RectTransform* label = TemplateFill("Label", tab);
        label->set_offsetMin({6, 0});
        label->set_offsetMax({-6, 0});
        TemplateLabel(label, Loc::Get(terms[i]), 30, kInk, true);
        engine::RectTransform* badge = TemplateRect("NewTag", tab, {56, 28}, {tabWidth / 2 - 40, 44});
        badge->gameObject()->AddComponent<engine::Image>()->set_sprite(engine::Sprite::Load("art/ui/entry_newtag.png"));
        // Toggle and badge are added in the same pass, so one index serves for tab, badge and
        // page.
        dialog->m_topToggles.emplace_back(toggle);
        dialog->m_topNewTagObjs.emplace_back(badge->gameObject());
        if (inGame && markGuideTarget && i < 2) markGuideTarget(tab->gameObject(), i == 0 ? "BackgroundTab" : "EffectTab");
    }

    dialog->m_uGridListView = BuildGrid(panel, inGame);
    dialog->m_uTableView = CardFaceTableView::BuildTemplate(panel, kPageSize, kPagePos);
    dialog->m_uTableView->gameObject()->SetActive(false);

    // Developer buttons (switch "Theme").
    dialog->m_testButton = TemplateCaptionButton("TestButton", panel, {220, 80}, {-380, -kPanelSize.y / 2 + 60}, kGrey, "+Item", 34);
    dialog->m_skipButton = TemplateCaptionButton("SkipButton", panel, {220, 80}, {-140, -kPanelSize.y / 2 + 60}, kGrey, "Skip", 34);
    dialog->m_testButton->gameObject()->SetActive(false);
    // A factory, not a finished object: each reveal makes a card of its own and destroys it at the
    // end.
    dialog->m_goCardFaceItem = [] { return CardGame::CardUI::BuildTemplate(); };
    dialog->m_skipButton->gameObject()->SetActive(false);

    // The coin bar hangs from the top edge.
    engine::RectTransform* coins = TemplateRect("ContainerCoins", root, {1080, 150}, {0, 0});
    // With anchor and pivot at the top centre, y = 0 rests the bar against the screen's edge and a
    // positive y moves it out of view, as the slides do.
    coins->SetAnchors({0.5f, 1}, {0.5f, 1});
    coins->set_pivot({0.5f, 1});
    CoinBar::Build(coins, {360, 96}, {0, -10});
    dialog->m_rtContainerCoins = coins;
    return go;
}
