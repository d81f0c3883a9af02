// The template labels take the current language's font through the localisation's font hook; without
// an answer they keep the engine's default font.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/loc/Localization.h"
#include "engine/render/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/LocalizationMgr.h"
#include "foundation/ui/PopupTemplate.h"

namespace {

using engine::Localization;

// Checks which font a template label gets, depending on the localisation's font hook. The hook is
// a static function object, so the fixture saves it, clears it for the test and puts it back
// afterwards, with the player loop and localisation reset on both sides. Each test sets up
// languages and hook first and creates the label after that, then compares the font's name with
// the expected one.
class LanguageFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerLoop::ResetForTests();
        Localization::ResetForTests();
        saved = LocalizationMgr::languageDefaultFontName;
        LocalizationMgr::languageDefaultFontName = nullptr;
    }
    void TearDown() override {
        // The tests' lambdas refer to local variables that are gone by now, so the hook is
        // replaced before anything else runs.
        LocalizationMgr::languageDefaultFontName = saved;
        Localization::ResetForTests();
        engine::PlayerLoop::ResetForTests();
    }
    static engine::Text* Label() {
        auto* rt = engine::GameObject::Create("Label")->AddComponent<engine::RectTransform>();
        return TemplateLabel(rt, "text", 40, engine::Color::white(), false);
    }
    // The package's only language is the current one; nothing is stored as the player's choice.
    static void OnlyJapanese() {
        // Resetting first lets every case of the loop start from the same single language. The
        // device locale is English, which matches no added language, yet the hook is expected to
        // be asked about Japanese.
        Localization::ResetForTests();
        Localization::SetDeviceLocaleForTests("en_US");
        Localization::AddLanguage("Japanese", "ja");
    }

    std::function<std::optional<std::string>(const std::string&)> saved;
};

}  // namespace

TEST_F(LanguageFontTest, LabelFollowsTheHooksAnswerForTheCurrentLanguage) {
    const std::string defaultFont = engine::Font::Default()->name();
    // The first two cases both carry no answer; installed tells a missing hook from one that
    // returns nothing. The last two tell a name that resolves to no font, which falls back to the
    // default, from one that maps to a font of another name.
    struct Case {
        const char* name;
        bool installed;
        std::optional<std::string> answer;
        std::string font;  // expected; empty for the default
    } cases[] = {
        {"unset", false, std::nullopt, ""},
        {"no_answer", true, std::nullopt, ""},
        {"a_term_without_a_font", true, std::string("NoSuchFont"), ""},
        {"a_mapped_term", true, std::string("Helvetica-Bold"), "DejaVuSans-Bold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlyJapanese();
        std::vector<std::string> asked;
        // The previous case's lambda refers to that pass's own asked, which no longer exists, so
        // it is dropped before a label can call it.
        LocalizationMgr::languageDefaultFontName = nullptr;
        if (c.installed)
            LocalizationMgr::languageDefaultFontName = [&](const std::string& language) {
                asked.push_back(language);
                return c.answer;
            };
        engine::Text* label = Label();
        ASSERT_NE(label->font(), nullptr);
        EXPECT_EQ(label->font()->name(), c.font.empty() ? defaultFont : c.font);
        if (c.installed) {
            // Comparing the whole vector also checks the number of calls: one label asks once.
            EXPECT_EQ(asked, std::vector<std::string>{"Japanese"});
        }
    }
}

// SetUp has reset the localisation and no language is added here. The hook would answer with the
// name that the mapped case resolves, so the default font shows that its answer played no part.
TEST_F(LanguageFontTest, BeforeTheTranslationsAreInTheHookIsNotAsked) {
    int asked = 0;
    LocalizationMgr::languageDefaultFontName = [&](const std::string&) {
        ++asked;
        return std::optional<std::string>("Helvetica-Bold");
    };
    engine::Text* label = Label();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(label->font()->name(), engine::Font::Default()->name());
}
