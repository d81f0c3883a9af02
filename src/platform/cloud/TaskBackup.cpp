/*
 * Keeps two cloud copies of the player's preferences, one under the device's attribution id and
 * one under the social account, and restores either. At start the device save is fetched and, if
 * usable, offered against the local state; device uploads wait until that choice is settled.
 * Social transfers run through SocialStep, which is entered again after each login or
 * authorisation answer. Handlers subscribe just before a request and unsubscribe on its answer,
 * while m_isDeviceUpload and m_isUpload remember which direction to resume.
 */
#include "platform/cloud/TaskBackup.h"

#include <cstdint>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/Timer.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/PnJni.h"
#include "platform/attribution/SDKAdjust.h"
#include "platform/cloud/DeviceRecoverSelectDialog.h"

namespace {
constexpr const char* kRestartScene = "preloading";

// a.b.c as a * 10000 + b * 100 + c, none when there are not three parts, a part is not a 32-bit
// number or the sum leaves the int range: the framework's own reading gives 0 there, which passes as older.
std::optional<int> VersionNumber(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the end so the last part is closed too. "1.4.12" gives 1, 4 and 12, hence
    // 10412; "1.4" gives two parts and no number.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '.') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    if (parts.size() != 3) return std::nullopt;
    int32_t a = 0, b = 0, c = 0;
    if (!IntParse::TryParse(parts[0], a) || !IntParse::TryParse(parts[1], b) || !IntParse::TryParse(parts[2], c))
        return std::nullopt;
    // Summed in 64 bits so the range test sees the true value: 214749.0.0 gives 2147490000, above
    // the 32-bit limit of 2147483647, and is refused.
    const int64_t sum = int64_t{a} * 10000 + int64_t{b} * 100 + int64_t{c};
    if (sum < INT32_MIN || sum > INT32_MAX) return std::nullopt;
    return static_cast<int>(sum);
}

bool Setting(const char* key) { return TasksMgr::GetTaskSettingBool(TaskID::Backup, key, false, false); }
}  // namespace

TaskBackup::TaskBackup() {
    taskId = TaskID::Backup;
    taskName = "Backup";
    taskMinLevel = 1;
    taskAppLaunchPriority = TaskAppLaunchPriority::None;
    isCountDown = true;
}

// Each start makes new task objects; an answer or a choice timer of this one reaches nothing.
TaskBackup::~TaskBackup() {
    KrCloud::eventPullDeviceData.Remove(this, &TaskBackup::OnPullDeviceData);
    KrCloud::eventPushDeviceData.Remove(this, &TaskBackup::OnPushDeviceData);
    KrCloud::eventAuth.Remove(this, &TaskBackup::OnAuth);
    KrCloud::eventPullData.Remove(this, &TaskBackup::OnPullData);
    KrCloud::eventPushData.Remove(this, &TaskBackup::OnPushData);
    KrFacebook::eventLogin.Remove(this, &TaskBackup::OnFbLogin);
    if (m_timeScaleId != -1)
        if (Tessel::Timer* timer = Tessel::Timer::S()) timer->Cancel(m_timeScaleId);
}

bool TaskBackup::isSelectedSave() { return Setting(kIsSelectedSave); }
bool TaskBackup::skipThisVersion() { return Setting(kSkipThisVersion); }
std::string TaskBackup::cachedDeviceId() {
    return TasksMgr::GetTaskSettingString(TaskID::Backup, kCachedDeviceId, "", false);
}

void TaskBackup::SetSelectedSave() { TasksMgr::SetTaskSettingBool(TaskID::Backup, kIsSelectedSave, true, false, true); }

// Shows a toast only while the TestBackup switch is on; ordinary players see nothing.
void TaskBackup::Debug(const std::string& term, const std::string& suffix) {
    if (!PnJni::IsTestOn("TestBackup")) return;
    PnJni::Toast(suffix.empty() ? Loc::Get(term) : Loc::Get(term) + " " + suffix);
}

// Empties the slot before calling, so a callback may start a new request and store its own
// callback without losing it afterwards. An empty slot, as after a cancel, is passed over.
void TaskBackup::Report(FBCallback& callback, bool succeeded) {
    FBCallback call = std::move(callback);
    callback = nullptr;
    if (call) call(succeeded);
}

