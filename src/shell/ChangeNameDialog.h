#pragma once
// Edits the player's name: emoji and private-use characters show as "?", the name is cut to the
// field's width (a character below U+0100 counts 1, any other 2) and stored trimmed on OK. It
// listens for the server's set-name answer while shown, though nothing sends that request.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

class ZuIServer;

class ChangeNameDialog : public engine::Component {
public:
    static constexpr int kNameLimit = 12;  // the field's character limit in the template

    static void Show();

    // Each character above U+FFFF becomes "??" (the two halves it takes in UTF-16), each private-use
    // character (U+E000..U+F8FF) and each byte that is not valid UTF-8 "?".
    static std::string Emoji(const std::string& text);
    // The longest start of `text` whose width does not pass `limit`; never splits a character.
    static std::string splitNameByUnicode(const std::string& text, int limit);
    // Without the Unicode white space at both ends (U+00A0 and U+3000 included).
    static std::string Trim(const std::string& text);

    // Template parts.
    engine::Ref<engine::InputField> m_inputFieldName;
    engine::Ref<engine::Button> m_buttonOK, m_buttonClose;

    const std::string& strName() const { return m_strName; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnValueChanged(const std::string& text);
    void onClickOK();
    void OnClickClose();
    // The answer of the set-name request: a null result is a failed request.
    void OnSetNameCallback(const nlohmann::ordered_json& result, const std::string& error,
                           const nlohmann::ordered_json& postData);

    static engine::GameObject* BuildTemplate();

private:
    void Close();

    std::string m_strName;
    engine::Ref<ZuIServer> m_server;
};
