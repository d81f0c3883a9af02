/*
 * Fills one picker row and reports its taps. The index is read at tap time, so a reused cell
 * answers for the row SetData last gave it. Parts left unset are skipped, as is a tap without a
 * callback.
 */
#include "shell/LanguageTableCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/LocalizationMgr.h"

void LanguageTableCell::Start() {
    if (engine::Button* b = m_buttonMain.get()) b->onClick.Add(this, &LanguageTableCell::OnClickMain);
}

void LanguageTableCell::SetData(int index, const std::string& name, bool isChecker,
                                const std::optional<std::string>& fontName) {
    m_index = index;
    engine::Text* text = m_textName.get();
    if (text && fontName)
        if (auto font = LocalizationMgr::S().GetFont(*fontName)) text->set_font(font);
    if (text) text->set_text(name);
    if (engine::GameObject* tick = m_goChecker.get()) tick->SetActive(isChecker);
}

void LanguageTableCell::OnClickMain() {
    if (selectedCallback) selectedCallback(m_index);
}
