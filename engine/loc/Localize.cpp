/*
 * Puts the translation of Term into the Text component found through GetComponent, and refreshes
 * it on language changes while enabled. OnEnable subscribes and fills the text at once; OnDisable
 * ends the subscription.
 */
#include "engine/loc/Localize.h"

#include <cctype>

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

std::string Localize::ApplyModifier(const std::string& text, TermModification modifier) {
    std::string out = text;
    auto up = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    auto low = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    switch (modifier) {
        case TermModification::DontModify:
            break;
        case TermModification::ToUpper:
            for (char& c : out) c = up(c);
            break;
        case TermModification::ToLower:
            for (char& c : out) c = low(c);
            break;
        case TermModification::ToUpperFirst:
            // Skips leading non-letters and leaves the rest alone: "(hello" becomes "(Hello".
            for (char& c : out)
                if (std::isalpha(static_cast<unsigned char>(c))) {
                    c = up(c);
                    break;
                }
            break;
        case TermModification::ToTitle: {
            bool start = true;
            for (char& c : out) {
                const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
                if (letter) c = start ? up(c) : low(c);
                // Only white space starts a new word, so "hELLO 2ND" becomes "Hello 2nd": the
                // digit uses up the start.
                start = std::isspace(static_cast<unsigned char>(c)) != 0;
            }
            break;
        }
    }
    return out;
}

void Localize::OnLocalize(bool) {
    Text* text = GetComponent<Text>();
    if (!text || Term.empty()) return;
    std::string translated;
    // With no translation the key itself is displayed, and the modifier applies to it as well.
    if (!Localization::TryGetTranslation(Term, translated) || translated.empty()) translated = Term;
    text->set_text(ApplyModifier(translated, PrimaryTermModifier));
}

void Localize::OnEnable() {
    Localization::onLocalize().Add(this, &Localize::Relocalize);
    // The language may have changed while this was disabled and not listening, so the text is
    // brought up to date now.
    OnLocalize(false);
}

void Localize::OnDisable() { Localization::onLocalize().Remove(this, &Localize::Relocalize); }

}  // namespace engine
