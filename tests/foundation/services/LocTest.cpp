// Text lookup: the term as fallback, the game's table loaded into the empty package, and the
// English texts of the terms the foundation looks up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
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

namespace {

// The terms the game shows: every row of its table, every term the code looks up by name, and the
// goal titles its goal table names.
std::set<std::string> ShownTerms(const std::string& table) {
    std::set<std::string> terms;
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line))
        if (!line.empty()) terms.insert(line.substr(0, line.find('\t')));
    // Every quoted term inside a lookup's parentheses ("a ? \"X\" : \"Y\"" gives both); formats
    // that make a term are left to the rows above.
    const std::regex literal(R"re("([^"\\]*)")re");
    for (const auto& e : fs::recursive_directory_iterator(fs::path(SPIDER_SOURCE_DIR) / "src")) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string code{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (size_t at = code.find("Loc::Get("); at != std::string::npos; at = code.find("Loc::Get(", at + 1)) {
            size_t end = at + 9;
            for (int depth = 1; end < code.size() && depth > 0; ++end) depth += code[end] == '(' ? 1 : code[end] == ')' ? -1 : 0;
            const std::string args = code.substr(at + 9, end - at - 10);
            for (std::sregex_iterator m(args.begin(), args.end(), literal), stop; m != stop; ++m)
                if ((*m)[1].str().find('{') == std::string::npos) terms.insert((*m)[1]);
        }
    }
    std::ifstream goals(fs::path(SPIDER_SOURCE_DIR) / "assets/bundles/datas/game/DailyGoals.json", std::ios::binary);
    const std::string json{std::istreambuf_iterator<char>(goals), std::istreambuf_iterator<char>()};
    const std::regex title(R"re("Title"\s*:\s*"([^"]*)")re");
    for (std::sregex_iterator m(json.begin(), json.end(), title), end; m != end; ++m) terms.insert((*m)[1]);
    for (int month = 1; month <= 12; ++month) terms.insert((month < 10 ? "DateMonthFull0" : "DateMonthFull") + std::to_string(month));
    return terms;
}

// The "{0}" and "#Name#" slots a text is filled through.
std::multiset<std::string> Slots(const std::string& text) {
    static const std::regex slot(R"re(\{[0-9][^}]*\}|#[A-Za-z_]+#)re");
    std::multiset<std::string> out;
    for (std::sregex_iterator m(text.begin(), text.end(), slot), end; m != end; ++m) out.insert(m->str());
    return out;
}

}  // namespace

TEST_F(LocTest, EveryTermTheGameShowsHasATextInEveryLanguageWithTheSameSlots) {
    const std::string table = ReadTranslations();
    ASSERT_EQ(Pack(LocalizationMgr::kBundleName, {{"Translations.txt", table}}), 0);
    ASSERT_TRUE(LocalizationMgr::S().LoadTranslations());
    for (const char* code : {"en", "de", "fr", "ja"}) EXPECT_TRUE(Localization::HasLanguage(code)) << code;
    const std::set<std::string> terms = ShownTerms(table);
    ASSERT_GT(terms.size(), 150u);
    for (const auto& language : Localization::languages())
        for (const std::string& term : terms) {
            SCOPED_TRACE(language.name + ": " + term);
            const std::string text = Localization::GetTranslation(term, language.name);
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(Slots(text), Slots(Localization::GetTranslation(term, "English")));
        }
    // The calendar's weekday initials, Sunday first, one per day.
    for (const auto& language : Localization::languages()) {
        const std::string initials = Localization::GetTranslation("WeekdayInitials", language.name);
        EXPECT_EQ(std::count(initials.begin(), initials.end(), ','), 6) << language.name;
    }
}
