/*
 * The menu over the table, with one panel for portrait and another for landscape that share their
 * click handlers. BuildTemplate makes both, along with the entry rows, the floating buttons and a
 * top bar; Start shows the panel that fits the orientation and slides it in. Show opens the dialog
 * and leaves it two callbacks, which the new-deal and restart buttons run after closing it.
 * Features add their own entries through a static list of builders, which must be filled before
 * the template is built.
 */
#include "shell/HomeDialog.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupPanelFit.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/adbuttons/ButtonSpin.h"
#include "rewards/adbuttons/ButtonWatchVideo.h"
#include "shell/GameMgr.h"
#include "shell/HomeMainButtons.h"
#include "shell/TopBar.h"

// A function-local static is constructed on the first call, so a builder can be registered even
// from another file's static initialiser.
std::vector<std::pair<int, HomeDialog::EntryButtonBuilder>>& HomeDialog::EntryBuilders() {
    static std::vector<std::pair<int, EntryButtonBuilder>> builders;
    return builders;
}

// A row of entry buttons, filled by the features' builders.
engine::RectTransform* HomeDialog::EntryRow(const char* name, engine::Transform* parent, engine::Vector2 size,
                                            engine::Vector2 pos, int rowIndex) {
    engine::RectTransform* entries = TemplateRect(name, parent, size, pos);
    auto* row = entries->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 30;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    // Builders run in the order they were registered. The template makes a portrait and a
    // landscape row for each index, so the same builder runs twice per template and has to create
    // a separate button each time.
    for (const auto& [index, builder] : EntryBuilders())
        if (index == rowIndex) builder(entries);
    return entries;
}

// An empty builder or a row outside 0 to kEntryRows - 1 is dropped silently. A builder added after
// BuildTemplate has run does not reach the rows already built.
void HomeDialog::AddEntryButtonBuilder(EntryButtonBuilder builder, int row) {
    if (builder && row >= 0 && row < kEntryRows) EntryBuilders().emplace_back(row, std::move(builder));
}

// The callbacks are handed over after the dialog has opened, which is early enough because they
// are read only on a click. If no dialog comes back, both are discarded.
void HomeDialog::Show(std::function<void()> newDealCallback, std::function<void()> restartCallback) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::HomeDialog, {}, {});
    if (HomeDialog* dialog = go ? go->GetComponent<HomeDialog>() : nullptr) {
        dialog->m_newDealCallback = std::move(newDealCallback);
        dialog->m_restartCallback = std::move(restartCallback);
    }
}

void HomeDialog::Close() {
    SFXMgr::S().Basic(BasicSound::Tap);
    UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
}

// The flag is static, so it reaches beyond this dialog. Tying it to enable and disable brings it
// back however the menu goes away, not only through Close.
void HomeDialog::OnEnable() { TopBar::bShow = false; }
void HomeDialog::OnDisable() { TopBar::bShow = true; }

