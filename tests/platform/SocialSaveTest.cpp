// The social save: the backup task's login, authorisation and transfers, and the two dialogs that
// put them in front of the player; the device choice's highlight and its confirmation.
#include <gtest/gtest.h>

#include "BackupTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/PlayerPrefsMgr.h"

using namespace backup_test;

namespace {
using SocialSaveTest = BackupTest;
using Summary = TaskBackup::DataSummary;

// Shows the dialog, runs one frame so that it has started, and then looks it up by name among the
// open dialogs. Gives null when it is not open, so callers check the result before touching its
// buttons.
FBRecoverSelectDialog* OpenSocialDialog() {
    FBRecoverSelectDialog::Show();
    engine::PlayerLoop::Tick(1.0 / 60);  // started
    auto* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::FBRecoverSelectDialog);
    return go ? go->GetComponent<FBRecoverSelectDialog>() : nullptr;
}

// Null means that no confirmation is open. The tests use that as a result in itself, to show that
// a press was refused or that the dialog has closed.
FBRecoverConfirmDialog* SocialConfirm() {
    auto* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::FBRecoverConfirmDialog);
    return go ? go->GetComponent<FBRecoverConfirmDialog>() : nullptr;
}

// A button reference that is not set counts as not shown, so a check for a hidden button also
// passes when the reference is empty.
bool Shown(const engine::Ref<engine::Button>& b) { return b.get() && b->gameObject()->activeSelf(); }

// Logs the simulated account in and stores `document` as its social save.
void SocialSaveHolds(const std::string& document) {
    android::Simulator& sim = android::Simulator::S();
    // The user must be set first, because the path of the save below is built from this id.
    sim.cloud.loggedInUser = sim.SocialUserId();
    sim.cloud.loginToken = "fb-test";
    // Only the parent folder is taken from this path, so the id "x" is a filler and no file is
    // made for it.
    std::filesystem::create_directories(std::filesystem::path(android::Simulator::SocialSavePath("x")).parent_path());
    // The temporary stream closes at the end of the statement, so the document is on disk before
    // any pull. An empty document leaves an empty file, which the tests use as "no social save".
    std::ofstream(android::Simulator::SocialSavePath(sim.cloud.loggedInUser)) << document;
}

TEST_F(SocialSaveTest, ADownloadWhileLoggedOutLogsInAuthorisesPullsAndReportsOnce) {
    Start();
    SocialSaveHolds(Doc("1.0.0", 120, 300));
    // Logged out only after the save was stored. The file stays under the simulated account's id,
    // so the login below finds it again.
    Sim().cloud.loggedInUser.clear();
    Native().ClearCalls();
    std::vector<bool> reports;
    Task().FBDownload([&](bool ok) { reports.push_back(ok); });
    // The chain stops at the login request: nothing goes to the cloud until the player has
    // answered the sheet.
    EXPECT_EQ(CloudCalls(), (std::vector<std::string>{"VessaFB.getToken", "VessaFB.isLogin", "VessaFB.login"}));
    EXPECT_EQ(std::get<std::string>(Native().CallsTo(kFB, "login")[0].args[0]), R"(["public_profile"])");
    AnswerLoginSheet(true);
    Run(1);
    // After the login the task starts its checks again from the top. It finds no authorisation,
    // asks for it, then checks login and authorisation once more before it pulls. A changed order
    // or a skipped check shows up here.
    EXPECT_EQ(CloudCalls(), (std::vector<std::string>{"VessaFB.getToken", "VessaFB.isLogin", "VessaFB.login", "VessaFB.getToken",
                                                      "VessaFB.isLogin", "VelmarCloud.isAuthorized",
                                                      "VelmarCloud.authFacebook", "VessaFB.getToken", "VessaFB.isLogin",
                                                      "VelmarCloud.isAuthorized", "VelmarCloud.pullData"}));
    EXPECT_EQ(reports, std::vector<bool>{true});
    ASSERT_TRUE(Task().GetFBCloudData().has_value());
    // The summary holds a rank and not the experience: 300 is turned into a level by the player's
    // own table, while the 120 coins are taken as they are.
    EXPECT_EQ(*Task().GetFBCloudData(), (Summary{DataMgr::S().player().GetLevelOfExp(300), 120}));
    // The callback must be dropped after its first report, otherwise this second answer would call
    // it again.
    android::MessageQueue::S().PostToReceiver("onCloudPullData", Answer("{}"));
    Run(0.5);
    EXPECT_EQ(reports.size(), 1u) << "a late second answer reaches nobody";
}

