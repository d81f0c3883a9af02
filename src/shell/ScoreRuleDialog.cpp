/*
 * Fills the shared rule page with the four scoring paragraphs and closes itself by its dialog name
 * when the button is tapped.
 */
#include "shell/ScoreRuleDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/UIMgr.h"
#include "shell/RulePage.h"

void ScoreRuleDialog::Start() {
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &ScoreRuleDialog::OnClickClose);
}

void ScoreRuleDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::ScoreRuleDialog);
}

engine::GameObject* ScoreRuleDialog::BuildTemplate() {
    static const char* const kParagraphs[] = {"ScoreRule1", "ScoreRule2", "ScoreRule3", "ScoreRule4"};
    // The count must match the number of terms in the array above, because BuildRulePage receives
    // a bare pointer and reads that many.
    RulePage page = BuildRulePage("ScoreRuleDialog", "Scoring", kParagraphs, 4);
    page.root->AddComponent<ScoreRuleDialog>()->m_buttonClose = page.close;
    return page.root;
}