void HomeDialog::Start() {
    if (auto* b = m_buttonNewGame.get()) b->onClick.Add(this, &HomeDialog::OnNewDealClick);
    if (auto* b = m_buttonRestart.get()) b->onClick.Add(this, &HomeDialog::OnRestartClick);
    if (auto* b = m_buttonClose.get()) b->onClick.Add([] { Close(); });
    // The mask lies behind the panels, so a tap beside them closes the menu.
    if (auto* b = m_buttonMask.get()) b->onClick.Add([] { Close(); });
    if (auto* b = m_buttonNewGameLanscape.get()) b->onClick.Add(this, &HomeDialog::OnNewDealClick);
    if (auto* b = m_buttonRestartLanscape.get()) b->onClick.Add(this, &HomeDialog::OnRestartClick);
    if (auto* b = m_buttonCloseLanscape.get()) b->onClick.Add([] { Close(); });

    // The panel of the other orientation stays out of sight.
    const bool portrait = !AdaptMgr::S() || AdaptMgr::S()->isPortrait();
    if (engine::RectTransform* rt = m_rtMainButton.get()) {
        rt->gameObject()->SetActive(portrait);
        // The panel's pivot is its foot, so starting one height down, at -960 for a height of 960,
        // puts its top edge on the root's foot; the slide to 0 then brings it fully into view.
        rt->set_anchoredPosition({0, -rt->sizeDelta().y});
        engine::Tweens::AnchorPosY(rt, 0, kSlideSeconds)->SetTarget(rt);
    }
    if (engine::RectTransform* rt = m_rtMainButtonLanscape.get()) {
        rt->gameObject()->SetActive(!portrait);
        // The distance is measured by the portrait panel's width, which can be read even though
        // that panel is inactive. With 1080 the column starts 1404 units to the right, far more
        // than its own 560, so it begins fully outside the edge.
        const float width = m_rtMainButton ? m_rtMainButton->sizeDelta().x : 0;
        rt->set_anchoredPosition({1.3f * width, 0});
        engine::Tweens::AnchorPosX(rt, 0, kSlideSeconds)->SetTarget(rt);
    }
    if (engine::RectTransform* slot = m_rtTopBarSlot.get()) {
        // In landscape the slot's right edge is pulled in by the column's width, 560 as built; in
        // portrait the slot covers the full width.
        const float side = !portrait && m_rtMainButtonLanscape ? m_rtMainButtonLanscape->sizeDelta().x : 0;
        slot->set_offsetMin({0, 0});
        slot->set_offsetMax({-side, 0});
    }
    // In landscape the panel is a column on the right: the floating buttons sit low in the free
    // part beside it, inside the shorter window.
    if (engine::RectTransform* slot = m_goVideoSpinBtnContainer.get())
        slot->set_anchoredPosition(portrait ? kFloatingSlotPortrait : kFloatingSlotLandscape);
    // The skin is two crossed bars forming a plus; a turn of 45 degrees makes it the usual closing
    // cross.
    if (engine::RectTransform* rt = m_rtCloseBtnSkinLanscape.get())
        engine::Tweens::Rotate(rt, {0, 0, 45}, kCloseTurnSeconds)->SetTarget(rt);
    // The buttons start at zero size, and PopIn has to scale them back up: one left out of that
    // loop would stay invisible.
    for (auto& item : m_goAnimations)
        if (engine::GameObject* go = item.get()) go->transform()->set_localScale({0, 0, 0});
    StartCoroutine(PopIn());
    // Settles the floating buttons' place now instead of waiting for the first Update.
    CheckVideoSpin();
}

// Staggers the buttons: the delay grows by kPopDelay for each visible one, so the three portrait
// buttons follow at one, two and three steps. In landscape the listed buttons sit in the inactive
// panel, so they add no delay and are simply scaled to full size.
engine::Routine HomeDialog::PopIn() {
    co_await engine::NextFrame{};
    float delay = 0;
    for (auto& item : m_goAnimations) {
        engine::GameObject* go = item.get();
        if (!go) continue;
        if (go->activeInHierarchy()) delay += kPopDelay;
        engine::Tweens::Scale(go->transform(), 1.0f, kPopSeconds)->SetDelay(delay)->SetTarget(go->transform());
    }
}

void HomeDialog::Update() { CheckVideoSpin(); }

// Moves the group of floating buttons between its visible slot and an inactive parking place.
// Testing the current parent makes the work happen only on a change, although this runs every
// frame. anyShows is read once, so at most one of the two moves happens per call.
void HomeDialog::CheckVideoSpin() {
    engine::RectTransform* group = m_goVideoSpinBtnContainer2.get();
    engine::RectTransform* container = m_goVideoSpinBtnContainer.get();
    engine::RectTransform* backup = m_goVideoSpinBtnContainerBackup.get();
    if (!group || !container || !backup) return;
    // One visible button is enough to keep the whole group in its slot.
    const bool anyShows = (m_buttonSpin && m_buttonSpin->isShow) || (m_buttonVideo && m_buttonVideo->isShow);
    if (group->parent() == container && !anyShows) {
        group->SetParent(backup, false);
        container->gameObject()->SetActive(false);
    }
    if (group->parent() == backup && anyShows) {
        group->SetParent(container, false);
        container->gameObject()->SetActive(true);
    }
}

