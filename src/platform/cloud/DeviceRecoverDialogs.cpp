/*
 * Runs the two-step choice between the cloud save and the device's own. The choice dialog shows
 * level and coins of both sides, highlights the better one and stops game time; a pick opens the
 * confirmation with that side's numbers. Confirming closes the confirmation and calls back into
 * the choice, which restarts time, closes itself and reports the chosen side to its caller. The
 * BuildTemplate methods build both control trees in code and bind the parts that the other methods
 * fill.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/cloud/DeviceRecoverConfirmDialog.h"
#include "platform/cloud/DeviceRecoverSelectDialog.h"

namespace {
// A text that is not bound or no longer exists is skipped.
void SetText(const engine::Ref<engine::Text>& ref, int value) {
    if (engine::Text* t = ref.get()) t->set_text(std::to_string(value));
}

// Tints the Image on the button's own object; without a button or an Image nothing happens.
void SetColor(const engine::Ref<engine::Button>& ref, engine::Color color) {
    if (engine::Button* b = ref.get())
        if (auto* image = b->gameObject()->GetComponent<engine::Image>()) image->set_color(color);
}

// A global control's root: stretched over the system layer's canvas, inactive until opened.
engine::RectTransform* ControlRoot(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* root = go->AddComponent<engine::RectTransform>();
    root->SetAnchors({0, 0}, {1, 1});
    root->set_sizeDelta({0, 0});
    return root;
}

// "Level" and "Coins" over their values; the value texts come back.
void SummaryRows(engine::RectTransform* parent, float x, float y, engine::Ref<engine::Text>& rank,
                 engine::Ref<engine::Text>& coins) {
    using namespace PopupColors;
    // Each row is placed relative to y. With y = 160 the level label sits at 160, its value at 90,
    // the coins label at 0 and the coins value at -70.
    TemplateLabel(TemplateRect("RankLabel", parent, {360, 60}, {x, y}), Loc::Get("Level"), 36, kGrey, false);
    rank = TemplateLabel(TemplateRect("Rank", parent, {360, 90}, {x, y - 70}), "1", 64, kInk, true);
    TemplateLabel(TemplateRect("CoinsLabel", parent, {360, 60}, {x, y - 160}), Loc::Get("Coins"), 36, kGrey, false);
    coins = TemplateLabel(TemplateRect("Coins", parent, {360, 90}, {x, y - 230}), "0", 64, kInk, true);
}
}  // namespace

// ---- the choice

void DeviceRecoverSelectDialog::Show(const TaskBackup::DataSummary& cloudData, const TaskBackup::DataSummary& localData,
                                     CloseCallback closeCallback) {
    engine::GameObject* go = UIMgr::S().OpenGlobalControl(UIGlobalControlName::DeviceRecoverSelectDialog);
    auto* dialog = go ? go->GetComponent<DeviceRecoverSelectDialog>() : nullptr;
    // When the control cannot be opened, time keeps running and closeCallback is not called.
    if (!dialog) return;
    // Both summaries are kept because Choose hands one of them to the confirmation later.
    dialog->m_cloudData = cloudData;
    dialog->m_localData = localData;
    dialog->m_closeCallback = std::move(closeCallback);
    dialog->Present();
}

// Level decides and coins only break a tie: cloud 12 with 50 coins beats local 11 with 900. Equal
// level and coins give false, so the local side is highlighted.
bool DeviceRecoverSelectDialog::CloudIsBetter(const TaskBackup::DataSummary& cloud, const TaskBackup::DataSummary& local) {
    return cloud.rank > local.rank || (cloud.rank == local.rank && cloud.coins > local.coins);
}

// Both button colours are set on every showing, so a highlight from an earlier one cannot remain.
// The time scale of 0 set at the end lasts until Confirmed puts it back to 1.
void DeviceRecoverSelectDialog::Present() {
    SetText(m_textCloudCoins, m_cloudData.coins);
    SetText(m_textCloudRank, m_cloudData.rank);
    SetText(m_textLocalCoins, m_localData.coins);
    SetText(m_textLocalRank, m_localData.rank);
    const bool cloud = CloudIsBetter(m_cloudData, m_localData);
    SetColor(m_buttonCloudUse, cloud ? kHighlight : kPlain);
    SetColor(m_buttonLocalUse, cloud ? kPlain : kHighlight);
    engine::Time::set_timeScale(0);
}

// The listeners are added here and not in Show, which would add them again each time the same
// object is reopened.
void DeviceRecoverSelectDialog::Start() {
    if (engine::Button* b = m_buttonCloudUse.get()) b->onClick.Add(this, &DeviceRecoverSelectDialog::OnClickCloud);
    if (engine::Button* b = m_buttonLocalUse.get()) b->onClick.Add(this, &DeviceRecoverSelectDialog::OnClickLocal);
}

// The choice stays open under the confirmation. The callback holds a Ref instead of a bare
// pointer, because the dialog may be gone by the time the player confirms; the Ref then reads null
// and nothing happens.
void DeviceRecoverSelectDialog::Choose(bool bCloud) {
    engine::Ref<DeviceRecoverSelectDialog> self(this);
    DeviceRecoverConfirmDialog::Show(bCloud ? m_cloudData : m_localData, [self, bCloud] {
        if (DeviceRecoverSelectDialog* dialog = self.get()) dialog->Confirmed(bCloud);
    });
}

void DeviceRecoverSelectDialog::Confirmed(bool bCloud) {
    engine::Time::set_timeScale(1);
    UIMgr::S().CloseGlobalControl(UIGlobalControlName::DeviceRecoverSelectDialog, false);
    // The callback is moved out and the member emptied before the call, so a callback that shows
    // this dialog again can store a new one without it being wiped afterwards. The explicit
    // nullptr is needed because a moved-from std::function has no specified content.
    CloseCallback callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    if (callback) callback(bCloud);
}

engine::GameObject* DeviceRecoverSelectDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = ControlRoot("DeviceRecoverSelectDialog");
    auto* dialog = root->gameObject()->AddComponent<DeviceRecoverSelectDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {960, 900});
    TemplateLabel(TemplateRect("Title", panel, {860, 100}, {0, 370}), Loc::Get("Cloud Save"), 58, kInk, true);
    TemplateLabel(TemplateRect("Hint", panel, {860, 130}, {0, 260}), Loc::Get("CloudSaveChoiceHint"), 36, kInk, false);
    // Both sides share one layout, mirrored around the centre. Each is 420 wide at -230 or 230, so
    // they span -440 to -20 and 20 to 440, leaving a gap of 40 between them.
    for (bool cloud : {true, false}) {
        const float x = cloud ? -230.f : 230.f;
        engine::RectTransform* side = TemplateRect(cloud ? "Cloud" : "Local", panel, {420, 600}, {x, -110});
        side->gameObject()->AddComponent<engine::Image>()->set_color(kTab);
        TemplateLabel(TemplateRect("Name", side, {400, 70}, {0, 240}), Loc::Get(cloud ? "Cloud progress" : "This device"),
                      40, kInk, true);
        // The dialog's own fields are passed by reference, so SummaryRows binds the texts that
        // Present fills later.
        SummaryRows(side, 0, 160, cloud ? dialog->m_textCloudRank : dialog->m_textLocalRank,
                    cloud ? dialog->m_textCloudCoins : dialog->m_textLocalCoins);
        // Both buttons start plain; Present picks the highlighted one once the numbers are known.
        engine::Button* use = TemplateCaptionButton("ButtonUse", side, {340, 120}, {0, -220}, kPlain, Loc::Get("Use"), 48);
        (cloud ? dialog->m_buttonCloudUse : dialog->m_buttonLocalUse) = use;
    }
    return root->gameObject();
}

// ---- the confirmation

void DeviceRecoverConfirmDialog::Show(const TaskBackup::DataSummary& data, CloseCallback closeCallback) {
    // The time scale is left alone here, since the choice dialog has already stopped time.
    engine::GameObject* go = UIMgr::S().OpenGlobalControl(UIGlobalControlName::DeviceRecoverConfirmDialog);
    auto* dialog = go ? go->GetComponent<DeviceRecoverConfirmDialog>() : nullptr;
    if (!dialog) return;
    dialog->m_data = data;
    dialog->m_closeCallback = std::move(closeCallback);
    SetText(dialog->m_textCoins, data.coins);
    SetText(dialog->m_textRank, data.rank);
}

void DeviceRecoverConfirmDialog::Start() {
    if (engine::Button* b = m_buttonConfirm.get()) b->onClick.Add(this, &DeviceRecoverConfirmDialog::OnClickConfirm);
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &DeviceRecoverConfirmDialog::OnClickClose);
}

// The callback is taken into a local first, so it does not depend on the dialog once the control
// is closed. It runs last, when the confirmation has already been told to close.
void DeviceRecoverConfirmDialog::OnClickConfirm() {
    CloseCallback callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    UIMgr::S().CloseGlobalControl(UIGlobalControlName::DeviceRecoverConfirmDialog, false);
    if (callback) callback();
}

// Dropping the callback uncalled leaves the choice open with time still stopped, so the player can
// pick again.
void DeviceRecoverConfirmDialog::OnClickClose() {
    m_closeCallback = nullptr;
    UIMgr::S().CloseGlobalControl(UIGlobalControlName::DeviceRecoverConfirmDialog, false);
}

engine::GameObject* DeviceRecoverConfirmDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = ControlRoot("DeviceRecoverConfirmDialog");
    auto* dialog = root->gameObject()->AddComponent<DeviceRecoverConfirmDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {820, 760});
    TemplateLabel(TemplateRect("Title", panel, {700, 100}, {0, 300}), Loc::Get("Cloud Save"), 58, kInk, true);
    TemplateLabel(TemplateRect("Hint", panel, {720, 110}, {0, 200}), Loc::Get("CloudSaveConfirmHint"), 36, kInk, false);
    // From y = 110 the rows fall at 110, 40, -50 and -120. The last one ends at -165, which clears
    // the top of the confirm button at -205.
    SummaryRows(panel, 0, 110, dialog->m_textRank, dialog->m_textCoins);
    dialog->m_buttonConfirm = TemplateCaptionButton("ButtonConfirm", panel, {420, 130}, {0, -270}, kGreen, Loc::Get("Confirm"), 48);
    dialog->m_buttonClose = TemplateCloseButton(panel, {360, 330});
    return root->gameObject();
}
