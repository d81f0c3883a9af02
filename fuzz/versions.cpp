// The stored version texts and guide steps as a start reads them: the framework's "LastVersion", the
// update bonus's "Task_2_LastVersion", the guides' steps ("Task_16_<tag>") and the suit guide's
// "Task_18_Step". Any text reads without a fault; a version reads as its three parts or 0; the framework
// stores its own version and tells the tasks of an upgrade exactly when the stored one reads lower; the
// update bonus is given once per version read lower; a finished guide stays finished.
//
// Input, one field a line: the framework's version, the bonus's version, the guide step, the suit step,
// (unused).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/PnJni.h"
#include "tasks/TaskGuide.h"
#include "tasks/TaskGuideSuit.h"
#include "tasks/TaskUpdateBonus.h"
#include "tasks/framework/TasksMgr.h"
#include "tasks/VersionNumber.h"

namespace {

// Records the upgrades the framework reports.
class UpgradeSpy : public BasicTask {
public:
    UpgradeSpy()
    {
        taskId = TaskID::RetainBonus;
        taskMinLevel = 0;
    }
    void OnVersionUpgrade(const std::string& old) override { upgrades.push_back(old); }
    std::vector<std::string> upgrades;
};

// The number of a text of three short decimal parts, or nothing for any other text.
std::optional<int> PlainVersion(const std::string& text)
{
    int parts[3] = {0, 0, 0};
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        size_t digits = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 3; ++at, ++digits)
            parts[i] = parts[i] * 10 + (text[at] - '0');
        if (digits == 0 || digits == 3)
            return std::nullopt;
        if (i < 2) {
            if (at >= text.size() || text[at] != '.')
                return std::nullopt;
            ++at;
        }
    }
    if (at != text.size())
        return std::nullopt;
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

bool Readable(const std::string& text)
{
    try {
        (void)Utils::ConvertVersionStringToNumber(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> f = fuzz::Fields(data, size, 5);
    fuzz::FreshStore(2024, 5, 10);
    const fuzz::DeviceRun device;

    for (const std::string& text : {f[0], f[1]}) {
        const int number = VersionNumberOrZero(text);
        if (const auto plain = PlainVersion(text))
            fuzz::Require(number == *plain, "version " + text + " reads as " + std::to_string(number));
        else if (!Readable(text))
            fuzz::Require(number == 0, "an unreadable version reads as " + std::to_string(number));
    }

    // The framework's start over the stored version.
    if (!f[0].empty())
        TasksMgr::SetPublicSettingString(TasksMgr::kLastVersionName, f[0], false);
    auto spy = std::make_shared<UpgradeSpy>();
    TasksMgr::s_registryForTests = [spy] { return std::vector<std::shared_ptr<BasicTask>>{spy}; };
    TasksMgr::S().OnStart();
    TasksMgr::s_registryForTests = nullptr;
    fuzz::Require(TasksMgr::GetPublicSettingString(TasksMgr::kLastVersionName, "") == TasksMgr::kVersion,
                  "the start does not store its own version");
    const bool lower = !f[0].empty() && Readable(f[0]) &&
                       Utils::ConvertVersionStringToNumber(f[0]) < Utils::ConvertVersionStringToNumber(TasksMgr::kVersion);
    fuzz::Require(spy->upgrades.size() == (lower ? 1u : 0u), "the upgrade is reported " + std::to_string(spy->upgrades.size()) + " times");
    if (lower)
        fuzz::Require(spy->upgrades[0] == f[0], "the upgrade names another version than the stored one");
    TasksMgr::S().Init();

    // The update bonus over its stored version: once per version read lower.
    PlayerPrefsMgr::SetString("Task_2_LastVersion", f[1], false);
    {
        TaskUpdateBonus bonus;
        bonus.OnStart();
        const std::string app = PnJni::GetAppVersion();
        const std::string last = f[1].empty() ? (TasksMgr::GetCurrentLevel() > 1 ? "1.0.0" : app) : f[1];
        fuzz::Require(bonus.hasUpdateBonus() == (VersionNumberOrZero(last) < VersionNumberOrZero(app)),
                      "the update bonus from " + last + " to " + app + " is " + (bonus.hasUpdateBonus() ? "given" : "not given"));
        bonus.set_hasUpdateBonus(false);
        TaskUpdateBonus again;
        again.OnStart();
        fuzz::Require(!again.hasUpdateBonus() || VersionNumberOrZero(PlayerPrefsMgr::GetString("Task_2_LastVersion")) <
                                                     VersionNumberOrZero(app),
                      "the update bonus is given twice");
    }

    // The guides over their stored steps.
    if (!f[2].empty())
        PlayerPrefsMgr::SetInt("Task_16_LuckySpin", fuzz::IntField(f[2]), false);
    if (!f[3].empty())
        PlayerPrefsMgr::SetInt("Task_18_Step", fuzz::IntField(f[3]), false);
    TaskGuide guide;
    const int step = TaskGuide::GetGuideStep("LuckySpin");
    const bool working = guide.IsSingleTimeGuideWorking("LuckySpin", 0);
    fuzz::Require(working == (step != -1), "a guide due at once reads otherwise than its step");
    guide.OnVersionUpgrade(f[0]);
    if (VersionNumberOrZero(f[0]) < VersionNumberOrZero("1.0.3"))
        fuzz::Require(!guide.IsSingleTimeGuideWorking("LuckySpin", 0), "an upgrade did not finish the old guide");
    for (int level : {1, 2, 5}) {
        const bool before = guide.IsSingleTimeGuideWorking("LuckySpin", level);
        fuzz::Require(!before || TaskGuide::GetGuideStep("LuckySpin") != -1, "a finished guide works");
    }
    TaskGuideSuit suit;
    (void)suit.hasAppLaunchNotificationUI();
    suit.OnGameWin();
    suit.OnGameFailed();
    const int suitStep = suit.step();
    fuzz::Require(suitStep == (f[3].empty() ? -2 : fuzz::IntField(f[3])) || suitStep == 0 || suitStep == 1,
                  "the suit guide's step moved to " + std::to_string(suitStep));
    return 0;
}
