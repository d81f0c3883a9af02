// Haptics: the stored switch, the one support question per process, and when a pulse goes out.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "foundation/services/HapticMgr.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "support/FakePlatformServices.h"

namespace {

// Replaces the two native functions with lambdas that count the support questions and record the
// pulses. They capture this fixture, so the real pair must be back in place before the fixture is
// destroyed.
class HapticMgrTest : public FreshStore {
protected:
    void SetUp() override {
        FreshStore::SetUp();
        m_saved = HapticMgr::native();
        HapticMgr::native() = {[this] {
                                   ++supportQuestions;
                                   return deviceHasHaptics;
                               },
                               [this](int type) { pulses.push_back(type); }};
        // The manager remembers the support answer, so it is reset after the swap and has to ask
        // the lambda anew.
        HapticMgr::S().ResetForTests();
    }
    void TearDown() override {
        HapticMgr::native() = m_saved;
        HapticMgr::S().ResetForTests();
        FreshStore::TearDown();
    }

    // Read when the question is asked, so a test can change it without installing the lambdas
    // again, but must reset the manager for the change to count.
    bool deviceHasHaptics = true;
    int supportQuestions = 0;
    std::vector<int> pulses;

private:
    HapticMgr::Native m_saved;
};

}  // namespace

TEST_F(HapticMgrTest, TheSwitchReadsOnOnlyForAStoredOneOrNothingStored) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    // Anything stored other than 1 reads as off, even 2 and -1, while a missing key reads as on.
    const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        // Clears the value of the previous case, or the case with nothing stored would read a
        // leftover. The reset below makes the manager read the store again.
        PlayerPrefsMgr::DeleteKey(HapticMgr::kEnableKey, false);
        if (c.stored) PlayerPrefsMgr::SetInt(HapticMgr::kEnableKey, *c.stored, false);
        HapticMgr::S().ResetForTests();
        // 999 stands for "nothing stored" in the failure message.
        EXPECT_EQ(HapticMgr::S().optionEnable(), c.on) << (c.stored ? *c.stored : 999);
    }
}

TEST_F(HapticMgrTest, WritingTheSwitchStoresItWithTheBackupFlagForTheNextFlush) {
    // Cleared first, so that finding it set below proves the write did it.
    PlayerPrefsMgr::s_isSaveDirty = false;
    HapticMgr::S().set_optionEnable(false);
    EXPECT_FALSE(HapticMgr::S().optionEnable());
    // The fallback 7 is neither 0 nor 1, so a key that was never written cannot pass for a stored
    // switch.
    EXPECT_EQ(PlayerPrefsMgr::GetInt(HapticMgr::kEnableKey, 7), 0);
    EXPECT_TRUE(PlayerPrefsMgr::s_isSaveDirty);
    const auto& keys = PlayerPrefsMgr::backupKeyMap();
    ASSERT_EQ(keys.count(HapticMgr::kEnableKey), 1u);
    EXPECT_EQ(keys.at(HapticMgr::kEnableKey), PlayerPrefsMgr::ValueType::Int);

    HapticMgr::S().ResetForTests();  // a later run reads it back
    EXPECT_FALSE(HapticMgr::S().optionEnable());
    HapticMgr::S().set_optionEnable(true);
    EXPECT_EQ(PlayerPrefsMgr::GetInt(HapticMgr::kEnableKey, 7), 1);
}

// Runs the four pairings of answer and first caller. A "no" must be remembered just like a "yes",
// or the repeated calls in the loop would raise the count above 1.
TEST_F(HapticMgrTest, SupportIsAskedAtMostOnceWhicheverCallAsksFirst) {
    for (bool answer : {true, false}) {
        for (bool occurreFirst : {true, false}) {
            deviceHasHaptics = answer;
            supportQuestions = 0;
            HapticMgr::S().ResetForTests();
            HapticMgr::S().Active(true);
            if (occurreFirst) HapticMgr::S().Occurre(HapticType::Tap);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(HapticMgr::S().isSupported(), answer);
                HapticMgr::S().Occurre(HapticType::Error);
            }
            EXPECT_EQ(supportQuestions, 1) << "answer " << answer << ", Occurre first " << occurreFirst;
        }
    }
}

TEST_F(HapticMgrTest, APulseGoesOutOnlyWhenActiveSupportedAndSwitchedOn) {
    struct Case {
        bool active, supported, on, pulses;
    };
    // One case with all three conditions met, one for each condition missing alone, and one with
    // none met.
    const Case cases[] = {
        {true, true, true, true},   {false, true, true, false}, {true, false, true, false},
        {true, true, false, false}, {false, false, false, false},
    };
    for (const auto& c : cases) {
        deviceHasHaptics = c.supported;
        pulses.clear();
        HapticMgr::S().ResetForTests();
        HapticMgr::S().set_optionEnable(c.on);
        HapticMgr::S().Active(c.active);
        HapticMgr::S().Occurre(HapticType::Error);
        // The native side gets the type as a plain number, and Error arrives as 2.
        EXPECT_EQ(pulses, c.pulses ? std::vector<int>{2} : std::vector<int>{})
            << "active " << c.active << ", supported " << c.supported << ", on " << c.on;
    }
}

// Leaves the native functions alone, so the test below runs the default ones.
struct HapticMgrServicesTest : FreshStore {};

TEST_F(HapticMgrServicesTest, TheNativeCallsAskTheInstalledServicesElseTheDefaultsSayNo) {
    HapticMgr::S().ResetForTests();
    HapticMgr::S().Active(true);
    EXPECT_FALSE(HapticMgr::S().isSupported()) << "nothing installed: no haptics";
    {
        test_support::FakePlatformServices platform;
        platform.hapticsSupported = true;
        // The "no" from before is still remembered. Without this reset the installed services
        // would not be asked.
        HapticMgr::S().ResetForTests();
        HapticMgr::S().Active(true);
        HapticMgr::S().set_optionEnable(true);
        HapticMgr::S().Occurre(HapticType::Tap);
        HapticMgr::S().Occurre(HapticType::Error);
        EXPECT_EQ(platform.pulses, (std::vector<int>{static_cast<int>(HapticType::Tap), static_cast<int>(HapticType::Error)}));
    }
    // Drops the "yes" taken from the fake, so a later test does not inherit it.
    HapticMgr::S().ResetForTests();
}
