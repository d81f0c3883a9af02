// The device save of the backup task: the pull at start and what each answer leads to, the wait
// for the attribution id on the task tick, the uploads, and the restore.
#include <gtest/gtest.h>

#include "BackupTestSupport.h"
#include <fstream>
#include <iterator>

#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/PlayerPrefsMgr.h"

using namespace backup_test;

namespace {
using TaskBackupTest = BackupTest;

// The pull answer and the document in it, to the flags, the dialog, and whether the next start
// pulls again.
TEST_F(TaskBackupTest, EachPullAnswerSetsItsFlagsAndOnlyAUsableOlderSaveOffersTheChoice) {
    // Failed sets no flag. Settled sets kIsSelectedSave and Skipped sets kSkipThisVersion, and
    // either one keeps the next start from pulling. Offered sets no flag and shows the dialog, so
    // a start made before the player has chosen pulls again.
    enum Outcome { Failed, Settled, Skipped, Offered };
    struct Case {
        const char* name;
        std::string answer;
        Outcome outcome;
    };
    // The version mark is judged before the contents: a document with neither mark nor coins nor
    // experience is skipped, not settled. Once the mark is accepted, both coins and experience are
    // needed for an offer, and coins of -1 count as none. A mark equal to the app's version is
    // still accepted.
    const Case cases[] = {
        {"failed", R"({"errcode":503,"err":"unavailable"})", Failed},
        {"an error text alone", R"({"err":"unavailable"})", Failed},
        {"not JSON", "<html>", Failed},
        {"empty", Answer(""), Settled},
        {"no data member", R"({"errcode":0})", Settled},
        {"an empty object", Answer("{}"), Settled},
        {"not an object", Answer("[1,2,3]"), Settled},
        {"not JSON inside", Answer("{\"Player_coins\":"), Settled},
        {"no mark", Answer(Doc(std::nullopt, 300, 200)), Skipped},
        {"an empty mark", Answer(Doc("", 300, 200)), Skipped},
        {"a mark above the app's", Answer(Doc("2.3.5", 300, 200)), Skipped},
        {"a part that is no number", Answer(Doc("1.x.0", 300, 200)), Skipped},
        {"a part beyond 32 bits", Answer(Doc("1.0.99999999999", 300, 200)), Skipped},
        {"a sum that overflows", Answer(Doc("300000.0.0", 300, 200)), Skipped},
        {"two parts", Answer(Doc("1.2", 300, 200)), Skipped},
        {"no mark and nothing usable", Answer(Doc(std::nullopt, std::nullopt, std::nullopt)), Skipped},
        {"at the app's without coins and experience", Answer(Doc(kAppVersion, std::nullopt, std::nullopt)), Settled},
        {"below without experience", Answer(Doc("1.0.0", 300, std::nullopt)), Settled},
        {"below without coins", Answer(Doc("1.0.0", std::nullopt, 200)), Settled},
        {"coins of -1", Answer(Doc("1.0.0", -1, 200)), Settled},
        {"at the app's with both", Answer(Doc(kAppVersion, 300, 200)), Offered},
        {"below with both", Answer(Doc("2.3.3", 300, 200)), Offered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags live in the store, so without the wipe a settled or skipped case would keep
        // the next one from pulling at all.
        WipeStore();
        UIMgr::S().CloseGlobalControl(UIGlobalControlName::DeviceRecoverSelectDialog, true);
        // An offered case stops the game time at 0. The next case needs it running, or its choice
        // timer would not advance.
        engine::Time::set_timeScale(1);
        DevicePullAnswers(c.answer);
        Native().ClearCalls();
        Start();
        ASSERT_EQ(CallCount(kCloud, "pullDeviceData"), 1u);
        // The id is remembered when the pull is sent: no frame has run yet, so no answer can have
        // arrived.
        EXPECT_EQ(TaskBackup::cachedDeviceId(), Sim().AttributionId());
        Frame();  // the answer
        // The choice is due 3.5 s after the answer. This stops just short of it at 3.4 s, and the
        // 0.2 s further down carry the time to 3.6 s.
        Run(3.4);
        EXPECT_EQ(Setting(TaskBackup::kIsSelectedSave), c.outcome == Settled);
        EXPECT_EQ(Setting(TaskBackup::kSkipThisVersion), c.outcome == Skipped);
        EXPECT_EQ(Choice(), nullptr) << "nothing before 3.5 s";
        Run(0.2);
        ASSERT_EQ(Choice() != nullptr, c.outcome == Offered);
        if (Choice()) {
            EXPECT_EQ(TextOf(Choice()->m_textCloudCoins), "300");
            // The document carries experience, not a level, so the dialog has to convert the 200
            // with the player's own table before it shows a rank.
            EXPECT_EQ(TextOf(Choice()->m_textCloudRank), std::to_string(DataMgr::S().player().GetLevelOfExp(200)));
            EXPECT_EQ(TextOf(Choice()->m_textLocalCoins), std::to_string(DataMgr::S().player().coins()));
            EXPECT_EQ(TextOf(Choice()->m_textLocalRank), std::to_string(DataMgr::S().player().level()));
            EXPECT_EQ(engine::Time::timeScale(), 0.f);
            EXPECT_FALSE(Setting(TaskBackup::kIsSelectedSave)) << "nothing restores or settles by itself";
        }
        Native().ClearCalls();
        Start();
        EXPECT_EQ(CallCount(kCloud, "pullDeviceData"), c.outcome == Failed || c.outcome == Offered ? 1u : 0u)
            << "the next start asks again only when nothing was settled";
        Run(0.1);  // its answer taken, so the next case gets its own
    }
}

// A debug toast tells each device step's end, only while the developer switch is on.
TEST_F(TaskBackupTest, DebugToastsOnlyWhileTheSwitchIsOn) {
    // With the switch off, both a failing pull and an upload run to their end, so the empty list
    // covers both kinds of toast.
    DevicePullAnswers(R"({"errcode":503})");
    Start();
    Run(0.5);
    // The flag decides which device step can run: an upload needs it set, and a start pulls only
    // while it is clear. That is why it is turned back and forth between the steps.
    SetSetting(TaskBackup::kIsSelectedSave, true);
    TaskBackup::BackupWithDeviceID();
    Run(0.5);
    EXPECT_TRUE(Sim().toasts.empty()) << "the switch is off";
    // The first half holds in every build, so it runs before the skip. The rest needs a switch
    // that can be turned on.
    if (!android::kDeveloperBuild) GTEST_SKIP() << "a release build answers every switch false";
    Sim().SetTestSwitch("TestBackup", true);
    SetSetting(TaskBackup::kIsSelectedSave, false);
    Start();
    Run(0.5);
    // The number in the toast is the errcode of the answer. The whole list is compared, so a toast
    // left from the first half would fail here as well.
    EXPECT_EQ(Sim().toasts, std::vector<std::string>{"Device Cloud restore error: 503"});
    SetSetting(TaskBackup::kIsSelectedSave, true);
    TaskBackup::BackupWithDeviceID();
    Run(0.5);
    EXPECT_EQ(Sim().toasts.back(), "Device Cloud backup finished.");
}

// The attribution id is looked at every 5 s of task ticks, 13 times at most.
TEST_F(TaskBackupTest, AnIdKnownAfterTwentySecondsIsPulledAtTheFourthCheck) {
    // The id is shared with the stub, so the test can change what later checks see without
    // installing a new one. It starts out empty, which counts as not known yet.
    auto id = std::make_shared<std::string>();
    AdidIs(id);
    Start();
    EXPECT_TRUE(Task().waitingForAdjust());
    // Checks fall at 5, 10 and 15 s, so 16 s have seen three. The 5 s that follow reach 21 s and
    // take in the fourth at 20 s, the first that can see the new id.
    Run(16);
    EXPECT_EQ(Task().adjustChecks(), 3.f);
    EXPECT_EQ(CallCount(kCloud, "pullDeviceData"), 0u);
    *id = "late-id";
    Run(5);
    EXPECT_EQ(Task().adjustChecks(), 4.f);
    ASSERT_EQ(CallCount(kCloud, "pullDeviceData"), 1u);
    EXPECT_EQ(std::get<std::string>(Native().CallsTo(kCloud, "pullDeviceData")[0].args[0]), "late-id");
    EXPECT_FALSE(Task().waitingForAdjust());
    Run(1);
    EXPECT_TRUE(Setting(TaskBackup::kIsSelectedSave)) << "an empty cloud: settled";
}

// Thirteen checks 5 s apart end at 65 s, and 70 s cover them with some margin. The wait then ends
// without a pull, and the minute that follows shows that the tick has really stopped asking.
TEST_F(TaskBackupTest, AnIdNeverKnownIsLookedAtThirteenTimesThenGivenUp) {
    auto id = std::make_shared<std::string>();
    AdidIs(id);
    Start();
    // Calls made during the start itself are dropped here, so the 13 counts only the looks on the
    // tick.
    Native().ClearCalls();
    Run(70);
    EXPECT_EQ(Task().adjustChecks(), 13.f);
    EXPECT_FALSE(Task().waitingForAdjust());
    EXPECT_EQ(CallCount(kAdjust, "adjustGetAdid"), 13u);
    Run(60);
    EXPECT_EQ(CallCount(kAdjust, "adjustGetAdid"), 13u) << "given up until the next trigger";
    EXPECT_EQ(CallCount(kCloud, "pullDeviceData"), 0u);
    // An upload is refused while the device save is not settled, so the flag has to be set for the
    // trigger to begin a new wait.
    SetSetting(TaskBackup::kIsSelectedSave, true);
    TaskBackup::BackupWithDeviceID();
    EXPECT_TRUE(Task().waitingForAdjust()) << "an upload trigger waits again from 0";
    EXPECT_EQ(Task().adjustChecks(), 0.f);
}

// The device step resumes as it was started, whatever a social step did meanwhile.
TEST_F(TaskBackupTest, AnUploadWaitingForTheIdStaysAnUploadThroughASocialDownload) {
    // Settled from the beginning, the start does not pull, and the step that waits for the id is
    // the upload.
    SetSetting(TaskBackup::kIsSelectedSave, true);
    auto id = std::make_shared<std::string>();
    AdidIs(id);
    Start();
    TaskBackup::BackupWithDeviceID();
    ASSERT_TRUE(Task().waitingForAdjust());
    int reports = 0;
    // The social download runs to its end while the device upload is still waiting. If both shared
    // one note of what to do next, the upload would resume as a download, or the report would be
    // called a second time.
    Task().FBDownload([&](bool ok) {
        ++reports;
        EXPECT_TRUE(ok);
    });
    AnswerLoginSheet(true);
    Run(1);
    EXPECT_EQ(reports, 1);
    *id = "dev-id";
    Native().ClearCalls();
    // Checks are 5 s apart, so 6 s contain at least one whatever time has passed since the last.
    // The single push among the cloud calls shows that the step resumed as an upload.
    Run(6);
    EXPECT_EQ(CloudCalls(), std::vector<std::string>{"VelmarCloud.pushDeviceData"});
    EXPECT_EQ(reports, 1) << "the download reported once";
}

TEST_F(TaskBackupTest, NothingIsUploadedBeforeThePlayerSettledTheDeviceSave) {
    // This pull leaves the device save unsettled, which is the state the first upload has to be
    // refused in. Otherwise a nearly empty new install could overwrite the save in the cloud.
    DevicePullAnswers(std::nullopt);
    Start();
    Native().ClearCalls();
    TaskBackup::BackupWithDeviceID();
    Run(1);
    EXPECT_EQ(CallCount(kCloud, "pushDeviceData"), 0u);
    SetSetting(TaskBackup::kIsSelectedSave, true);
    TaskBackup::BackupWithDeviceID();
    ASSERT_EQ(CallCount(kCloud, "pushDeviceData"), 1u);
    const android::JavaArgs args = Native().CallsTo(kCloud, "pushDeviceData")[0].args;
    EXPECT_EQ(std::get<std::string>(args[0]), Sim().AttributionId());
    // Both sides are parsed before they are compared, so the spacing and the order of the keys do
    // not matter, only the contents.
    EXPECT_EQ(nlohmann::json::parse(std::get<std::string>(args[1])), nlohmann::json::parse(PlayerPrefsMgr::Backup()));
}

// The skip flag holds for one app version only. While it is set a start sends no pull, and the
// upgrade clears it so that the new version can judge the same save again.
TEST_F(TaskBackupTest, AVersionUpgradeAsksAboutTheDeviceSaveAgain) {
    SetSetting(TaskBackup::kSkipThisVersion, true);
    Start();
    Native().ClearCalls();
    Start();
    EXPECT_EQ(CallCount(kCloud, "pullDeviceData"), 0u);
    Task().OnVersionUpgrade("1.0.0");
    EXPECT_FALSE(Setting(TaskBackup::kSkipThisVersion));
}

// A start makes new task objects: the old one's answer and choice timer reach nothing.
TEST_F(TaskBackupTest, AReplacedTaskGetsNoAnswerAndShowsNoChoice) {
    DevicePullAnswers(Answer(Doc(kAppVersion, 300, 200)));
    Start();
    Run(1);  // answered: the choice is due in 3.5 s
    // The registry makes a fresh task when the manager is initialised again. At that moment the
    // old task has had its answer and its 3.5 s timer is still running.
    TasksMgr::s_registryForTests = [] { return std::vector<std::shared_ptr<BasicTask>>{std::make_shared<TaskBackup>()}; };
    // The new task must not be offered a save of its own, or a dialog would not show which of the
    // two tasks had opened it.
    DevicePullAnswers(std::nullopt);
    TasksMgr::S().Init();
    Start();
    // This runs well past the moment at which the old timer would have fired.
    Run(5);
    EXPECT_EQ(Choice(), nullptr);
    EXPECT_EQ(KrCloud::eventPullDeviceData.size(), 1u) << "only the new task listens";
}

// The restore from the choice, the store then reopened from disk as after a kill.
TEST_F(TaskBackupTest, ChoosingTheCloudRestoresEveryBackedUpKeyAndTheFlagSurvivesAKill) {
    // The backup is taken from a store with known values, then the store is wiped and the local
    // coins are set to 5. A 300 at the end can therefore come only from the restored document.
    Player& player = DataMgr::S().player();
    player.set_coins(300);
    player.set_totalExp(400);
    engine::PlayerPrefs::SetString("Settings_name", "Cloud Player");
    // Only registered keys enter the backup, so a plain string has to be added with its type
    // before the document is made.
    PlayerPrefsMgr::AddBackupKey("Settings_name", PlayerPrefsMgr::ValueType::String);
    TasksMgr::SetPublicSettingString(TasksMgr::kLastVersionName, "2.0.0", true);
    const std::string document = PlayerPrefsMgr::Backup();
    WipeStore();
    DataMgr::S().player().set_coins(5);
    DevicePullAnswers(Answer(document));
    Start();
    Run(4);
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(ColorOf(Choice()->m_buttonCloudUse), DeviceRecoverSelectDialog::kHighlight);
    Tap(Choice()->m_buttonCloudUse);
    Frame();
    ASSERT_NE(ChoiceConfirm(), nullptr);
    EXPECT_EQ(TextOf(ChoiceConfirm()->m_textCoins), "300");
    // The restore ends by loading this scene. The test program may not have it, so an empty one
    // gives the load a target.
    if (!engine::SceneManager::HasScene("preloading")) engine::SceneManager::RegisterScene("preloading", [] {});
    Tap(ChoiceConfirm()->m_buttonConfirm);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(Choice(), nullptr);
    EXPECT_FALSE(TasksMgr::S().running()) << "the tick stopped before the restore";
    EXPECT_TRUE(engine::SceneManager::isLoadPending()) << "the game starts again from its first scene";

    // The order imitates a killed process: first the open store is closed, then the manager and
    // the player data forget what they hold. What is read afterwards comes from disk, so a flag or
    // value that was set but not saved would be missing.
    engine::PlayerPrefs::CloseForTests();  // what is on disk, as a new process reads it
    PlayerPrefsMgr::ResetForTests();
    DataMgr::S().Reset();
    EXPECT_TRUE(Setting(TaskBackup::kIsSelectedSave));
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(document);
    // Each value is read back with the getter of its JSON type. The fallbacks, "<missing>" and
    // -12345, are values the document does not use, so a key that was not restored fails instead
    // of passing by its default.
    for (const auto& [key, value] : doc.items()) {
        SCOPED_TRACE(key);
        // The registry names the flag too now.
        if (key == PlayerPrefsMgr::kDeviceIdKey || key == PlayerPrefsMgr::kCachedKeysKey) continue;
        if (value.is_string())
            EXPECT_EQ(engine::PlayerPrefs::GetString(key, "<missing>"), value.get<std::string>());
        else if (value.is_number_integer())
            EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -12345), value.get<int>());
        else
            EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(key, -12345), value.get<float>());
    }
    EXPECT_EQ(DataMgr::S().player().coins(), 300);
}

