#pragma once
// Types its text's story character by character: the typed part shown, the rest kept in place but
// transparent, one character per interval of game time. Steps go by Unicode characters, so a
// multi-byte character is never split.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class UITextTypeWriter : public engine::Component {
public:
    std::function<void()> textDoneCallback;
    engine::Ref<engine::Text> txt;
    std::string story;
    bool isDone = false;
    bool isShowing() const { return !isDone; }
    float m_typeInterval = 0.03f;

    static constexpr const char* kHiddenOpen = "<color=#00000000>";
    static constexpr const char* kHiddenClose = "</color>";

    void Reset(const std::string& text);
    void StartPlayText();
    void ShowDirectly();
    void CancelPlay();

    void Awake() override;

private:
    engine::Routine PlayText();
    void Done();
};
