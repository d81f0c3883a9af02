#pragma once
// The sign-in dialog over the shell dialogs' fixture: the ad layer on the simulated SDK (so a
// rewarded video can be offered and watched), the dialog's template and a clock set by local time.
#include <string>

#include "android/sim/Simulator.h"
#include "engine/core/Clock.h"
#include "engine/core/PlayerLoop.h"
#include "engine/ui/Text.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/storage/Utils.h"
#include "platform/ad/ADMgr.h"
#include "platform/bridge/Platform.h"
#include "shell/DialogFixture.h"
#include "tasks/TaskDailySign.h"
#include "tasks/ui/DailySignDialog.h"

namespace signtest {

using dialogtest::DialogTest;

class DailySignDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        engine::Clock::SetTimeZoneForTests("UTC");
        AtLocal(2024, 5, 10, 10);
        Platform::ResetForTests();  // the receiver of the native answers, made again
        Platform::Init();
        ADMgr::S().ResetForTests();
        GameDefines::RegisterDialog(UIDialogName::DailySignDialog, &DailySignDialog::BuildTemplate);
        Player().set_coins(100);
    }
    void TearDown() override {
        ADMgr::S().ResetForTests();
        Platform::ResetForTests();
        DialogTest::TearDown();
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetTimeZoneForTests("");
    }
    static ::Player& Player() { return DataMgr::S().player(); }
    static TaskDailySign& Sign() { return *TaskDailySign::S(); }
    static int64_t Local(int y, int mo, int d, int h, int mi = 0, int s = 0) {
        return static_cast<int64_t>(Utils::ConvertToUnixTimestamp(DateTime(y, mo, d, h, mi, s, DateTime::Kind::Local)));
    }
    static void AtLocal(int y, int mo, int d, int h, int mi = 0, int s = 0) {
        engine::Clock::SetNowForTests(Local(y, mo, d, h, mi, s) * 1000);
    }
    static void Run(double seconds) { engine::PlayerLoop::RunFor(seconds); }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // A rewarded video for ad 29 is cached and allowed.
    static void OfferVideo() {
        android::Simulator::S().ads.videos = 1;
        ASSERT_TRUE(ADMgr::S().AskForAVideo(DailySignDialog::kVideoAdId, false));
    }
    // Taps the video button on offer and watches the stand-in video to its end.
    static void WatchVideo(const engine::Ref<engine::Button>& button) {
        Tap(button);
        Run(1.0);
        Run(android::Simulator::S().ads.videoSeconds);
        android::Simulator::S().CloseAd();
        Frame();
        Frame();
    }
    DailySignDialog* Open(int day) {
        DailySignDialog::Show(day, [this] { ++callbacks; });
        Frame();
        return Opened<DailySignDialog>(UIDialogName::DailySignDialog);
    }
    static std::string RewardText(DailySignDialog* d) {
        return d->m_textCurrentRewardCount ? d->m_textCurrentRewardCount->text() : "";
    }
    int callbacks = 0;
};


}  // namespace signtest
