/*
 * Keeps the text of a one-line field and shows it through a text component. Typed, pasted-in or
 * assigned text meets in Set, which filters it by content type and limit, stores it, refreshes the
 * display and, if asked, raises onValueChanged. Update feeds it the keyboard while focused, and
 * losing focus raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Byte length of a UTF-8 character from its first byte: 0xE2 gives 3. A stray continuation byte
// counts as 1, so the walk still advances.
size_t CharLen(unsigned char c) { return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1; }

template <class F>
void ForChars(const std::string& s, F&& f) {
    for (size_t i = 0; i < s.size();) {
        // A character cut off at the end of the string yields just the bytes left.
        const size_t n = std::min(CharLen(static_cast<unsigned char>(s[i])), s.size() - i);
        f(s.substr(i, n));
        i += n;
    }
}
}  // namespace

int InputField::CharacterCount(const std::string& s) {
    int n = 0;
    ForChars(s, [&](const std::string&) { ++n; });
    return n;
}

bool InputField::Accepts(const std::string& ch, const std::string& before) const {
    if (ch == "\n" || ch == "\r") return false;
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    const bool ascii = ch.size() == 1;
    switch (contentType) {
        // The argument before holds only what was accepted so far, so "a-5" becomes "-5": the
        // letter is dropped and the minus still comes first.
        case ContentType::IntegerNumber: return ascii && (std::isdigit(c) || (c == '-' && before.empty()));
        case ContentType::DecimalNumber:
            return ascii && (std::isdigit(c) || (c == '-' && before.empty()) || (c == '.' && before.find('.') == std::string::npos));
        case ContentType::Alphanumeric: return ascii && std::isalnum(c);
        case ContentType::EmailAddress: return ascii && !std::isspace(c);
        default: return true;
    }
}

std::string InputField::Filter(const std::string& t) const {
    std::string out;
    int n = 0;
    ForChars(t, [&](const std::string& ch) {
        // Rejected characters do not use up the limit, since n counts accepted ones.
        if (m_limit > 0 && n >= m_limit) return;
        if (!Accepts(ch, out)) return;
        out += ch;
        ++n;
    });
    return out;
}

void InputField::Set(const std::string& t, bool notify) {
    const std::string v = Filter(t);
    if (v == m_text) { Show(); return; }
    m_text = v;
    Show();
    if (notify) SafeCall(TypeName() + ".onValueChanged", [&] { onValueChanged.Invoke(m_text); });
}

void InputField::set_text(const std::string& t) { Set(t, true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Set(t, false); }

void InputField::set_characterLimit(int n) {
    m_limit = n < 0 ? 0 : n;
    // Filters the present text again, so a lower limit cuts it at once and notifies if it changed.
    Set(m_text, true);
}

void InputField::ActivateInputField() {
    if (m_focused || readOnly || !IsInteractable()) return;
    m_focused = true;
    // Restarting the phase makes the caret visible as soon as the field gains focus.
    m_blink = 0;
    Input::SetTextInputWanted(true);
    Show();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before onEndEdit runs, so a handler that disables or deselects the field returns at
    // the check above instead of raising the event again.
    m_focused = false;
    Input::SetTextInputWanted(false);
    Show();
    SafeCall(TypeName() + ".onEndEdit", [&] { onEndEdit.Invoke(m_text); });
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!m_focused) return;
    std::string t = m_text;
    if (!Input::inputString().empty()) t += Input::inputString();
    // Runs after the typed text is appended, so both in one frame erase the last typed character.
    if (Input::GetKeyDown(KeyCode::Backspace) && !t.empty()) {
        // Steps back over continuation bytes to the first byte, so a two-byte character goes
        // whole.
        size_t i = t.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
        t.erase(i);
    }
    if (t != m_text) Set(t, true);
    // Comes after Set, so text typed in the same frame is part of what onEndEdit receives.
    if (Input::GetKeyDown(KeyCode::Return)) { DeactivateInputField(); return; }
    m_blink += Time::unscaledDeltaTime();
    Show();
    // The caret turns on or off every half second; a resting loop wakes for it.
    PlayerLoop::WakeWithin(0.5 - std::fmod(m_blink, 0.5f));
}

void InputField::Show() {
    if (Graphic* p = placeholder.get()) p->set_enabled(m_text.empty() && !m_focused);
    Text* t = textComponent.get();
    if (!t) return;
    // One star per character, not per byte, so the mask matches the count the limit uses.
    std::string shown = contentType == ContentType::Password ? std::string(CharacterCount(m_text), '*') : m_text;
    // A caret at the end, blinking twice a second.
    if (m_focused && std::fmod(m_blink, 1.f) < 0.5f) shown += "|";
    t->set_text(shown);
}

}  // namespace engine
