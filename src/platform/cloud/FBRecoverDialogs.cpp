/*
 * Runs the social save's two dialogs: the first logs in and picks a direction, the second shows
 * both summaries and carries the choice out. A login starts a download straight away, and its
 * result is kept in flags that decide whether a button press acts at once, waits or asks again.
 * Confirming hands the transfer or the restore to TaskBackup, and the outcome returns to the first
 * dialog through a close callback. Answers may arrive after a dialog has gone, so callbacks hold a
 * Ref and test it before touching the dialog.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "foundation/ui/LoadingIndicator.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/cloud/FBRecoverConfirmDialog.h"
#include "platform/cloud/FBRecoverSelectDialog.h"
#include "platform/cloud/TaskBackup.h"

namespace {
constexpr const char* kRestartScene = "preloading";

// Takes a localisation term and looks it up here; DisplayErrorMessage below takes finished text
// instead.
void Warn(const char* term) { CommonAlertDialog::ShowWarning(Loc::Get(term), nullptr); }

// A reference that yields no button is skipped, so a template without this part does no harm.
void Shown(const engine::Ref<engine::Button>& ref, bool shown) {
    if (engine::Button* b = ref.get()) b->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.get()) t->set_text(text);
}
}  // namespace

// ---- the social save dialog

void FBRecoverSelectDialog::Show() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().OpenUIDialog(UIDialogName::FBRecoverSelectDialog);
}

void FBRecoverSelectDialog::DisplayErrorMessage(const std::string& text) { CommonAlertDialog::ShowWarning(text, nullptr); }

// Wires the buttons, then picks the view from the login state. An already logged in player gets
// the download without a click, so the result may be there before a button is pressed.
void FBRecoverSelectDialog::Start() {
    if (engine::Button* b = m_buttonFBLogin.get()) b->onClick.Add(this, &FBRecoverSelectDialog::OnClickLogin);
    if (engine::Button* b = m_buttonUpload.get()) b->onClick.Add(this, &FBRecoverSelectDialog::OnClickUpload);
    if (engine::Button* b = m_buttonDownload.get()) b->onClick.Add(this, &FBRecoverSelectDialog::OnClickDownload);
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &FBRecoverSelectDialog::OnClickClose);
    TaskBackup* task = TaskBackup::S();
    const bool loggedIn = task && task->GetFBIsLogin();
    ShowLoggedIn(loggedIn);
    if (loggedIn) Download();
}

// Empties the task's login and download callbacks, so a late answer reports to nobody.
// CancelFBDownload also drops the document the task holds, which means a reopened dialog has to
// download again.
void FBRecoverSelectDialog::OnDestroy() {
    if (TaskBackup* task = TaskBackup::S()) {
        task->CancelFBLogin();
        task->CancelFBDownload();
    }
}

// The login button and the two transfer buttons are alternatives: one group is hidden whenever the
// other is shown.
void FBRecoverSelectDialog::ShowLoggedIn(bool loggedIn) {
    Shown(m_buttonFBLogin, !loggedIn);
    Shown(m_buttonUpload, loggedIn);
    Shown(m_buttonDownload, loggedIn);
}

void FBRecoverSelectDialog::Download() {
    // Set before the request, because OnDownloaded clears it and runs at once when there is no
    // task.
    m_isDownloading = true;
    TaskBackup* task = TaskBackup::S();
    if (!task) {
        OnDownloaded(false);
        return;
    }
    engine::Ref<FBRecoverSelectDialog> self(this);
    task->FBDownload([self](bool succeeded) {
        if (FBRecoverSelectDialog* dialog = self.get()) dialog->OnDownloaded(succeeded);
    });
}

// Settles the flags a press depends on, then performs the press that waited for this answer, if
// there was one. The indicator goes first, so it does not stay over the dialog or warning that
// follows.
void FBRecoverSelectDialog::OnDownloaded(bool succeeded) {
    m_isDownloading = false;
    LoadingIndicator::Dismiss();
    if (succeeded) {
        m_dataIsReady = true;
        TaskBackup* task = TaskBackup::S();
        // Ready and valid differ: a successful answer without a usable save leaves ready true and
        // valid false, so an upload can go on while a download ends in a warning.
        m_dataIsValid = task && task->GetFBCloudData().has_value();
        if (m_isForceDownload) {
            if (m_forceClickIndex == 1)
                GoToDownload();
            else
                GoToUpload();
        }
    } else {
        m_dataIsReady = false;
        m_dataIsValid = false;
        // A failed automatic download stays silent, since the player asked for nothing yet; the
        // next press finds the data not ready and tries again.
        if (m_isForceDownload) Warn("FBGetCloudDataError");
    }
}

void FBRecoverSelectDialog::OnClickLogin() {
    TaskBackup* task = TaskBackup::S();
    if (!task) {
        Warn("FBLoginError");
        return;
    }
    engine::Ref<FBRecoverSelectDialog> self(this);
    task->FbLogin([self](bool succeeded) {
        FBRecoverSelectDialog* dialog = self.get();
        if (!dialog) return;
        if (!succeeded) {
            Warn("FBLoginError");
            return;
        }
        // The buttons change before the download starts, so a press during it is possible and is
        // queued by Press.
        dialog->ShowLoggedIn(true);
        dialog->Download();
    });
}

// Three cases: a running download remembers the button and waits, a finished one acts immediately,
// and a failed one starts over with the button remembered. For example, index 1 pressed while
// downloading ends in GoToDownload once the answer succeeds.
void FBRecoverSelectDialog::Press(int index) {
    if (m_isDownloading) {
        m_isForceDownload = true;
        m_forceClickIndex = index;
        LoadingIndicator::Show(Loc::Get("Loading"));
    } else if (m_dataIsReady) {
        if (index == 1)
            GoToDownload();
        else
            GoToUpload();
    } else {
        // The flag, the index and the indicator must all be in place before Download, which can
        // answer within the call; OnDownloaded reads the first two and dismisses the third.
        m_isForceDownload = true;
        m_forceClickIndex = index;
        LoadingIndicator::Show(Loc::Get("Loading"));
        Download();
    }
}

// For an upload the confirmation reports true only after the transfer succeeded, so a failure or a
// cancel leaves this dialog open.
void FBRecoverSelectDialog::GoToUpload() {
    engine::Ref<FBRecoverSelectDialog> self(this);
    FBRecoverConfirmDialog::Show(true, [self](bool confirmed) {
        if (confirmed && self.get()) UIMgr::S().CloseUIDialog(UIDialogName::FBRecoverSelectDialog);
    });
}

void FBRecoverSelectDialog::GoToDownload() {
    if (!m_dataIsValid) {
        Warn("FBCloudDataIsNull");
        return;
    }
    engine::Ref<FBRecoverSelectDialog> self(this);
    // By the time true arrives, FBRecover has already run and the confirmation is closed. What
    // remains is to drop the downloaded document, close this dialog and load the restart scene.
    FBRecoverConfirmDialog::Show(false, [self](bool confirmed) {
        if (!confirmed || !self.get()) return;
        if (TaskBackup* task = TaskBackup::S()) task->CancelFBDownload();
        UIMgr::S().CloseUIDialog(UIDialogName::FBRecoverSelectDialog);
        engine::SceneManager::LoadScene(kRestartScene);
    });
}

void FBRecoverSelectDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::FBRecoverSelectDialog);
}

engine::GameObject* FBRecoverSelectDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("FBRecoverSelectDialog");
    auto* dialog = root->gameObject()->AddComponent<FBRecoverSelectDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {900, 760});
    TemplateLabel(TemplateRect("Title", panel, {760, 100}, {0, 290}), Loc::Get("Cloud Save"), 58, kInk, true);
    TemplateLabel(TemplateRect("Hint", panel, {780, 160}, {0, 150}), Loc::Get("FBSelectHint"), 38, kInk, false);
    const engine::Color blue{0.23f, 0.35f, 0.60f, 1};
    // This button and the upload button sit only 40 units apart vertically, at -80 and -40, while
    // both are at least 130 high. They overlap, so ShowLoggedIn must keep them from being visible
    // together.
    dialog->m_buttonFBLogin = TemplateCaptionButton("ButtonFBLogin", panel, {560, 140}, {0, -80}, blue, Loc::Get("Log in"), 50);
    dialog->m_buttonUpload =
        TemplateCaptionButton("ButtonUpload", panel, {620, 130}, {0, -40}, kGreen, Loc::Get("Upload to Cloud"), 46);
    dialog->m_buttonDownload =
        TemplateCaptionButton("ButtonDownload", panel, {620, 130}, {0, -200}, blue, Loc::Get("Download from Cloud"), 46);
    dialog->m_buttonClose = TemplateCloseButton(panel, {390, 320});
    return root->gameObject();
}

// ---- the confirmation

void FBRecoverConfirmDialog::Show(bool bUpload, CloseCallback closeCallback) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::FBRecoverConfirmDialog);
    auto* dialog = go ? go->GetComponent<FBRecoverConfirmDialog>() : nullptr;
    // Without a dialog the callback is dropped uncalled, so the caller hears neither yes nor no.
    if (!dialog) return;
    // Start reads m_bUpload for the title and the hint, so it has to be set before Start runs.
    dialog->m_bUpload = bUpload;
    dialog->m_closeCallback = std::move(closeCallback);
}

void FBRecoverConfirmDialog::Start() {
    TaskBackup* task = TaskBackup::S();
    m_cloudData = task ? task->GetFBCloudData() : std::nullopt;
    m_localData = TaskBackup::GetLocalData();
    SetText(m_textTitle, Loc::Get(m_bUpload ? "Upload to Cloud" : "Download from Cloud"));
    SetText(m_textDescription, Loc::Get(m_bUpload ? "FBUploadConfirmHint" : "FBDownloadConfirmHint"));
    // With no usable cloud save, rank 1 and 0 coins are shown; the summary lists rank first, then
    // coins.
    const TaskBackup::DataSummary cloud = m_cloudData.value_or(TaskBackup::DataSummary{1, 0});
    SetText(m_textCloudCoins, std::to_string(cloud.coins));
    SetText(m_textCloudRank, std::to_string(cloud.rank));
    SetText(m_textLocalCoins, std::to_string(m_localData.coins));
    SetText(m_textLocalRank, std::to_string(m_localData.rank));
    if (engine::Button* b = m_buttonConfirm.get()) b->onClick.Add(this, &FBRecoverConfirmDialog::OnClickConfirm);
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &FBRecoverConfirmDialog::OnClickClose);
}

// An upload answers later, so the dialog stays open until OnUploaded. A restore completes inside
// FBRecover, and the dialog closes right after it.
void FBRecoverConfirmDialog::OnClickConfirm() {
    SFXMgr::S().Basic(BasicSound::Tap);
    TaskBackup* task = TaskBackup::S();
    if (m_bUpload) {
        LoadingIndicator::Show(Loc::Get("Uploading"));
        engine::Ref<FBRecoverConfirmDialog> self(this);
        if (!task) {
            // Goes through the normal failure path, which also takes down the indicator shown just
            // above.
            OnUploaded(false);
            return;
        }
        task->FBUpload([self](bool succeeded) {
            if (FBRecoverConfirmDialog* dialog = self.get()) dialog->OnUploaded(succeeded);
        });
        return;
    }
    if (task) task->FBRecover();
    CloseAndCallBack(true);
}

// A failure returns early with the dialog open and m_closeCallback untouched, so the player can
// press confirm again.
void FBRecoverConfirmDialog::OnUploaded(bool succeeded) {
    LoadingIndicator::Dismiss();
    if (!succeeded) {
        Warn("FBUploadDataError");
        return;
    }
    CommonAlertDialog::Show("Congratulations", Loc::Get("FBUploadDataSucceed"), "", nullptr, false);
    // Moved to a local and cleared before the call, so the callback can run once at most.
    CloseCallback callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    if (callback) callback(true);
    // Besides the upload callback, this clears the cloud document kept from the earlier download.
    if (TaskBackup* task = TaskBackup::S()) task->CancelFBUpload();
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::FBRecoverConfirmDialog);
}

void FBRecoverConfirmDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    CloseAndCallBack(false);
}

// Closes this dialog before calling back, so the callback may load a scene or close the other
// dialog. The callback sits in a local because the member belongs to the dialog being closed.
void FBRecoverConfirmDialog::CloseAndCallBack(bool confirmed) {
    CloseCallback callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    UIMgr::S().CloseUIDialog(UIDialogName::FBRecoverConfirmDialog);
    if (callback) callback(confirmed);
}

engine::GameObject* FBRecoverConfirmDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("FBRecoverConfirmDialog");
    auto* dialog = root->gameObject()->AddComponent<FBRecoverConfirmDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {960, 900});
    dialog->m_textTitle = TemplateLabel(TemplateRect("Title", panel, {860, 100}, {0, 370}), "", 58, kInk, true);
    dialog->m_textDescription = TemplateLabel(TemplateRect("Description", panel, {860, 130}, {0, 260}), "", 36, kInk, false);
    // Both columns share one layout and differ in their texts, their position and the members they
    // fill. Centres at -230 and 230 are 460 apart; with a width of 420 that leaves a gap of 40.
    // The "1" and "0" are placeholders that Start overwrites.
    for (bool cloud : {true, false}) {
        const float x = cloud ? -230.f : 230.f;
        engine::RectTransform* side = TemplateRect(cloud ? "Cloud" : "Local", panel, {420, 440}, {x, -20});
        side->gameObject()->AddComponent<engine::Image>()->set_color(kTab);
        TemplateLabel(TemplateRect("Name", side, {400, 70}, {0, 170}), Loc::Get(cloud ? "Cloud progress" : "This device"), 40,
                      kInk, true);
        TemplateLabel(TemplateRect("RankLabel", side, {360, 60}, {0, 90}), Loc::Get("Level"), 36, kGrey, false);
        (cloud ? dialog->m_textCloudRank : dialog->m_textLocalRank) =
            TemplateLabel(TemplateRect("Rank", side, {360, 90}, {0, 20}), "1", 64, kInk, true);
        TemplateLabel(TemplateRect("CoinsLabel", side, {360, 60}, {0, -70}), Loc::Get("Coins"), 36, kGrey, false);
        (cloud ? dialog->m_textCloudCoins : dialog->m_textLocalCoins) =
            TemplateLabel(TemplateRect("Coins", side, {360, 90}, {0, -140}), "0", 64, kInk, true);
    }
    dialog->m_buttonConfirm = TemplateCaptionButton("ButtonConfirm", panel, {420, 130}, {0, -340}, kGreen, Loc::Get("Confirm"), 48);
    dialog->m_buttonClose = TemplateCloseButton(panel, {440, 410});
    return root->gameObject();
}
