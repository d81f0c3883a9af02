#pragma once
// The cloud backup task. The device save: at each start, until the player settled it once, the cloud
// copy under the attribution id is pulled and, when it holds a usable save, the choice between it and
// the local state is offered 3.5 s of scaled time later; once settled, every upload trigger pushes
// the local state. The social save: login, authorisation, download, upload and restore for the
// restore dialogs, each step reporting once to the dialog's callback.
#include <functional>
#include <optional>
#include <string>

#include "foundation/storage/JsonHelper.h"
#include "platform/cloud/KrCloud.h"
#include "platform/facebook/KrFacebook.h"
#include "tasks/framework/BasicTaskCreator.h"

class TaskBackup : public BasicTaskCreator<TaskBackup> {
public:
    // What the restore dialogs show of a save.
    struct DataSummary {
        int rank = 1;  // the player level
        int coins = 0;
        bool operator==(const DataSummary&) const = default;
    };
    using FBCallback = std::function<void(bool bSucceed)>;

    static constexpr float kAdjustRefereshInterval = 5;
    static constexpr float kAdjustRefereshTimes = 12;
    static constexpr float kChoiceDelay = 3.5f;
    static constexpr const char* kIsSelectedSave = "IsSelectedSave";
    static constexpr const char* kSkipThisVersion = "SkipThisVersion";
    static constexpr const char* kCachedDeviceId = "CachedDeviceId";

    TaskBackup();
    ~TaskBackup() override;

    void OnVersionUpgrade(const std::string& oldVersion) override;
    void OnAccept() override {}
    void OnStart() override;
    void OnUpdateTime() override;

    // Upload of the device save, once the player settled it. Callers: every third win, a credited
    // purchase, a star-chest claim. Reaches the task of the current start, when there is one.
    static void BackupWithDeviceID();
    void DeviceUpload();
    // Starts the wait for the attribution id with the counters at 0.
    void AdjustLogin();

    // The social save, for the restore dialogs.
    bool GetFBIsLogin() const;
    void FbLogin(FBCallback callback);
    void CancelFBLogin() { m_fbLoginCallback = nullptr; }
    void FBDownload(FBCallback callback);
    void CancelFBDownload();
    void FBUpload(FBCallback callback);
    void CancelFBUpload();
    void FBRecover();
    std::optional<DataSummary> GetFBCloudData() const;
    static DataSummary GetLocalData();

    // The settings, readable without a task (the feedback mail reads the id).
    static bool isSelectedSave();
    static bool skipThisVersion();
    static std::string cachedDeviceId();

    // The version test of both saves: the document's framework version mark is a version number at
    // or below the application's. A missing mark, or one that gives no number (a part that is not a
    // 32-bit number, a sum beyond the int range), fails.
    static bool PassesVersionTest(const JsonHelper::Json& document);
    // A device save restored: settled, the store replaced and on disk, the game started again.
    static void RestoreDeviceSave(const JsonHelper::Json& document);

    // For tests: the wait's state.
    bool waitingForAdjust() const { return m_isAdjustLogin; }
    float adjustChecks() const { return m_adjustCurrentLoginTimes; }
    int choiceTimerId() const { return m_timeScaleId; }

private:
    void DeviceDownload();
    void StartAdjustWait();
    void OnPullDeviceData(const KrCloud::CloudData& data);
    void OnPushDeviceData(const KrCloud::CloudData& data);
    void ShowChoice(DataSummary cloud, DataSummary local, JsonHelper::Json document);

    void DoFbLogin();
    void OnFbLogin(const KrFacebook::Token& token);
    void SocialStep();
    void OnAuth(const KrCloud::AuthData& data);
    void OnPullData(const KrCloud::CloudData& data);
    void OnPushData(const KrCloud::CloudData& data);
    FBCallback& PendingSocialCallback() { return m_isUpload ? m_fbUploadCallback : m_fbDownloadCallback; }
    static void Report(FBCallback& callback, bool succeeded);
    static void Debug(const std::string& term, const std::string& suffix = {});
    static void SetSelectedSave();

    // The pending social step is an upload (else a download).
    bool m_isUpload = false;
    // The pending device step is an upload; kept apart from the social step's, so a social step
    // started during the attribution wait does not change what the wait resumes.
    bool m_isDeviceUpload = false;
    bool m_isInnerFbLogin = false;
    bool m_isAdjustLogin = false;
    float m_adjustCurrentLoginDuration = 0;
    float m_adjustCurrentLoginTimes = 0;
    JsonHelper::Json m_fbCloudJsonData;  // null when none
    int m_timeScaleId = -1;
    FBCallback m_fbLoginCallback, m_fbDownloadCallback, m_fbUploadCallback;
};
