/*
 * Lets the player edit a name and stores it through DataMgr. Text passes through Emoji and
 * splitNameByUnicode on each change and through Trim on OK; all three work on the characters that
 * Decode finds, so none of them cuts a valid character in half. Start wires the controls and loads
 * the current name, while OnEnable and OnDisable tie the server event to the time the dialog is
 * enabled.
 */
#include "shell/ChangeNameDialog.h"

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/server/ZuIServer.h"

namespace {

// One character of a UTF-8 text: its code point and bytes, or an invalid byte (code point -1).
struct Char {
    int32_t cp;
    std::string bytes;
};

// Joining the bytes of the result gives the input back unchanged, since each step takes either one
// whole character or one bad byte. Callers can therefore drop or replace entries without damaging
// their neighbours.
std::vector<Char> Decode(const std::string& s) {
    std::vector<Char> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = 0;
        int32_t cp = 0, min = 0;
        // The lead byte gives the length and the top bits, and min is the smallest code point that
        // needs that length. For C3 A9 the length is 2, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
        // gives 0xE9.
        if (b < 0x80) len = 1, cp = b;
        else if ((b & 0xE0) == 0xC0) len = 2, cp = b & 0x1F, min = 0x80;
        else if ((b & 0xF0) == 0xE0) len = 3, cp = b & 0x0F, min = 0x800;
        else if ((b & 0xF8) == 0xF0) len = 4, cp = b & 0x07, min = 0x10000;
        // A stray continuation byte or a lead byte of 0xF8 and above leaves len at 0. A sequence
        // cut off by the end of the text fails the size test, so the loop does not read past it.
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        // Only one byte is skipped, so decoding picks up again at the very next one: C0 80 is
        // overlong and gives two invalid entries.
        if (!ok) {
            out.push_back({-1, s.substr(i, 1)});
            ++i;
            continue;
        }
        out.push_back({cp, s.substr(i, static_cast<size_t>(len))});
        i += static_cast<size_t>(len);
    }
    return out;
}

// An invalid byte has code point -1 and matches none of these, so Trim stops at it.
bool IsWhiteSpace(int32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

}  // namespace

void ChangeNameDialog::Show() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().OpenUIDialog(UIDialogName::NameDialog);
}

std::string ChangeNameDialog::Emoji(const std::string& text) {
    std::string out;
    for (const Char& c : Decode(text)) {
        if (c.cp < 0 || (c.cp >= 0xE000 && c.cp <= 0xF8FF)) out += "?";
        else if (c.cp > 0xFFFF) out += "??";
        else out += c.bytes;
    }
    return out;
}

std::string ChangeNameDialog::splitNameByUnicode(const std::string& text, int limit) {
    std::string out;
    int width = 0;
    for (const Char& c : Decode(text)) {
        // Code points below 0x100 count 1, all others and invalid bytes 2. With a limit of 5,
        // three Chinese characters reach widths 2, 4 and 6, so two are kept; a narrower character
        // after the one that does not fit is not tried.
        width += c.cp >= 0 && c.cp < 0x100 ? 1 : 2;
        if (width > limit) break;
        out += c.bytes;
    }
    return out;
}

std::string ChangeNameDialog::Trim(const std::string& text) {
    const std::vector<Char> chars = Decode(text);
    size_t first = 0, last = chars.size();
    while (first < last && IsWhiteSpace(chars[first].cp)) ++first;
    while (last > first && IsWhiteSpace(chars[last - 1].cp)) --last;
    std::string out;
    for (size_t i = first; i < last; ++i) out += chars[i].bytes;
    return out;
}

void ChangeNameDialog::OnEnable() {
    // The server is remembered so that OnDisable removes the handler from the same object, even if
    // Current() has changed by then.
    m_server = ZuIServer::Current();
    if (ZuIServer* server = m_server.get()) server->eventSetName.Add(this, &ChangeNameDialog::OnSetNameCallback);
}

void ChangeNameDialog::OnDisable() {
    if (ZuIServer* server = m_server.get()) server->eventSetName.Remove(this, &ChangeNameDialog::OnSetNameCallback);
}

