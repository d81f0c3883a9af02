/*
 * Ties the in-game bag to the stored page and to orientation changes: startPage reads the page
 * index that OnPageShown wrote, and the orientation listener lives from OnStarted to OnDestroy.
 */
#include "rewards/theme/InGameBagDialog.h"

#include "foundation/adapt/AdaptMgr.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/UIMgr.h"

void InGameBagDialog::Show() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().OpenUIDialog(UIDialogName::InGameBagDialog);
}

int InGameBagDialog::startPage() const { return DataMgr::S().theme().lastThemePageIndex(); }

void InGameBagDialog::OnPageShown(int page) { DataMgr::S().theme().set_lastThemePageIndex(page); }

void InGameBagDialog::OnStarted() {
    if (AdaptMgr* adapt = AdaptMgr::S()) {
        adapt->onOrientationChanged.Add(this, &InGameBagDialog::OnOrientationChangeCallback);
        // Set only after a real Add, so OnDestroy has nothing to remove when the bag never started
        // or found no AdaptMgr.
        m_orientationRegistered = true;
    }
}

void InGameBagDialog::OnSlidIn() {
    // The hook is empty until the tasks set it, and calling an empty std::function throws.
    if (checkThemeGuide) checkThemeGuide();
}

void InGameBagDialog::OnDestroy() {
    if (m_orientationRegistered)
        if (AdaptMgr* adapt = AdaptMgr::S()) adapt->onOrientationChanged.Remove(this, &InGameBagDialog::OnOrientationChangeCallback);
    m_orientationRegistered = false;
    BagDialog::OnDestroy();
}

void InGameBagDialog::OnOrientationChangeCallback(bool) {
    FitPanel();
    RefreshData(true);
}
