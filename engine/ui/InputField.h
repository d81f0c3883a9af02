#pragma once
// A one-line text box: focused by a click, fed by the keyboard's typed text, Backspace to erase
// and Return to finish; characterLimit caps the length in characters (0: no limit).
#include <string>

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    Delegate<void(const std::string&)> onValueChanged;
    Delegate<void(const std::string&)> onEndEdit;

    const std::string& text() const { return m_text; }
    void set_text(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    int characterLimit() const { return m_limit; }
    void set_characterLimit(int n);
    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override { ActivateInputField(); }
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void Update() override;
    void OnDisable() override;

    // Characters of a UTF-8 text (not bytes).
    static int CharacterCount(const std::string& utf8);

private:
    // The text cut to the limit and to what the content type accepts.
    std::string Filter(const std::string& t) const;
    bool Accepts(const std::string& ch, const std::string& before) const;
    void Set(const std::string& t, bool notify);
    void Show();
    std::string m_text;
    int m_limit = 0;
    bool m_focused = false;
    float m_blink = 0;
};

}  // namespace engine