// Each failing step reports false once and makes no later request.
TEST_F(SocialSaveTest, EachFailingStepReportsFalseOnce) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        bool upload;
        // The name of the last native call shows where the chain stopped: anything requested after
        // the failing step would take its place.
        const char* lastCall;
    };
    const Case cases[] = {
        {"login cancelled", [] { Sim().cloud.loggedInUser.clear(); }, false, "VessaFB.login"},
        {"authorisation refused", [] { AnswerWith("authFacebook", {android::JavaType::String, android::JavaType::String},
                                                  "onCloudAuth", R"({"errcode":401,"err":"refused"})"); },
         true, "VelmarCloud.authFacebook"},
        {"pull failed", [] { AnswerWith("pullData", {}, "onCloudPullData", R"({"errcode":500})"); }, false,
         "VelmarCloud.pullData"},
        {"push failed", [] { AnswerWith("pushData", {android::JavaType::String, android::JavaType::Boolean}, "onCloudPushData",
                                        R"({"errcode":500,"err":"full"})"); },
         true, "VelmarCloud.pushData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every pass starts from a reset native layer and a fresh cloud state, so one case's
        // broken step cannot decide the next.
        Native().ResetForTests();
        Sim().cloud = {};
        Start();
        SocialSaveHolds(Doc("1.0.0", 1, 1));
        // Must follow SocialSaveHolds, which logs the account in: the first case works by undoing
        // exactly that.
        c.breakIt();
        std::vector<bool> reports;
        auto report = [&](bool ok) { reports.push_back(ok); };
        if (c.upload)
            Task().FBUpload(report);
        else
            Task().FBDownload(report);
        // Only the cancelled login leaves a sheet waiting for an answer. The other cases stay
        // logged in and fail by themselves during Run.
        if (Sim().adScreen() != android::Simulator::AdScreen::None || Sim().cloud.loggedInUser.empty()) AnswerLoginSheet(false);
        Run(1);
        EXPECT_EQ(reports, std::vector<bool>{false});
        ASSERT_FALSE(CloudCalls().empty());
        EXPECT_EQ(CloudCalls().back(), c.lastCall);
        // Holds for uploads too: a failed chain leaves no cloud summary that a dialog could
        // mistake for a real one.
        EXPECT_FALSE(Task().GetFBCloudData().has_value());
    }
}

TEST_F(SocialSaveTest, AnUploadPushesTheBackupDocumentAndTheCloudHoldsIt) {
    Start();
    SocialSaveHolds("");
    // The coins are changed after the empty save was written, so 4321 can reach the file only
    // through the upload.
    DataMgr::S().player().set_coins(4321);
    bool reported = false;
    Task().FBUpload([&](bool ok) { reported = ok; });
    Run(1);
    EXPECT_TRUE(reported);
    std::ifstream in(android::Simulator::SocialSavePath(Sim().cloud.loggedInUser));
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A default of -1 keeps a missing key apart from a stored amount.
    EXPECT_EQ(JsonHelper::GetInt(JsonHelper::ToObject(stored), "Player_coins", -1), 4321);
    EXPECT_EQ(std::get<bool>(Native().CallsTo(kCloud, "pushData")[0].args[1]), true) << "a manual upload";
}

// The social save dialog: what it shows logged out and in, and each failure's warning.
TEST_F(SocialSaveTest, TheDialogLogsInThenOffersUploadAndDownload) {
    Start();
    Sim().cloud.loggedInUser.clear();
    FBRecoverSelectDialog* dialog = OpenSocialDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Shown(dialog->m_buttonFBLogin));
    EXPECT_FALSE(Shown(dialog->m_buttonUpload));
    EXPECT_FALSE(Shown(dialog->m_buttonDownload));
    // Opening the dialog while logged out must not touch the cloud.
    EXPECT_EQ(CallCount(kCloud, "pullData"), 0u);

    Tap(dialog->m_buttonFBLogin);
    AnswerLoginSheet(false);
    EXPECT_EQ(AlertText(), Loc::Get("FBLoginError"));
    EXPECT_TRUE(Shown(dialog->m_buttonFBLogin));

    // The first warning is closed so that a later AlertText() reads a new alert and not this one.
    UIMgr::S().CloseUIDialog(UIDialogName::CommonAlert);
    Tap(dialog->m_buttonFBLogin);
    AnswerLoginSheet(true);
    EXPECT_FALSE(Shown(dialog->m_buttonFBLogin));
    EXPECT_TRUE(Shown(dialog->m_buttonUpload));
    EXPECT_TRUE(Shown(dialog->m_buttonDownload));
    // Authorisation and pull are answered over later frames, so the buttons are there at once but
    // the data only after this.
    Run(1);
    EXPECT_EQ(CallCount(kCloud, "pullData"), 1u) << "a download starts once logged in";
    // Ready means that the download has been answered, valid that it brought a usable save. An
    // empty cloud gives ready without valid, and the download press then ends in a warning instead
    // of a confirmation.
    EXPECT_TRUE(dialog->m_dataIsReady);
    EXPECT_FALSE(dialog->m_dataIsValid) << "no social save yet";

    Tap(dialog->m_buttonDownload);
    EXPECT_EQ(AlertText(), Loc::Get("FBCloudDataIsNull"));
    EXPECT_EQ(SocialConfirm(), nullptr);
}

