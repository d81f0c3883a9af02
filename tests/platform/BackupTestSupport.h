#pragma once
// The backup task on a clean store with the restore dialogs registered: a started task framework
// whose registry is the backup task alone, ticked every frame; the cloud front started; the
// simulated cloud beside the test's data folder.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "android/ClassRegistry.h"
#include "android/MessageQueue.h"
#include "android/sim/Simulator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "foundation/ui/LoadingIndicator.h"
#include "platform/bridge/Platform.h"
#include "platform/cloud/DeviceRecoverConfirmDialog.h"
#include "platform/cloud/DeviceRecoverSelectDialog.h"
#include "platform/cloud/FBRecoverConfirmDialog.h"
#include "platform/cloud/FBRecoverSelectDialog.h"
#include "platform/cloud/KrCloud.h"
#include "platform/cloud/TaskBackup.h"
#include "platform/facebook/KrFacebook.h"
#include "shell/DialogFixture.h"
#include "support/LogRecorder.h"
#include "tasks/framework/TasksMgr.h"

namespace backup_test {

inline constexpr const char* kCloud = "com.sorvik.velmargameshow.VelmarCloud";
inline constexpr const char* kFB = "com.cocos2d.velmar.template.VessaFB";
inline constexpr const char* kAdjust = "com.vessa.velmar.VessaAdjust";
inline constexpr const char* kAppVersion = "2.3.4";

// The game manager's part in the task framework: its tick every frame.
class TaskPump : public engine::Component {
public:
    void Update() override { TasksMgr::S().PumpFrame(); }
};

class BackupTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Platform::ResetForTests();
        Platform::Init();
        KrCloud::ResetForTests();
        KrCloud::Start("parlorcardsxv");
        Sim().appVersion = kAppVersion;
        TasksMgr::s_registryForTests = [] { return std::vector<std::shared_ptr<BasicTask>>{std::make_shared<TaskBackup>()}; };
        engine::GameObject::Create("TaskPump")->AddComponent<TaskPump>();
        Native().ClearCalls();
    }
    void TearDown() override {
        engine::Time::set_timeScale(1);
        TasksMgr::s_registryForTests = nullptr;
        Platform::ResetForTests();
        KrCloud::ResetForTests();
        DialogTest::TearDown();
    }

    static android::ClassRegistry& Native() { return android::ClassRegistry::S(); }
    static android::Simulator& Sim() { return android::Simulator::S(); }
    static TaskBackup& Task() { return *TaskBackup::S(); }
    static void Start() { TasksMgr::S().OnStart(); }
    static void Run(double seconds) { engine::PlayerLoop::RunFor(seconds, 1.0 / 10); }
    static size_t CallCount(const char* cls, const char* method) { return Native().CallsTo(cls, method).size(); }
    // The names of the cloud and social calls, in order.
    static std::vector<std::string> CloudCalls() {
        std::vector<std::string> out;
        for (auto& c : Native().calls())
            if (c.className == kCloud || (c.className == kFB && c.method != "logEvent"))
                out.push_back(c.className.substr(c.className.rfind('.') + 1) + "." + c.method);
        return out;
    }

    // The service's answer holding a document.
    static std::string Answer(const std::string& data) { return nlohmann::json{{"errcode", 0}, {"data", data}}.dump(); }
    // A cloud document with the members the task reads.
    static std::string Doc(std::optional<std::string> mark, std::optional<int> coins, std::optional<int> exp) {
        nlohmann::ordered_json d = nlohmann::ordered_json::object();
        if (mark) d["Public_Task_LastVersion"] = *mark;
        if (coins) d["Player_coins"] = *coins;
        if (exp) d["Player_totalExp"] = *exp;
        d["Settings_sound"] = 1;
        return d.dump();
    }
    // Swaps the native method for one that only posts `answer` as `message` (none: no answer).
    static void AnswerWith(const char* method, std::vector<android::JavaType> params, const char* message,
                           std::optional<std::string> answer) {
        Native().RegisterStatic(kCloud, method, android::Method(android::JavaType::Void, std::move(params),
                                                                [message, answer](const android::JavaArgs&) {
                                                                    if (answer) android::MessageQueue::S().PostToReceiver(message, *answer);
                                                                    return android::JavaValue();
                                                                }));
    }
    static void DevicePullAnswers(std::optional<std::string> answer) {
        AnswerWith("pullDeviceData", {android::JavaType::String}, "onCloudPullDeviceData", std::move(answer));
    }
    // The attribution id the simulated service gives; empty while it does not know the device.
    void AdidIs(std::shared_ptr<std::string> id) {
        Native().RegisterStatic(kAdjust, "adjustGetAdid", android::Method(android::JavaType::String, {}, [id](const android::JavaArgs&) {
                                    return android::JavaValue(*id);
                                }));
    }

    static bool Setting(const char* key) { return TasksMgr::GetTaskSettingBool(TaskID::Backup, key, false, false); }
    static void SetSetting(const char* key, bool on) { TasksMgr::SetTaskSettingBool(TaskID::Backup, key, on, false, true); }

    static DeviceRecoverSelectDialog* Choice() {
        engine::GameObject* go = UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::DeviceRecoverSelectDialog);
        return go && go->activeSelf() ? go->GetComponent<DeviceRecoverSelectDialog>() : nullptr;
    }
    static DeviceRecoverConfirmDialog* ChoiceConfirm() {
        engine::GameObject* go = UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::DeviceRecoverConfirmDialog);
        return go && go->activeSelf() ? go->GetComponent<DeviceRecoverConfirmDialog>() : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t.get() ? t->text() : "<none>"; }
    static engine::Color ColorOf(const engine::Ref<engine::Button>& b) {
        auto* image = b.get() ? b->gameObject()->GetComponent<engine::Image>() : nullptr;
        return image ? image->color() : engine::Color{};
    }
    static std::string AlertText() {
        auto* alert = Opened<CommonAlertDialog>(UIDialogName::CommonAlert);
        return alert && alert->m_textContent.get() ? alert->m_textContent->text() : "";
    }
    static bool Loading() { return LoadingIndicator::openingIndicator() != nullptr; }

    // Logs in through the simulated sheet (the answer comes at the next frame).
    static void AnswerLoginSheet(bool logIn) {
        Frame();  // the sheet comes up between frames
        Sim().AnswerLogin(logIn);
        Frame();
    }
};

}  // namespace backup_test
