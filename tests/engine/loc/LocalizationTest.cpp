// Terms by key and language, the current and the device language, and switching.
#include <gtest/gtest.h>

#include "engine/core/PlayerLoop.h"
#include "engine/loc/Localization.h"
#include "engine/storage/PlayerPrefs.h"

using namespace engine;

namespace {

// Columns are split by tabs: the key, then one language each, headed by its name and its code in
// brackets. The \\n in "Win" is a backslash and an n in the table's text, which loading or lookup
// turns into a line break. The Japanese cell of "Win" is left empty on purpose for the
// missing-term check.
const char* kTable =
    "Key\tEnglish [en]\tFrench [fr]\tJapanese [ja]\n"
    "Language\tLanguage\tLangue\t言語\n"
    "Win\tYou win!\\nWell done\tGagné !\t\n";

class LocalizationTest : public ::testing::Test {
protected:
    // Saved preferences are cleared because a remembered language wins over the device's and would
    // leak from one test into the next.
    void SetUp() override {
        PlayerLoop::ResetForTests();
        PlayerPrefs::DeleteAll();
        ASSERT_TRUE(Localization::LoadTable(kTable));
    }
    void TearDown() override { PlayerLoop::ResetForTests(); }
};

// A locale as the system would report it, and the name of the language it should lead to.
struct DeviceCase {
    const char* locale;
    const char* language;
};

class LocalizationDevice : public LocalizationTest, public ::testing::WithParamInterface<DeviceCase> {};

// With no saved choice the current language is the device's. "fr_FR.UTF-8" matches the column with
// code fr; German has no column here, so it gives English.
TEST_P(LocalizationDevice, TheDeviceLocaleChoosesTheStartingLanguage) {
    Localization::SetDeviceLocaleForTests(GetParam().locale);
    EXPECT_EQ(Localization::DeviceLanguage(), GetParam().language);
    EXPECT_EQ(Localization::CurrentLanguage(), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocalizationDevice,
                         ::testing::Values(DeviceCase{"fr_FR.UTF-8", "French"}, DeviceCase{"ja_JP", "Japanese"},
                                           DeviceCase{"de_DE.UTF-8", "English"}, DeviceCase{"", "English"}));

// A language can be asked for by code or by name. A term without a translation comes back empty
// rather than in English, just like an unknown key.
TEST_F(LocalizationTest, TermsComeInTheCurrentLanguageOrEmptyWhenMissing) {
    Localization::SetDeviceLocaleForTests("en_US");
    EXPECT_EQ(Localization::GetTranslation("Win"), "You win!\nWell done");
    EXPECT_EQ(Localization::GetTranslation("Language", "ja"), "言語");
    EXPECT_EQ(Localization::GetTranslation("Win", "Japanese"), "");
    EXPECT_EQ(Localization::GetTranslation("Nope"), "");
}

TEST_F(LocalizationTest, SwitchingTellsListenersAndIsRememberedAcrossARestart) {
    Localization::SetDeviceLocaleForTests("en_US");
    int told = 0;
    Localization::onLocalize().Add([&] { ++told; });
    // A language the table lacks is refused and tells no one, so the count below is 1 after two
    // calls.
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_TRUE(Localization::SetCurrentLanguage("fr"));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Localization::CurrentLanguageCode(), "fr");
    EXPECT_EQ(Localization::GetTranslation("Language"), "Langue");
    // Saving, closing the preferences and resetting the localization stand in for a restart. The
    // device is set to English again, so French can only come from the saved choice.
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    Localization::ResetForTests();
    ASSERT_TRUE(Localization::LoadTable(kTable));
    Localization::SetDeviceLocaleForTests("en_US");
    EXPECT_EQ(Localization::CurrentLanguage(), "French");
}

}  // namespace