// Accepts a save made by this app version or an older one. With the app at 1.5.0 (10500), a save
// marked 1.4.12 (10412) passes and one marked 1.5.1 (10501) does not. A missing, empty or
// unreadable mark fails.
bool TaskBackup::PassesVersionTest(const JsonHelper::Json& document) {
    if (!document.is_object()) return false;
    auto it = document.find(TasksMgr::GetPublicSettingRealKey(TasksMgr::kLastVersionName));
    if (it == document.end() || !it->is_string()) return false;
    const std::string& mark = it->get_ref<const std::string&>();
    if (mark.empty()) return false;
    const std::optional<int> cloud = VersionNumber(mark), app = VersionNumber(PnJni::GetAppVersion());
    if (!cloud || !app) {
        // The mark comes from the cloud document, so no more than 40 characters of it go into the
        // log.
        engine::Debug::LogWarning("TaskBackup: a cloud save's version mark \"" + mark.substr(0, 40) + "\" gives no version number");
        return false;
    }
    return *cloud <= *app;
}

// A save refused by the old version may pass under the new one, so the skip is lifted and the next
// start asks the cloud again.
void TaskBackup::OnVersionUpgrade(const std::string&) {
    TasksMgr::SetTaskSettingBool(TaskID::Backup, kSkipThisVersion, false, false, false);
}

// Asks for the device save until the choice has been settled, or until a save was refused for this
// app version.
void TaskBackup::OnStart() {
    if (isSelectedSave() || skipThisVersion()) return;
    DeviceDownload();
}

// Without an attribution id the request is put off: the wait polls for the id and comes back here,
// because m_isDeviceUpload is false.
void TaskBackup::DeviceDownload() {
    m_isDeviceUpload = false;
    const std::string id = SDKAdjust::AdjustGetAdid();
    if (id.empty()) {
        StartAdjustWait();
        return;
    }
    // Removing first keeps a single subscription when the request is repeated before its answer.
    KrCloud::eventPullDeviceData.Remove(this, &TaskBackup::OnPullDeviceData);
    KrCloud::eventPullDeviceData.Add(this, &TaskBackup::OnPullDeviceData);
    TasksMgr::SetTaskSettingString(TaskID::Backup, kCachedDeviceId, id, false, false);
    KrCloud::PullDeviceData(id);
}

// A failed answer changes no flag, a save that fails the version test sets the skip flag, an
// answer with no usable save settles the choice, and a usable one is offered to the player.
void TaskBackup::OnPullDeviceData(const KrCloud::CloudData& data) {
    KrCloud::eventPullDeviceData.Remove(this, &TaskBackup::OnPullDeviceData);
    if (!data.IsSucceed()) {
        Debug("Device Cloud restore error:", std::to_string(data.errorCode));
        return;  // the next start asks again
    }
    std::optional<DataSummary> cloud;
    const JsonHelper::Json& document = data.Json();
    if (!data.IsEmpty() && document.is_object()) {
        int coins = 0, level = 0;
        if (DataMgr::S().player().ParseBackedupData(document, coins, level)) cloud = DataSummary{level, coins};
        // Tested whether or not the summary could be read, so a refused save sets the skip and
        // never falls through to the branch that settles the choice.
        if (!PassesVersionTest(document)) {
            TasksMgr::SetTaskSettingBool(TaskID::Backup, kSkipThisVersion, true, false, false);
            return;
        }
    }
    if (!cloud) {
        SetSelectedSave();  // nothing to choose
        return;
    }
    // The document is a reference into the answer, which ends with this event; ShowChoice takes it
    // by value and so keeps a copy.
    ShowChoice(*cloud, GetLocalData(), document);
}

// Opens the dialog after a delay on a timer, and a newer call replaces one still pending. The
// timer's function uses this object, which is why the destructor cancels it.
void TaskBackup::ShowChoice(DataSummary cloud, DataSummary local, JsonHelper::Json document) {
    Tessel::Timer* timer = Tessel::Timer::S();
    if (!timer) return;
    if (m_timeScaleId != -1) timer->Cancel(m_timeScaleId);
    m_timeScaleId = timer->Post2Scale(
        [this, cloud, local, document = std::move(document)](int) {
            // Cleared as soon as the timer fires, so neither the destructor nor a later call
            // cancels an id that is already spent.
            m_timeScaleId = -1;
            // The choice outlives this task object (a start meanwhile makes new ones): it uses none.
            DeviceRecoverSelectDialog::Show(cloud, local, [document](bool bCloud) {
                SetSelectedSave();
                if (bCloud) RestoreDeviceSave(document);
            });
        },
        kChoiceDelay);
}

