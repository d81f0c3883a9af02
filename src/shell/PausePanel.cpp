#include "shell/PausePanel.h"

#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"

void PausePanel::Show(PanelType panelType) {
    if (s_isOpen) {
        if (panelType == PanelType::Quit) ForceClose();
        return;
    }
    if (DataMgr::S().player().totalWinCount() == 0) return;
    s_isOpen = true;
    ++s_openCount;
}

void PausePanel::ForceClose() { s_isOpen = false; }
