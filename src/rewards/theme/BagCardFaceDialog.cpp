/*
 * Opens a grid of one card face's cards and asks that face for its unlock state as each cell is
 * drawn. Show hands the face to the dialog in the open callback; Start connects the close button,
 * cell renderer and orientation event, then lays the grid out. Because cells read the face when
 * they are drawn, laying the grid out again is enough to bring them up to date.
 */
#include "rewards/theme/BagCardFaceDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/theme/BagCardFaceDialogCell.h"

void BagCardFaceDialog::Show(std::shared_ptr<ThemeItemCardFace> face) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().OpenUIDialog(UIDialogName::BagCardFaceDialog, [face](engine::GameObject* go) {
        if (auto* dialog = go ? go->GetComponent<BagCardFaceDialog>() : nullptr) dialog->m_themeItemCardFace = face;
    });
}

void BagCardFaceDialog::Start() {
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &BagCardFaceDialog::OnClickClose);
    if (Tessel::UGridListView* grid = m_uGridListView.get()) {
        // The renderer holds a Ref and tests it on each call, so a cell request that finds the
        // dialog gone does nothing.
        engine::Ref<BagCardFaceDialog> self(this);
        grid->SetCellRenderer([self](engine::Transform* cell, int index) {
            if (BagCardFaceDialog* d = self.get()) d->OnCellRenderer(cell, index);
        });
    }
    ResetGrid();
    // Kept in a member so that OnDestroy takes the listener off the same manager it was added to,
    // and skips that step if the Ref is empty by then.
    m_adaptMgr = AdaptMgr::S();
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Add(this, &BagCardFaceDialog::OnOrientationChanged);
}

void BagCardFaceDialog::OnDestroy() {
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Remove(this, &BagCardFaceDialog::OnClickClose);
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Remove(this, &BagCardFaceDialog::OnOrientationChanged);
}

void BagCardFaceDialog::ResetGrid() {
    if (Tessel::UGridListView* grid = m_uGridListView.get()) grid->ResetPrefab(kCards, 0, true);
}

void BagCardFaceDialog::OnOrientationChanged(bool) { ResetGrid(); }

void BagCardFaceDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::BagCardFaceDialog);
}

void BagCardFaceDialog::OnCellRenderer(engine::Transform* cellTransform, int index) {
    auto* cell = cellTransform ? cellTransform->gameObject()->GetComponent<BagCardFaceDialogCell>() : nullptr;
    // With no face set or an index outside 0 to 51, the cell keeps what it showed before.
    if (!cell || !m_themeItemCardFace || index < 0 || index >= kCards) return;
    const ThemeItemCardFace::Details details = m_themeItemCardFace->unlockedDetails();
    cell->ResetData(details[static_cast<size_t>(index)], m_themeItemCardFace->cardGameTheme(), index);
}

engine::GameObject* BagCardFaceDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("BagCardFaceDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {1000, 1500});
    TemplateLabel(TemplateRect("Title", panel, {700, 100}, {0, 660}), Loc::Get("CardFace"), 56, kInk, true);
    auto* dialog = go->AddComponent<BagCardFaceDialog>();
    dialog->m_buttonClose = TemplateCloseButton(panel, {440, 690});
    auto* gridGo = engine::GameObject::Create("Grid");
    auto* gridRt = gridGo->AddComponent<engine::RectTransform>();
    gridRt->SetParent(panel, false);
    // At 920 wide, six columns fit: 10 padding + 6 x 130 + 5 x 22 = 900. The 52 cards then take
    // nine rows, 9 x 180 + 8 x 20 = 1780, which is more than the 1300 height, hence the scrolling.
    gridRt->set_sizeDelta({920, 1300});
    gridRt->set_anchoredPosition({0, -50});
    gridGo->AddComponent<engine::Image>()->set_color({1, 1, 1, 0});
    gridGo->AddComponent<engine::ScrollRect>()->movementType = engine::ScrollRect::MovementType::Elastic;
    auto* grid = gridGo->AddComponent<Tessel::UGridListView>();
    grid->layout = Tessel::Layout::Vertical;
    grid->spacing = {22, 20};
    grid->padding = {10, -10};
    grid->needMask = true;
    grid->itemPrefab = {[] { return BagCardFaceDialogCell::BuildTemplate(); }};
    dialog->m_uGridListView = grid;
    return go;
}