// No social save yet: the upload's confirmation shows cloud coins 0 and rank 1.
TEST_F(SocialSaveTest, UploadingWithNoSocialSaveShowsCoinsZeroRankOneThenSaysSo) {
    Start();
    SocialSaveHolds("");
    DataMgr::S().player().set_coins(55);
    FBRecoverSelectDialog* dialog = OpenSocialDialog();
    // Lets the first download finish. A press before its answer would wait behind the loading
    // screen and not open the confirmation at once.
    Run(1);
    Tap(dialog->m_buttonUpload);
    Frame();
    FBRecoverConfirmDialog* confirm = SocialConfirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(TextOf(confirm->m_textTitle), Loc::Get("Upload to Cloud"));
    EXPECT_EQ(TextOf(confirm->m_textDescription), Loc::Get("FBUploadConfirmHint"));
    // With no save to summarise, the cloud side shows 0 coins and rank 1, while the 55 local coins
    // show that the two sides are not mixed up.
    EXPECT_EQ(TextOf(confirm->m_textCloudCoins), "0");
    EXPECT_EQ(TextOf(confirm->m_textCloudRank), "1");
    EXPECT_EQ(TextOf(confirm->m_textLocalCoins), "55");
    Tap(confirm->m_buttonConfirm);
    // The loading screen covers the time between the confirmation and the push's answer, so it
    // must be up now and gone after Run.
    EXPECT_TRUE(Loading());
    Run(1);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(AlertText(), Loc::Get("FBUploadDataSucceed"));
    EXPECT_EQ(SocialConfirm(), nullptr);
    EXPECT_FALSE(IsOpen(UIDialogName::FBRecoverSelectDialog)) << "a confirmed upload closes both";
}

TEST_F(SocialSaveTest, AFailedUploadWarnsAndTheConfirmationStays) {
    Start();
    SocialSaveHolds("");
    // Only the push is made to fail. The pull still works, so the dialog gets as far as the
    // confirmation.
    AnswerWith("pushData", {android::JavaType::String, android::JavaType::Boolean}, "onCloudPushData", R"({"errcode":500})");
    FBRecoverSelectDialog* dialog = OpenSocialDialog();
    Run(1);
    Tap(dialog->m_buttonUpload);
    Frame();
    ASSERT_NE(SocialConfirm(), nullptr);
    Tap(SocialConfirm()->m_buttonConfirm);
    Run(1);
    EXPECT_EQ(AlertText(), Loc::Get("FBUploadDataError"));
    // Both dialogs stay open after the failure, so the player can try again without starting over.
    EXPECT_NE(SocialConfirm(), nullptr);
    EXPECT_TRUE(IsOpen(UIDialogName::FBRecoverSelectDialog));
}

