// The developer panel, the frame-rate readout and the frame-rate sampler.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/FramePacer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "shell/CalculateFPS.h"
#include "shell/DialogFixture.h"
#include "shell/FPSDisplay.h"
#include "shell/TestDialog.h"
#include "shell/TestInterstitial.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/bridge/Platform.h"

namespace {

// Drives the developer panel, the frame-rate readout and the sampler, then checks what they leave
// in the player data, the preferences and the sampler's static counters. The frame target and
// those counters belong to the whole process, so they are reset before and after every test. Time
// moves by fixed steps handed to the player loop, which keeps sample counts independent of the
// machine's speed.
class DeveloperTools : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        CalculateFPS::ResetForTests();
        engine::Application::targetFrameRate = 60;
    }
    void TearDown() override {
        engine::Application::targetFrameRate = 60;
        CalculateFPS::ResetForTests();
        DialogTest::TearDown();
    }
    TestDialog* OpenPanel() {
        TestDialog* panel = Open<TestDialog>(UIDialogName::TestDialog);
        Frame();
        return panel;
    }
    // The InputField must sit on the direct parent of m_textExp; GetComponent looks no further up.
    // All the panel's entries in these tests go through this one box, so a new text replaces the
    // last.
    static void Enter(TestDialog* panel, const std::string& text) {
        panel->m_textExp->transform()->parent()->gameObject()->GetComponent<engine::InputField>()->set_text(text);
    }
    // Passes n * dt seconds of game time: 140 steps of 1/30 are about 4.67 seconds.
    static void StepFrames(int n, double dt) {
        for (int i = 0; i < n; ++i) engine::PlayerLoop::Tick(dt);
    }
};

TEST_F(DeveloperTools, WithTheSwitchesOffThePanelHasNoActionsAndTheReadoutIsOff) {
    if (android::kDeveloperBuild) GTEST_SKIP() << "a developer build may have switches on";
    TestDialog* panel = OpenPanel();
    ASSERT_TRUE(panel);
    for (const auto* b : {&panel->m_buttonAddCoin, &panel->m_buttonAddThemeItem, &panel->m_buttonChangeRank})
        EXPECT_FALSE((*b)->gameObject()->activeSelf());
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // id after it open.
    EXPECT_EQ(panel->m_textDeviceId->text().rfind("AdjustId: ", 0), 0u);

    engine::GameObject* readout = engine::GameObject::Create("FPSDisplay");
    readout->AddComponent<FPSDisplay>();
    Frame();
    EXPECT_FALSE(readout->activeSelf());
    EXPECT_FALSE(engine::GUI::HasDrawers());
}

TEST_F(DeveloperTools, TheRankEntryMustBeALevelBelowTheMaximum) {
    TestDialog* panel = OpenPanel();
    const int level = DataMgr::S().player().level();
    const std::string max = std::to_string(defines->kMaxLevel);
    for (const std::string& bad : {std::string("1"), max, std::string("abc"), std::string("")}) {
        SCOPED_TRACE(bad);
        Enter(panel, bad);
        panel->onClickChangeRank();
        ASSERT_TRUE(IsOpen(UIDialogName::CommonAlert));
        // Closed in every round, or the next round's check, and the final one that no alert is
        // open, would see this old alert.
        UIMgr::S().CloseUIDialog(UIDialogName::CommonAlert);
        EXPECT_EQ(DataMgr::S().player().level(), level);
        EXPECT_FALSE(engine::SceneManager::isLoadPending());
    }
    // The test has no start-up scenes; a stand-in catches the load.
    if (!engine::SceneManager::HasScene("loading")) engine::SceneManager::RegisterScene("loading", [] {});
    Enter(panel, "5");
    panel->onClickChangeRank();
    EXPECT_EQ(DataMgr::S().player().level(), 5);
    // No frame runs after the click, so the load is still pending here and can be observed.
    EXPECT_TRUE(engine::SceneManager::isLoadPending());
    EXPECT_FALSE(IsOpen(UIDialogName::CommonAlert));
}

TEST_F(DeveloperTools, AnFpsEntrySetsTheFrameTargetAndKeepsThePanel) {
    TestDialog* panel = OpenPanel();
    // The "fps" ending is what makes the entry a frame rate; the bare "12" below takes the other
    // path, is stored as TestExp and closes the panel, so it comes last.
    Enter(panel, "45fps");
    Tap(panel->m_buttonExpConfirm);
    EXPECT_EQ(engine::Application::targetFrameRate, 45);
    EXPECT_TRUE(IsOpen(UIDialogName::TestDialog));
    for (const char* none : {"0fps", "-5fps"}) {
        SCOPED_TRACE(none);
        Enter(panel, none);
        panel->onClickExpConfirm();
        // The target itself may be zero or negative; it is FramePacer that then falls back to a
        // period of 1/60 second.
        EXPECT_NEAR(engine::FramePacer(engine::Application::targetFrameRate).period(), 1.0 / 60, 1e-9)
            << "the loop keeps its default rate";
    }
    Enter(panel, "xfps");
    panel->onClickExpConfirm();
    // An entry without a number leaves the target alone, so it is still the -5 from the loop's
    // last round.
    EXPECT_EQ(engine::Application::targetFrameRate, -5);
    Enter(panel, "12");
    panel->onClickExpConfirm();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("TestExp"), 12);
    EXPECT_FALSE(IsOpen(UIDialogName::TestDialog));
}