// The callback is copied before Close, because closing may destroy this dialog and its members
// with it. The flag is raised first so that it is already set when the callback starts the deal.
void HomeDialog::OnNewDealClick() {
    if (GameMgr* mgr = GameMgr::S()) mgr->m_isNewGameOrRestart = true;
    std::function<void()> callback = m_newDealCallback;
    Close();
    if (callback) callback();
}

// Same order as for a new deal, for the same reasons.
void HomeDialog::OnRestartClick() {
    if (GameMgr* mgr = GameMgr::S()) mgr->m_isNewGameOrRestart = true;
    std::function<void()> callback = m_restartCallback;
    Close();
    if (callback) callback();
}

// Start relies on the anchors and pivots set here: its slides end at 0, which is the resting place
// only while the portrait panel hangs on the bottom edge and the column on the right one.
engine::GameObject* HomeDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("HomeDialog");
    // The panels stand on the banner: the portrait one rises from the root's foot, the landscape
    // column shrinks to the height left.
    KeepClearOfBanner(root);
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<HomeDialog>();

    engine::RectTransform* mask = TemplateFill("Mask", root);
    dialog->m_buttonMask = TemplateButton(mask, kDim);

    // Portrait: a panel rising from the bottom edge.
    engine::RectTransform* panel = TemplateRect("MainButton", root, {1080, 960}, {0, 0});
    // Anchor and pivot both sit at the bottom centre, so y = 0 means standing on the root's foot.
    panel->SetAnchors({0.5f, 0}, {0.5f, 0});
    panel->set_pivot({0.5f, 0});
    // Takes taps, so a tap on the panel does not close the menu; as a background it keeps its look
    // under the pointer.
    TemplateButton(panel, kPanel)->transition = engine::Selectable::Transition::None;
    dialog->m_rtMainButton = panel;
    engine::RectTransform* status = TemplateRect("StatusBar", panel, {1080, 80}, {0, 430});
    dialog->m_rtStatusBar = status;
    TemplateLabel(status, Loc::Get("Menu"), 48, kInk, true);

    dialog->m_rtEntryButtons = EntryRow(kEntryButtonsName, panel, {1000, 180}, {0, 290}, 0);
    dialog->m_rtMoreEntryButtons = EntryRow(kMoreEntryButtonsName, panel, {1000, 160}, {0, 110}, 1);

    // The two buttons' centres are 480 apart and each is 440 wide, which leaves a gap of 40
    // between them.
    dialog->m_buttonNewGame = TemplateCaptionButton("ButtonNewGame", panel, {440, 140}, {-240, -100}, kGreen, Loc::Get("New Game"), 50);
    dialog->m_buttonRestart = TemplateCaptionButton("ButtonRestart", panel, {440, 140}, {240, -100}, {0.20f, 0.45f, 0.75f, 1}, Loc::Get("Restart"), 50);
    dialog->m_buttonClose = TemplateCaptionButton("ButtonClose", panel, {440, 120}, {0, -320}, kGrey, Loc::Get("Close"), 46);
    // The order of this list is the order in which the buttons pop in.
    dialog->m_goAnimations = {dialog->m_buttonNewGame->gameObject(), dialog->m_buttonRestart->gameObject(),
                              dialog->m_buttonClose->gameObject()};

    // The floating buttons' slots, parked while neither shows; above the panel, clear of its rows.
    engine::RectTransform* spinSlot = TemplateRect(kFloatingSlotName, root, {420, 220}, kFloatingSlotPortrait);
    // Anchored to the bottom centre like the portrait panel, so both floating slot positions that
    // Start chooses between are measured from there.
    spinSlot->SetAnchors({0.5f, 0}, {0.5f, 0});
    dialog->m_goVideoSpinBtnContainer = spinSlot;
    engine::RectTransform* spinBackup = TemplateRect("VideoSpinBtnContainerBackup", root, {420, 220}, {0, 0});
    // Inactive for good: whatever is parked under it disappears without its own state being
    // touched.
    spinBackup->gameObject()->SetActive(false);
    dialog->m_goVideoSpinBtnContainerBackup = spinBackup;
    // The group starts in the visible slot; the check in Start parks it if neither button shows.
    engine::RectTransform* spinGroup = TemplateRect("VideoSpinBtnContainer2", spinSlot, {420, 220}, {0, 0});
    auto* spinRow = spinGroup->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    spinRow->spacing = 20;
    spinRow->childAlignment = engine::TextAnchor::MiddleCenter;
    spinRow->childForceExpandWidth = false;
    dialog->m_goVideoSpinBtnContainer2 = spinGroup;
    engine::GameObject* spin = ButtonSpin::BuildTemplate(ButtonSpin::Position::Game);
    spin->transform()->SetParent(spinGroup, false);
    spin->SetActive(true);
    dialog->m_buttonSpin = spin->GetComponent<ButtonSpin>();
    engine::GameObject* video = ButtonWatchVideo::BuildTemplate(ButtonWatchVideo::Position::Game);
    video->transform()->SetParent(spinGroup, false);
    video->SetActive(true);
    dialog->m_buttonVideo = video->GetComponent<ButtonWatchVideo>();

    // Landscape: a column sliding in from the right edge.
    engine::RectTransform* side = TemplateRect("MainButtonLanscape", root, {560, 1080}, {0, 0});
    side->SetAnchors({1, 0.5f}, {1, 0.5f});
    side->set_pivot({1, 0.5f});
    TemplateButton(side, kPanel)->transition = engine::Selectable::Transition::None;
    side->gameObject()->AddComponent<PopupPanelFit>()->margin = 0;
    dialog->m_rtMainButtonLanscape = side;
    engine::Button* newL = TemplateCaptionButton("ButtonNewGame", side, {440, 140}, {0, 60}, kGreen, Loc::Get("New Game"), 50);
    engine::Button* restartL = TemplateCaptionButton("ButtonRestart", side, {440, 140}, {0, -110}, {0.20f, 0.45f, 0.75f, 1}, Loc::Get("Restart"), 50);
    engine::RectTransform* closeL = TemplateRect("ButtonCloseLanscape", side, {120, 120}, {0, -300});
    engine::Button* closeButton = TemplateButton(closeL, kGrey);
    engine::RectTransform* skin = TemplateRect("Skin", closeL, {70, 12}, {0, 0});
    auto* bar = skin->gameObject()->AddComponent<engine::Image>();
    // Both bars ignore taps, so a tap on the cross reaches the button beneath it.
    bar->raycastTarget = false;
    engine::RectTransform* bar2 = TemplateRect("Cross", skin, {12, 70}, {0, 0});
    bar2->gameObject()->AddComponent<engine::Image>()->raycastTarget = false;
    dialog->m_rtCloseBtnSkinLanscape = skin;
    // The rows keep the portrait width; their buttons take less than the column.
    dialog->m_rtEntryButtonsLanscape = EntryRow(kEntryButtonsLandscapeName, side, {1000, 180}, {0, 400}, 0);
    dialog->m_rtMoreEntryButtonsLanscape = EntryRow(kMoreEntryButtonsLandscapeName, side, {1000, 160}, {0, 250}, 1);
    // Both panels answer the same way.
    dialog->m_buttonNewGameLanscape = newL;
    dialog->m_buttonRestartLanscape = restartL;
    dialog->m_buttonCloseLanscape = closeButton;

    // The menu's own top bar: coins collected from its entries fly into it while the game page's
    // bar stays hidden. In landscape it ends where the side column begins.
    engine::RectTransform* barSlot = TemplateRect(kTopBarSlotName, root, {0, 0}, {0, 0});
    // Stretched over the whole root; Start trims the right side once the orientation is known.
    barSlot->SetAnchors({0, 0}, {1, 1});
    dialog->m_rtTopBarSlot = barSlot;
    engine::GameObject* topBar = TopBar::BuildTemplate(true);
    topBar->transform()->SetParent(barSlot, false);
    topBar->SetActive(true);

    go->AddComponent<HomeMainButtons>();
    return go;
}