// The save is older and complete, so the choice is offered. Taking the local side needs the same
// confirmation, but it only sets the flag: the coins stay at 77 and the tick goes on, with no
// restart of the game.
TEST_F(TaskBackupTest, ChoosingTheLocalStateSettlesAndKeepsIt) {
    DataMgr::S().player().set_coins(77);
    DevicePullAnswers(Answer(Doc("1.0.0", 300, 200)));
    Start();
    Run(4);
    ASSERT_NE(Choice(), nullptr);
    Tap(Choice()->m_buttonLocalUse);
    Frame();
    ASSERT_NE(ChoiceConfirm(), nullptr);
    Tap(ChoiceConfirm()->m_buttonConfirm);
    EXPECT_TRUE(Setting(TaskBackup::kIsSelectedSave));
    EXPECT_EQ(DataMgr::S().player().coins(), 77);
    EXPECT_TRUE(TasksMgr::S().running());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

// Through the simulated cloud: uploaded after settling, the store wiped as on a new device, the next
// start offers the choice and the cloud restores every backed-up key.
TEST_F(TaskBackupTest, ARoundTripThroughTheSimulatedCloudRestoresEveryBackedUpKey) {
    // No pull answer is prepared in this test. The document goes through the real upload and comes
    // back through the real pull, so a mismatch between the two formats would show here.
    Player& player = DataMgr::S().player();
    player.set_coins(640);
    player.set_totalExp(900);
    engine::PlayerPrefs::SetString("Settings_name", "Round Trip");
    PlayerPrefsMgr::AddBackupKey("Settings_name", PlayerPrefsMgr::ValueType::String);
    TasksMgr::SetPublicSettingString(TasksMgr::kLastVersionName, "1.0.0", true);
    // The upload needs a settled save, and the same flag keeps the start that follows from
    // pulling.
    SetSetting(TaskBackup::kIsSelectedSave, true);
    Start();
    TaskBackup::BackupWithDeviceID();
    Run(0.5);
    // The simulated cloud keeps the save in a file named by the attribution id. Reading it
    // directly gives the uploaded text as the reference for the comparison at the end, and binary
    // mode keeps it unchanged.
    std::ifstream in(android::Simulator::DeviceSavePath(Sim().AttributionId()), std::ios::binary);
    const std::string uploaded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(uploaded.empty()) << "nothing in the cloud";

    // The wipe takes the settled flag with it, so the next start pulls again, while the file of
    // the simulated cloud stays.
    WipeStore();
    Start();
    Run(4);
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(TextOf(Choice()->m_textCloudCoins), "640");
    if (!engine::SceneManager::HasScene("preloading")) engine::SceneManager::RegisterScene("preloading", [] {});
    Tap(Choice()->m_buttonCloudUse);
    Frame();
    ASSERT_NE(ChoiceConfirm(), nullptr);
    Tap(ChoiceConfirm()->m_buttonConfirm);

    engine::PlayerPrefs::CloseForTests();
    PlayerPrefsMgr::ResetForTests();
    DataMgr::S().Reset();
    EXPECT_TRUE(Setting(TaskBackup::kIsSelectedSave));
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(uploaded);
    int checked = 0;
    for (const auto& [key, value] : doc.items()) {
        SCOPED_TRACE(key);
        // The device id and the list of cached keys may differ from the document after a restore,
        // so they are not compared and not counted.
        if (key == PlayerPrefsMgr::kDeviceIdKey || key == PlayerPrefsMgr::kCachedKeysKey) continue;
        ++checked;
        if (value.is_string()) {
            EXPECT_EQ(engine::PlayerPrefs::GetString(key, "<missing>"), value.get<std::string>());
        } else if (value.is_number_integer()) {
            EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -12345), value.get<int>());
        } else {
            EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(key, -12345), value.get<float>());
        }
    }
    // A document with nearly nothing in it would pass the loop without a single comparison. The
    // count makes sure that at least four keys were really checked.
    EXPECT_GE(checked, 4);
    EXPECT_EQ(DataMgr::S().player().coins(), 640);
}

// The feedback mail's device line is the id of the last device pull or push.
TEST_F(TaskBackupTest, TheCachedDeviceIdIsTheLastOneUsed) {
    // Nothing has been pulled or pushed yet, so the id is empty. After the start it is set even
    // though the pull has brought no save: sending the request is enough.
    EXPECT_EQ(TaskBackup::cachedDeviceId(), "");
    DevicePullAnswers(std::nullopt);
    Start();
    EXPECT_EQ(TaskBackup::cachedDeviceId(), Sim().AttributionId());
}

}  // namespace