void ChangeNameDialog::Start() {
    if (engine::Button* b = m_buttonOK.get()) b->onClick.Add(this, &ChangeNameDialog::onClickOK);
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &ChangeNameDialog::OnClickClose);
    if (engine::InputField* field = m_inputFieldName.get())
        field->onValueChanged.Add(this, &ChangeNameDialog::OnValueChanged);
    // Runs the stored name through the same path as typed text, which fills the field and sets the
    // state of the OK button.
    OnValueChanged(DataMgr::S().player().name());
}

void ChangeNameDialog::OnValueChanged(const std::string& text) {
    const std::string filtered = Emoji(text);
    engine::InputField* field = m_inputFieldName.get();
    const int limit = field ? field->characterLimit() : kNameLimit;
    // Written without notifying, since a notification would call this method again.
    if (field) field->SetTextWithoutNotify(splitNameByUnicode(filtered, limit));
    // A text of spaces alone still enables OK; onClickOK then trims it to nothing and keeps the
    // old name.
    if (engine::Button* ok = m_buttonOK.get()) ok->set_interactable(!filtered.empty());
}

void ChangeNameDialog::onClickOK() {
    engine::InputField* field = m_inputFieldName.get();
    // Kept in a member because OnSetNameCallback stores this name again when the server confirms
    // it.
    m_strName = Trim(field ? field->text() : std::string());
    if (!m_strName.empty()) DataMgr::S().player().set_name(m_strName);
    Close();
}

void ChangeNameDialog::OnClickClose() { Close(); }

void ChangeNameDialog::Close() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::NameDialog);
}

void ChangeNameDialog::OnSetNameCallback(const nlohmann::ordered_json& result, const std::string&,
                                         const nlohmann::ordered_json&) {
    if (result.is_null()) {
        CommonAlertDialog::ShowWarning(Loc::Get("System busy"), nullptr);
        return;
    }
    const auto status = result.find("status");
    // 1 and 1.0 both count as success. A missing or non-numeric status falls through to the
    // warning below, which leaves the dialog open.
    if (status != result.end() && status->is_number() && status->get<double>() == 1) {
        // Only a confirmed name: an answer before any OK must not blank the player's name.
        if (!m_strName.empty()) DataMgr::S().player().set_name(m_strName);
        Close();
        return;
    }
    CommonAlertDialog::ShowWarning(Loc::Get("Nickname is occupied"), nullptr);
}

engine::GameObject* ChangeNameDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("NameDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {860, 620});
    auto* dialog = go->AddComponent<ChangeNameDialog>();
    TemplateLabel(TemplateRect("Title", panel, {700, 100}, {0, 220}), Loc::Get("Name"), 58, kInk, true);

    engine::RectTransform* fieldRt = TemplateRect("InputFieldName", panel, {700, 120}, {0, 40});
    auto* back = fieldRt->gameObject()->AddComponent<engine::Image>();
    back->set_color(engine::Color::white());
    engine::RectTransform* textRt = TemplateFill("Text", fieldRt);
    textRt->set_offsetMin({24, 0});
    textRt->set_offsetMax({-24, 0});
    engine::Text* text = TemplateLabel(textRt, "", 48, kInk, false);
    text->set_alignment(engine::TextAnchor::MiddleLeft);
    auto* field = fieldRt->gameObject()->AddComponent<engine::InputField>();
    field->targetGraphic = back;
    field->textComponent = text;
    // OnValueChanged reads this limit back and applies it as a width, so wide characters use it up
    // twice as fast.
    field->set_characterLimit(kNameLimit);
    dialog->m_inputFieldName = field;

    // Only the references are stored here; Start adds the listeners.
    dialog->m_buttonOK = TemplateCaptionButton("ButtonOK", panel, {420, 130}, {0, -180}, kGreen, Loc::Get("OK"), 50);
    dialog->m_buttonClose = TemplateCloseButton(panel, {370, 250});
    return go;
}