TEST_F(DeveloperTools, TheCoinEntryAddsAndAnnouncesAndSaturatesAtTheLimit) {
    std::vector<int> announced;
    const engine::ListenerId listener = engine::ListenerId::Token();
    Tessel::EventSystem::S().Register(UICommonMessage::RefreshCoins, listener,
                                      [&](int, const Tessel::Args& a) { announced.push_back(std::any_cast<int>(a[0])); });
    TestDialog* panel = OpenPanel();
    Player& player = DataMgr::S().player();
    player.set_coins(50);
    for (const char* nothing : {"0", "-3", "abc", ""}) {
        Enter(panel, nothing);
        panel->onClickAddCoins();
    }
    EXPECT_EQ(player.coins(), 50);
    EXPECT_TRUE(announced.empty());
    Enter(panel, "100");
    panel->onClickAddCoins();
    EXPECT_EQ(player.coins(), 150);
    // 150 plus this entry would overflow an int, so the balance has to stop at INT_MAX.
    Enter(panel, "2147483647");
    panel->onClickAddCoins();
    EXPECT_EQ(player.coins(), INT_MAX);
    // The message carries the amount entered, not the new balance or the actual rise: 100 rather
    // than 150, then INT_MAX although the balance rose by 2147483497.
    EXPECT_EQ(announced, (std::vector<int>{100, INT_MAX}));
    // The handler holds a reference to the local vector, so it must be gone before the test
    // returns.
    Tessel::EventSystem::S().UnRegister(UICommonMessage::RefreshCoins, listener);
}

TEST_F(DeveloperTools, TheStarsEntryWarnsWhenItIsNotAboveZero) {
    TestDialog* panel = OpenPanel();
    // The accepted entry goes first, while no alert from a refused one can be open.
    Enter(panel, "3");
    panel->onClickAddStars();
    EXPECT_FALSE(IsOpen(UIDialogName::CommonAlert));
    Enter(panel, "0");
    panel->onClickAddStars();
    EXPECT_TRUE(IsOpen(UIDialogName::CommonAlert));
}

TEST_F(DeveloperTools, TheTestInterstitialReportsItsDismissalAsTheNativeLayerWould) {
    auto* receiver = engine::GameObject::Create("VessaMessenger")->AddComponent<HbVessaMessenger>();
    Platform::vessaMessenger = receiver;
    std::vector<std::string> dismissed;
    const engine::ListenerId id =
        HbVessaMessenger::eventInterstitialDismissed.Add([&](const std::string& token) { dismissed.push_back(token); });
    engine::GameObject* go = engine::GameObject::Create("TestInterstitial");
    auto* ad = go->AddComponent<TestInterstitial>();
    ad->token = "tok-7";
    ad->m_tokenText = go->AddComponent<engine::Text>();
    Frame();
    EXPECT_EQ(ad->m_tokenText->text(), "Token: tok-7");
    // The Ref turns false once its object is destroyed, whereas the raw pointer would dangle.
    const engine::Ref<engine::GameObject> kept(go);
    ad->OnClose();
    // Checked before another frame runs: the report has to go out within OnClose, while the
    // destruction is given a frame to take effect.
    EXPECT_EQ(dismissed, std::vector<std::string>{"tok-7"});
    Frame();
    EXPECT_FALSE(kept) << "it destroys its own object";
    HbVessaMessenger::eventInterstitialDismissed.Remove(id);
    Platform::vessaMessenger = nullptr;
}

TEST_F(DeveloperTools, TheReadoutFormatsItsSmoothedFrameTime) {
    FPSDisplay display;
    // 1 / 0.02 gives 50 frames a second and 0.02 * 1000 gives 20.0 ms; a zero time below divides
    // to infinity, which is printed as a word.
    display.deltaTime = 0.02f;
    EXPECT_EQ(display.ReadoutText(), "50 fps (20.0 ms)");
    display.deltaTime = 0;
    EXPECT_EQ(display.ReadoutText(), "Infinity fps (0.0 ms)");
}

