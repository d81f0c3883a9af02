// Text lookup: the term as fallback, the game's table loaded into the empty package, and the
// English texts of the terms the foundation looks up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/PlayerLoop.h"
#include "engine/loc/Localization.h"
#include "foundation/services/Loc.h"
#include "foundation/services/LocalizationMgr.h"
#include "foundation/storage/BundleFolder.h"

using bundletest::BundleFolder;
using bundletest::LogCapture;
using engine::Localization;

namespace fs = std::filesystem;

namespace {

const fs::path kTranslations = fs::path(SPIDER_SOURCE_DIR) / "assets/bundles/localization/Translations.txt";

std::string ReadTranslations() {
    std::ifstream in(kTranslations, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A streaming-assets folder of its own (empty unless a test packs into it) and an empty package.
class LocTest : public BundleFolder {
protected:
    void SetUp() override {
        BundleFolder::SetUp();
        engine::PlayerLoop::ResetForTests();
        Localization::SetDeviceLocaleForTests("en_US");
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        BundleFolder::TearDown();
    }
};

}  // namespace

TEST_F(LocTest, ATermWithoutATranslationComesBackAsItStands) {
    Localization::AddLanguage("English", "en");
    Localization::AddLanguage("French", "fr");
    Localization::SetTerm("Warning", "English", "Careful");
    Localization::SetTerm("Empty", "English", "");
    Localization::SetTerm("OnlyFrench", "French", "Seulement");
    struct Case {
        const char* term;
        const char* text;
    };
    const Case cases[] = {
        {"Warning", "Careful"},
        {"Empty", "Empty"},            // an empty translation counts as none
        {"OnlyFrench", "OnlyFrench"},  // not in the current language
        {"Unknown term", "Unknown term"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Loc::Get(c.term), c.text) << c.term;

    ASSERT_TRUE(Localization::SetCurrentLanguage("fr"));
    EXPECT_EQ(Loc::Get("OnlyFrench"), "Seulement");
    EXPECT_EQ(Loc::Get("Warning"), "Careful");  // French lacks it: its English text, not the bare term
    EXPECT_EQ(Loc::Get("Empty"), "Empty");
    Localization::SetCurrentLanguage("en");  // the choice is stored; leave English for later tests
}

TEST_F(LocTest, WithoutTheBundleTermsStandForThemselvesAndNothingIsLogged) {
    LogCapture log;
    EXPECT_EQ(Loc::Get("Warning"), "Warning");
    EXPECT_FALSE(LocalizationMgr::S().LoadTranslations());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocTest, TheEmptyPackageIsFilledFromTheBundleOnTheFirstLookup) {
    ASSERT_EQ(Pack(LocalizationMgr::kBundleName, {{"Translations.txt", "Key\tEnglish [en]\nWarning\tCareful\n"}}), 0);
    EXPECT_EQ(Loc::Get("Warning"), "Careful");
    ASSERT_EQ(Localization::languages().size(), 1u);
    EXPECT_EQ(Localization::languages()[0].code, "en");
}

TEST_F(LocTest, APackageThatAlreadyHoldsALanguageIsLeftAsItIs) {
    ASSERT_EQ(Pack(LocalizationMgr::kBundleName, {{"Translations.txt", "Key\tEnglish [en]\nWarning\tCareful\n"}}), 0);
    Localization::AddLanguage("English", "en");
    Localization::SetTerm("Warning", "English", "Watch out");
    EXPECT_EQ(Loc::Get("Warning"), "Watch out");
}

TEST_F(LocTest, TheGamesTableGivesEnglishTextsForTheTermsTheFoundationLooksUp) {
    const std::string table = ReadTranslations();
    ASSERT_FALSE(table.empty()) << kTranslations;
    ASSERT_EQ(Pack(LocalizationMgr::kBundleName, {{"Translations.txt", table}}), 0);
    ASSERT_TRUE(LocalizationMgr::S().LoadTranslations());
    ASSERT_TRUE(Localization::HasLanguage("en"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");

    // Alert titles, and the texts of the cloud-restore warnings.
    for (const char* term : {"Warning", "Congratulations", "Error!", "FBUploadDataError", "FBCloudDataIsNull",
                             "FBGetCloudDataError", "FBLoginError"})
        EXPECT_FALSE(Localization::GetTranslation(term, "English").empty()) << term;
    for (const char* term : {"FBUploadDataError", "FBCloudDataIsNull", "FBGetCloudDataError", "FBLoginError"})
        EXPECT_NE(Loc::Get(term), term) << "a sentence, not the bare term";
    EXPECT_EQ(Loc::Get("Warning"), "Warning");
}