// A press before the first download answered waits for it, then goes on by itself.
TEST_F(SocialSaveTest, APressBeforeTheFirstAnswerWaitsForTheDownload) {
    Start();
    SocialSaveHolds(Doc("1.0.0", 900, 300));
    // With nullopt no answer is sent, which holds the download open for as long as the test needs.
    AnswerWith("pullData", {}, "onCloudPullData", std::nullopt);  // answered by hand below
    FBRecoverSelectDialog* dialog = OpenSocialDialog();
    Run(1);
    ASSERT_TRUE(dialog->m_isDownloading);
    // The press is remembered while the download runs: the loading screen goes up, and the
    // confirmation has to wait for the answer.
    Tap(dialog->m_buttonDownload);
    Frame();
    EXPECT_TRUE(Loading());
    EXPECT_EQ(SocialConfirm(), nullptr);
    // Posting the answer by hand completes the download. The remembered press then opens the
    // confirmation without a second tap.
    android::MessageQueue::S().PostToReceiver("onCloudPullData", Answer(Doc("1.0.0", 900, 300)));
    Run(0.5);
    EXPECT_FALSE(Loading());
    ASSERT_NE(SocialConfirm(), nullptr) << "the confirmation opens by itself";
    EXPECT_EQ(TextOf(SocialConfirm()->m_textTitle), Loc::Get("Download from Cloud"));
    EXPECT_EQ(TextOf(SocialConfirm()->m_textCloudCoins), "900");
}

TEST_F(SocialSaveTest, AWaitingPressOnAFailedDownloadWarns) {
    Start();
    SocialSaveHolds("");
    AnswerWith("pullData", {}, "onCloudPullData", std::nullopt);
    FBRecoverSelectDialog* dialog = OpenSocialDialog();
    Run(1);
    // Upload is pressed here, not download: either button waits for the first answer, and a failed
    // one stops both.
    Tap(dialog->m_buttonUpload);
    // An error is a failure and not an empty cloud, so the warning is FBGetCloudDataError and no
    // confirmation with 0 coins may open.
    android::MessageQueue::S().PostToReceiver("onCloudPullData", R"({"errcode":500})");
    Run(0.5);
    EXPECT_EQ(AlertText(), Loc::Get("FBGetCloudDataError"));
    EXPECT_EQ(SocialConfirm(), nullptr);
}

// Closing the dialog during a download: the late answer reaches no callback.
TEST_F(SocialSaveTest, ADialogClosedDuringADownloadGetsNoLateAnswer) {
    Start();
    SocialSaveHolds(Doc("1.0.0", 900, 300));
    AnswerWith("pullData", {}, "onCloudPullData", std::nullopt);
    FBRecoverSelectDialog* dialog = OpenSocialDialog();
    Run(1);
    Tap(dialog->m_buttonClose);
    // Gives the dialog time to close completely before the late answer arrives.
    Run(0.5);
    ASSERT_FALSE(IsOpen(UIDialogName::FBRecoverSelectDialog));
    // A valid save is sent on purpose, since it is the answer that would open or show something if
    // the closed dialog were still listening.
    android::MessageQueue::S().PostToReceiver("onCloudPullData", Answer(Doc("1.0.0", 900, 300)));
    Run(0.5);
    EXPECT_EQ(SocialConfirm(), nullptr);
    EXPECT_FALSE(IsOpen(UIDialogName::CommonAlert));
    EXPECT_FALSE(Loading());
}

// The social restore, the store then reopened from disk as after a kill.
TEST_F(SocialSaveTest, ASocialRestoreReplacesTheStoreAndTheFlagSurvivesAKill) {
    Player& player = DataMgr::S().player();
    player.set_coins(900);
    player.set_totalExp(300);
    // Stored before the backup is taken, so that the document carries a version name.
    TasksMgr::SetPublicSettingString(TasksMgr::kLastVersionName, "1.0.0", true);
    const std::string document = PlayerPrefsMgr::Backup();
    WipeStore();
    // The local state now differs from the document, so the 900 coins checked at the end can come
    // only from the restore.
    DataMgr::S().player().set_coins(3);
    Start();
    SocialSaveHolds(document);
    FBRecoverSelectDialog* dialog = OpenSocialDialog();
    Run(1);
    ASSERT_TRUE(dialog->m_dataIsValid);
    Tap(dialog->m_buttonDownload);
    Frame();
    ASSERT_NE(SocialConfirm(), nullptr);
    // The restore ends by loading a scene, so the test registers an empty one if none has been set
    // up.
    if (!engine::SceneManager::HasScene("preloading")) engine::SceneManager::RegisterScene("preloading", [] {});
    Tap(SocialConfirm()->m_buttonConfirm);
    // The tasks must have stopped by now, before the restart, so that none of them works on the
    // replaced store.
    EXPECT_FALSE(TasksMgr::S().running());
    EXPECT_TRUE(engine::SceneManager::isLoadPending()) << "the game starts again from its first scene";

    // Closing the store and resetting both managers drops what is held in memory, so everything
    // read from here on comes from disk, as in a new process.
    engine::PlayerPrefs::CloseForTests();
    PlayerPrefsMgr::ResetForTests();
    DataMgr::S().Reset();
    EXPECT_TRUE(Setting(TaskBackup::kIsSelectedSave));
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(document);
    for (const auto& [key, value] : doc.items()) {
        SCOPED_TRACE(key);
        // The registry names the flag too now.
        if (key == PlayerPrefsMgr::kDeviceIdKey || key == PlayerPrefsMgr::kCachedKeysKey) continue;
        if (value.is_string()) {
            // The fallback texts and numbers in this loop are values the document does not hold,
            // so a key that was not restored fails instead of matching by chance.
            EXPECT_EQ(engine::PlayerPrefs::GetString(key, "<missing>"), value.get<std::string>());
        } else if (value.is_number_integer()) {
            EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -12345), value.get<int>());
        }
    }
    EXPECT_EQ(DataMgr::S().player().coins(), 900);
}