TEST_F(DeveloperTools, TheSamplerCapsAtSixtyAndFeedsTheLowestAverage) {
    engine::GameObject* go = engine::GameObject::Create("CalculateFPS");
    auto* sampler = go->AddComponent<CalculateFPS>();
    StepFrames(250, 1.0 / 120);  // about two seconds at 120 frames a second
    EXPECT_EQ(CalculateFPS::mLastFps, 60);
    EXPECT_EQ(CalculateFPS::mSecCount, 2);
    // The first sample here may still contain a few fast frames, so the run is long enough for the
    // last one to be wholly at 30.
    StepFrames(140, 1.0 / 30);
    EXPECT_EQ(CalculateFPS::mLastFps, 30);

    // An hour's jump of the wall clock changes no sample.
    const int64_t before = CalculateFPS::mSecCount;
    engine::Clock::SetNowForTests(engine::Clock::NowMillis() + 3600 * 1000);
    // 31 frames are about 1.03 seconds, enough for one sample and too short for two.
    StepFrames(31, 1.0 / 30);
    EXPECT_EQ(CalculateFPS::mSecCount, before + 1);
    EXPECT_EQ(CalculateFPS::mLastFps, 30);
    // Taken from the clock already moved forward, so it now stands about an hour behind where it
    // began.
    engine::Clock::SetNowForTests(engine::Clock::NowMillis() - 2 * 3600 * 1000);
    StepFrames(31, 1.0 / 30);
    EXPECT_EQ(CalculateFPS::mSecCount, before + 2);
    EXPECT_EQ(CalculateFPS::mLastFps, 30);

    engine::Clock::SetNowForTests(std::nullopt);

    // Back from the background, the next sample measures from the return.
    sampler->OnApplicationPause(true);
    const int64_t paused = CalculateFPS::mSecCount;
    // More than three seconds, which would have added samples if the sampler were not paused.
    StepFrames(100, 1.0 / 30);
    EXPECT_EQ(CalculateFPS::mSecCount, paused);
    sampler->OnApplicationPause(false);
    // 29 frames are about 0.97 seconds, just short of a sample; the three after them cross the
    // second. Counting from before the pause would give a sample too early.
    StepFrames(29, 1.0 / 30);
    EXPECT_EQ(CalculateFPS::mSecCount, paused);
    StepFrames(3, 1.0 / 30);
    EXPECT_EQ(CalculateFPS::mSecCount, paused + 1);
    // 10,000 ticks make a millisecond and the remainder is dropped: 12345.6789 becomes 12345.
    EXPECT_EQ(CalculateFPS::TickToMilliSec(123456789), 12345);
}

TEST_F(DeveloperTools, EverySixthSampleTheAverageGoesToTheRecordWhichKeepsTheLowest) {
    engine::GameObject::Create("CalculateFPS")->AddComponent<CalculateFPS>();
    const std::string key = std::string(GameInfo::kPrefix) + "averageFps";
    // The target is the total count since the reset, not a number of further samples. The limit of
    // 2000 frames makes a stalled sampler fail the checks instead of hanging the test.
    auto stepUntil = [](int64_t samples, double dt) {
        for (int i = 0; i < 2000 && CalculateFPS::mSecCount < samples; ++i) engine::PlayerLoop::Tick(dt);
    };
    stepUntil(5, 1.0 / 120);
    // 100 is the fallback for a missing key, so nothing has been recorded after five samples.
    EXPECT_FLOAT_EQ(PlayerPrefsMgr::GetFloat(key, 100), 100);
    stepUntil(6, 1.0 / 120);
    EXPECT_FLOAT_EQ(PlayerPrefsMgr::GetFloat(key, 100), 60);
    stepUntil(12, 1.0 / 30);
    // The field is a running sum over all samples so far, so it must be read before stepping on.
    // Six samples at 60 and six near 30 average about 45.
    const float average = static_cast<float>(CalculateFPS::mLastMintueFps / 12);
    EXPECT_LT(average, 60);
    EXPECT_FLOAT_EQ(PlayerPrefsMgr::GetFloat(key, 100), average);
    // Six more samples at 60 lift the average to about 50, above the record.
    stepUntil(18, 1.0 / 120);
    EXPECT_FLOAT_EQ(PlayerPrefsMgr::GetFloat(key, 100), average) << "a higher average is not kept";
}

TEST_F(DeveloperTools, TheSamplersReadoutDrawsInTheImmediatePassOnlyWhenAsked) {
    engine::Screen::SetSize(1080, 1920);
    auto* sampler = engine::GameObject::Create("CalculateFPS")->AddComponent<CalculateFPS>();
    StepFrames(70, 1.0 / 60);
    ASSERT_GT(CalculateFPS::mSecCount, 0);
    engine::DrawList off, on;
    // The baseline: the sampler already has a sample but has not been asked to draw.
    engine::UISystem::S().Build(off);
    sampler->set_drawOnGUI(true);
    engine::UISystem::S().Build(on);
    EXPECT_GT(on.vertices.size(), off.vertices.size());
    // The draw switch stays on, so returning to the baseline count shows that deactivating the
    // object is enough to stop the drawing.
    sampler->gameObject()->SetActive(false);
    engine::DrawList gone;
    engine::UISystem::S().Build(gone);
    EXPECT_EQ(gone.vertices.size(), off.vertices.size());
}

}  // namespace