// Stops the tasks before their stored settings are replaced, saves the result, and only then loads
// the restart scene.
void TaskBackup::RestoreDeviceSave(const JsonHelper::Json& document) {
    TasksMgr::S().OnStop();
    PlayerPrefsMgr::Recover(document);
    SetSelectedSave();  // the restore replaced every preference
    PlayerPrefsMgr::Save(true);
    engine::SceneManager::LoadScene(kRestartScene);
}

void TaskBackup::StartAdjustWait() {
    m_isAdjustLogin = true;
    m_adjustCurrentLoginDuration = 0;
    m_adjustCurrentLoginTimes = 0;
}

void TaskBackup::AdjustLogin() { StartAdjustWait(); }

// Counts time while a wait is on and looks for the id once per interval. When the id is there, the
// postponed upload or download is resumed.
void TaskBackup::OnUpdateTime() {
    if (!m_isAdjustLogin) return;
    m_adjustCurrentLoginDuration += TasksMgr::S().GetDeltaTime();
    if (m_adjustCurrentLoginDuration < kAdjustRefereshInterval) return;
    m_adjustCurrentLoginDuration = 0;
    // Switched off before resuming, because DeviceUpload and DeviceDownload can begin a new wait
    // that must stay on.
    m_isAdjustLogin = false;
    m_adjustCurrentLoginTimes += 1;
    if (!SDKAdjust::AdjustGetAdid().empty()) {
        if (m_isDeviceUpload)
            DeviceUpload();
        else
            DeviceDownload();
    } else if (m_adjustCurrentLoginTimes <= kAdjustRefereshTimes) {
        // The counter was raised before this test, so there is one check more than the limit: a
        // limit of 3 would allow four checks before the wait ends.
        m_isAdjustLogin = true;
    }
}

void TaskBackup::BackupWithDeviceID() {
    if (TaskBackup* task = S()) task->DeviceUpload();
}

// Does nothing until the choice is settled, so the local state cannot replace a device save the
// player has not decided about.
void TaskBackup::DeviceUpload() {
    if (!isSelectedSave()) return;
    // Set before the id test, so a wait started here resumes the upload and not the download.
    m_isDeviceUpload = true;
    const std::string id = SDKAdjust::AdjustGetAdid();
    if (id.empty()) {
        StartAdjustWait();
        return;
    }
    const std::string document = PlayerPrefsMgr::Backup();
    if (document.empty()) {
        Debug("Device Cloud backup data is null.");
        return;
    }
    KrCloud::eventPushDeviceData.Remove(this, &TaskBackup::OnPushDeviceData);
    KrCloud::eventPushDeviceData.Add(this, &TaskBackup::OnPushDeviceData);
    TasksMgr::SetTaskSettingString(TaskID::Backup, kCachedDeviceId, id, false, false);
    KrCloud::PushDeviceData(id, document);
}

// The outcome is only shown to testers; a failed push is not repeated here.
void TaskBackup::OnPushDeviceData(const KrCloud::CloudData& data) {
    KrCloud::eventPushDeviceData.Remove(this, &TaskBackup::OnPushDeviceData);
    if (data.IsSucceed())
        Debug("Device Cloud backup finished.");
    else
        Debug("Device Cloud backup error:", std::to_string(data.errorCode));
}

// The social save.

bool TaskBackup::GetFBIsLogin() const { return KrFacebook::IsLogin() && KrFacebook::Token(KrFacebook::GetToken()).isValid(); }

// A login the player asked for: marked as not inner, so its answer goes to this callback and
// starts no transfer.
void TaskBackup::FbLogin(FBCallback callback) {
    m_fbLoginCallback = std::move(callback);
    m_isInnerFbLogin = false;
    DoFbLogin();
}

void TaskBackup::DoFbLogin() {
    KrFacebook::eventLogin.Remove(this, &TaskBackup::OnFbLogin);
    KrFacebook::eventLogin.Add(this, &TaskBackup::OnFbLogin);
    KrFacebook::Login();
}

// The inner mark is copied and cleared first, because SocialStep may set it again. An inner login
// continues the pending transfer, and its failure is reported to that transfer's callback.
void TaskBackup::OnFbLogin(const KrFacebook::Token& token) {
    KrFacebook::eventLogin.Remove(this, &TaskBackup::OnFbLogin);
    const bool inner = m_isInnerFbLogin;
    m_isInnerFbLogin = false;
    if (token.isValid()) {
        if (inner)
            SocialStep();
        else
            Report(m_fbLoginCallback, true);
    } else {
        Report(inner ? PendingSocialCallback() : m_fbLoginCallback, false);
    }
}

