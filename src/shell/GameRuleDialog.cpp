/*
 * Builds the rules page from five text keys and wires its close button: BuildTemplate stores the
 * button in the component, and Start attaches the handler that plays the close sound and closes
 * the dialog by name.
 */
#include "shell/GameRuleDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/core/Timer.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/UIMgr.h"
#include "shell/RulePage.h"

void GameRuleDialog::Start() {
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &GameRuleDialog::OnClickClose);
}

void GameRuleDialog::OnDestroy() {
    if (m_nTimer != -1) Tessel::Timer::S()->Cancel(m_nTimer);
}

void GameRuleDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::GameRuleDialog);
}

engine::GameObject* GameRuleDialog::BuildTemplate() {
    // The 5 passed below must equal the number of keys here, so a sixth key needs a 6 there.
    static const char* const kParagraphs[] = {"GameRule1", "GameRule2", "GameRule3", "GameRule4", "GameRule5"};
    RulePage page = BuildRulePage("GameRuleDialog", "Rules", kParagraphs, 5);
    auto* dialog = page.root->AddComponent<GameRuleDialog>();
    dialog->m_buttonClose = page.close;
    if (engine::Transform* area = page.root->transform()->Find("Panel/MaskArea")) dialog->m_goMaskArea = area->gameObject();
    return page.root;
}