// The device choice: the better side is highlighted, ties go to the local state.
TEST_F(SocialSaveTest, TheChoiceHighlightsTheBetterSaveAndTiesGoToTheLocalState) {
    struct Case {
        Summary cloud, local;
        bool cloudBetter;
    };
    // Rank decides first and coins only between equal ranks: 13 with 0 coins beats 12 with 999,
    // and at rank 12 it takes 41 coins against 40. Equal on both counts goes to the local side.
    const Case cases[] = {
        {{13, 0}, {12, 999}, true},
        {{12, 41}, {12, 40}, true},
        {{12, 40}, {12, 40}, false},
        {{12, 39}, {12, 40}, false},
        {{11, 999}, {12, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cloud.rank) + "/" + std::to_string(c.cloud.coins));
        DeviceRecoverSelectDialog::Show(c.cloud, c.local, nullptr);
        ASSERT_NE(Choice(), nullptr);
        // The two checks together require exactly one highlighted button, never both and never
        // neither.
        EXPECT_EQ(ColorOf(Choice()->m_buttonCloudUse) == DeviceRecoverSelectDialog::kHighlight, c.cloudBetter);
        EXPECT_EQ(ColorOf(Choice()->m_buttonLocalUse) == DeviceRecoverSelectDialog::kHighlight, !c.cloudBetter);
        EXPECT_EQ(TextOf(Choice()->m_textCloudRank), std::to_string(c.cloud.rank));
        EXPECT_EQ(TextOf(Choice()->m_textLocalCoins), std::to_string(c.local.coins));
        // Closed after each case so that the next Show opens with its own summaries.
        UIMgr::S().CloseGlobalControl(UIGlobalControlName::DeviceRecoverSelectDialog, true);
    }
}

TEST_F(SocialSaveTest, ClosingTheConfirmationReturnsToTheChoiceWithTimeStopped) {
    std::vector<bool> chosen;
    // A summary is rank and then coins, so the cloud side is rank 20 and the local side rank 3.
    // These ranks show below which side the confirmation was opened for.
    DeviceRecoverSelectDialog::Show({20, 10}, {3, 5}, [&](bool cloud) { chosen.push_back(cloud); });
    Frame();
    ASSERT_NE(Choice(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    Tap(Choice()->m_buttonCloudUse);
    Frame();
    ASSERT_NE(ChoiceConfirm(), nullptr);
    EXPECT_EQ(TextOf(ChoiceConfirm()->m_textRank), "20");
    Tap(ChoiceConfirm()->m_buttonClose);
    Frame();
    EXPECT_EQ(ChoiceConfirm(), nullptr);
    ASSERT_NE(Choice(), nullptr) << "back on the choice";
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // Picking a side is not yet a choice: the callback runs only from the confirmation's confirm
    // button, so backing out reports nothing.
    EXPECT_TRUE(chosen.empty());
    Tap(Choice()->m_buttonLocalUse);
    Frame();
    EXPECT_EQ(TextOf(ChoiceConfirm()->m_textRank), "3");
    Tap(ChoiceConfirm()->m_buttonConfirm);
    Frame();
    // False means the local state. One entry shows that the cloud side picked first and then
    // abandoned was not reported as well.
    EXPECT_EQ(chosen, std::vector<bool>{false});
    EXPECT_EQ(Choice(), nullptr);
    // Time runs again only once the choice is confirmed. It stayed at 0 while the player went back
    // and forth between the two dialogs.
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