// Stores the callback and the direction before SocialStep, which can pass through a login and an
// authorisation before it reads m_isUpload.
void TaskBackup::FBDownload(FBCallback callback) {
    m_fbDownloadCallback = std::move(callback);
    m_isUpload = false;
    SocialStep();
}

void TaskBackup::FBUpload(FBCallback callback) {
    m_fbUploadCallback = std::move(callback);
    m_isUpload = true;
    SocialStep();
}

// Nothing is recalled from the service; a later answer simply finds no callback to report to.
void TaskBackup::CancelFBDownload() {
    m_fbDownloadCallback = nullptr;
    m_fbCloudJsonData = nullptr;
}

void TaskBackup::CancelFBUpload() {
    m_fbUploadCallback = nullptr;
    m_fbCloudJsonData = nullptr;
}

// The pending step from its start: login when there is no valid token, authorisation when the cloud
// has not accepted it, then the transfer.
void TaskBackup::SocialStep() {
    // Both conditions are tested afresh on each entry, since OnFbLogin and OnAuth come back here
    // and continue with whatever is still needed.
    const KrFacebook::Token token(KrFacebook::GetToken());
    if (!KrFacebook::IsLogin() || !token.isValid()) {
        m_isInnerFbLogin = true;
        DoFbLogin();
        return;
    }
    if (!KrCloud::IsAuthorized()) {
        KrCloud::eventAuth.Remove(this, &TaskBackup::OnAuth);
        KrCloud::eventAuth.Add(this, &TaskBackup::OnAuth);
        KrCloud::AuthFacebook(*token.userId, *token.token);
        return;
    }
    if (!m_isUpload) {
        KrCloud::eventPullData.Remove(this, &TaskBackup::OnPullData);
        KrCloud::eventPullData.Add(this, &TaskBackup::OnPullData);
        KrCloud::PullData();
        return;
    }
    const std::string document = PlayerPrefsMgr::Backup();
    if (document.empty()) {
        Report(m_fbUploadCallback, true);
        return;
    }
    KrCloud::eventPushData.Remove(this, &TaskBackup::OnPushData);
    KrCloud::eventPushData.Add(this, &TaskBackup::OnPushData);
    KrCloud::PushData(document, true);
}

void TaskBackup::OnAuth(const KrCloud::AuthData& data) {
    KrCloud::eventAuth.Remove(this, &TaskBackup::OnAuth);
    if (data.IsSucceed())
        SocialStep();
    else
        Report(PendingSocialCallback(), false);
}

void TaskBackup::OnPullData(const KrCloud::CloudData& data) {
    KrCloud::eventPullData.Remove(this, &TaskBackup::OnPullData);
    // Copied before the report, because the dialog's callback calls GetFBCloudData at once. A
    // failed pull leaves the stored document as it was.
    if (data.IsSucceed()) m_fbCloudJsonData = data.Json();
    Report(m_fbDownloadCallback, data.IsSucceed());
}

void TaskBackup::OnPushData(const KrCloud::CloudData& data) {
    KrCloud::eventPushData.Remove(this, &TaskBackup::OnPushData);
    Report(m_fbUploadCallback, data.IsSucceed());
}

std::optional<TaskBackup::DataSummary> TaskBackup::GetFBCloudData() const {
    // An empty object dumps as "{}", two characters, and counts as no save.
    if (m_fbCloudJsonData.is_null() || !m_fbCloudJsonData.is_object() || m_fbCloudJsonData.dump().size() <= 2)
        return std::nullopt;
    int coins = 0, level = 0;
    if (!DataMgr::S().player().ParseBackedupData(m_fbCloudJsonData, coins, level)) return std::nullopt;
    // A readable save from a newer app version is withheld too, so the dialog treats it like a
    // missing one.
    if (!PassesVersionTest(m_fbCloudJsonData)) return std::nullopt;
    return DataSummary{level, coins};
}

TaskBackup::DataSummary TaskBackup::GetLocalData() {
    const Player& player = DataMgr::S().player();
    return DataSummary{player.level(), player.coins()};
}

// Unlike RestoreDeviceSave this loads no scene; the select dialog's callback does so after the
// confirmation closes. With no document it returns before the tasks are stopped.
void TaskBackup::FBRecover() {
    if (m_fbCloudJsonData.is_null() || m_fbCloudJsonData.dump().size() <= 2) return;
    TasksMgr::S().OnStop();
    PlayerPrefsMgr::Recover(m_fbCloudJsonData);
    // Set again after Recover, which has replaced the preferences, and before the save that writes
    // them out.
    SetSelectedSave();
    PlayerPrefsMgr::Save(true);  // a kill now keeps the flag, so no older device save is offered over it
}
