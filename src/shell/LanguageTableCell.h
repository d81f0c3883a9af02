#pragma once
// A row of the language picker: a name (in its own font), an optional tick and an optional button
// that reports taps with the row shown.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "foundation/ui/UITableView.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class LanguageTableCell : public UITableViewCell {
public:
    using SelectedCallback = std::function<void(int index)>;

    SelectedCallback selectedCallback;
    engine::Ref<engine::Text> m_textName;      // optional
    engine::Ref<engine::Button> m_buttonMain;  // optional
    engine::Ref<engine::GameObject> m_goChecker;  // optional: the tick of the chosen language
    int m_index = -1;

    void Start() override;
    // A font name the localisation maps to no font leaves the text's font as it is.
    void SetData(int index, const std::string& name, bool isChecker, const std::optional<std::string>& fontName);
    void OnClickMain();
};
