#pragma once
// Keeps the text on its object translated: the term in the current language (the term itself when it
// has no translation), with a change of case, again whenever the language changes.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Localize : public Component {
public:
    enum class TermModification { DontModify, ToUpper, ToLower, ToUpperFirst, ToTitle };

    std::string Term;
    TermModification PrimaryTermModifier = TermModification::DontModify;

    // Writes the translation into the text now.
    void OnLocalize(bool force = false);
    // Case changes touch ASCII letters only; other characters stand as they are.
    static std::string ApplyModifier(const std::string& text, TermModification modifier);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Relocalize() { OnLocalize(false); }
};

}  // namespace engine
