#pragma once
// The shared shape of the two rule pages: a title, a scrolling text and a close button.
#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

struct RulePage {
    engine::GameObject* root = nullptr;
    engine::Button* close = nullptr;
};
// `paragraphs` are localisation terms, shown one after another.
RulePage BuildRulePage(const std::string& name, const std::string& titleTerm, const char* const* paragraphs, int count);
