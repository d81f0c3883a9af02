/*
 * Shows the trophy ladder and acts as data source and delegate of its table. Awake measures a row
 * and connects the table, then Start hooks up the close button and scrolls to the player's level.
 * The table asks back for the row count, heights and cells. Row order and scroll offset both rest
 * on the same rule, that row index is the top level minus the row's level.
 */
#include "rewards/trophy/TrophyDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/theme/ThemeColor.h"
#include "rewards/trophy/TrophyCell.h"

namespace {
// Builds a throwaway row just to read its height, then destroys it at once so that no stray object
// remains. A missing template, object or rect gives 0.
float TemplateHeight(const UITemplate& prefab) {
    if (!prefab) return 0;
    engine::GameObject* go = prefab();
    if (!go) return 0;
    auto* rt = go->GetComponent<engine::RectTransform>();
    const float h = rt ? rt->rect().height : 0;
    engine::DestroyImmediate(go);
    return h;
}
}  // namespace

void TrophyDialog::Show() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().OpenUIDialog(UIDialogName::TrophyDialog);
}

// Without the game defines this is 0, which makes the ladder empty.
int TrophyDialog::MaxLevel() {
    GameDefines* defines = GameDefines::S();
    return defines ? defines->kMaxLevel : 0;
}

void TrophyDialog::Awake() {
    // The height must be known before the table is connected and before Start scrolls, as
    // HeightForIndex and CurrentLevelOffset both use it.
    m_rowHeight = TemplateHeight(m_goTrophyCell);
    if (UITableView* table = m_tableView.get()) {
        table->set_Datasource(this);
        table->set_Delegate(this);
    }
}

void TrophyDialog::Start() {
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &TrophyDialog::OnClickClose);
    scrollToCurrentLevel();
    if (engine::GameObject* test = m_goTestSabar.get()) test->SetActive(false);
}

void TrophyDialog::OnDestroy() {
    // Mirrors the Add in Start, so the button does not keep a callback to a destroyed dialog.
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Remove(this, &TrophyDialog::OnClickClose);
}

void TrophyDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::TrophyDialog);
}

// Counts the rows above the player's row. With rows of 260, a top level of 100 and a player at 98,
// that is 2 rows or 520; portrait takes off 0.3 * 260 = 78 and gives 442. For a player at the top
// level portrait gives -78, so the result can be negative.
float TrophyDialog::CurrentLevelOffset(bool isPortrait) const {
    const float h = m_rowHeight;
    return h * static_cast<float>(MaxLevel() - DataMgr::S().player().level()) - (isPortrait ? kPortraitRowShift * h : 0);
}

void TrophyDialog::scrollToCurrentLevel() {
    UITableView* table = m_tableView.get();
    if (!table) return;
    AdaptMgr* adapt = AdaptMgr::S();
    // The content gets its height first, so the scroll is not cut short by an empty table.
    table->ReloadData();
    // A missing AdaptMgr counts as portrait.
    table->ScrollToOffset({0, CurrentLevelOffset(!adapt || adapt->isPortrait())});
    table->ReloadData();
}

// The check before the cast matters: a negative number turned into unsigned would become a huge
// row count.
unsigned int TrophyDialog::NumberOfCells(UITableView*) {
    const int n = MaxLevel();
    return n > 0 ? static_cast<unsigned int>(n) : 0u;
}

float TrophyDialog::HeightForIndex(UITableView*, int) { return m_rowHeight; }

// Reuses a row when the table has one and builds one otherwise. The cast gives null both for no
// row and for a row of another type. Null is returned when the template yields no object or one
// without a TrophyCell.
UITableViewCell* TrophyDialog::CellForIndex(UITableView* tableview, int index) {
    auto* cell = dynamic_cast<TrophyCell*>(tableview->DequeueReusableCellWithIdentifier(TrophyCell::kIdentifier));
    if (!cell) {
        engine::GameObject* go = m_goTrophyCell ? m_goTrophyCell() : nullptr;
        cell = go ? go->GetComponent<TrophyCell>() : nullptr;
        if (!cell) return nullptr;
        cell->identifier = TrophyCell::kIdentifier;
        go->SetActive(true);
    }
    // Turns the index into a level, highest first: with 100 levels, index 0 shows level 100 and
    // index 99 shows level 1.
    cell->SetCellData(MaxLevel() - index);
    return cell;
}

engine::GameObject* TrophyDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("TrophyDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {900, 1500});
    engine::RectTransform* header = TemplateRect("Header", panel, {860, 120}, {0, 670});
    header->gameObject()->AddComponent<engine::Image>()->set_color({0.12f, 0.42f, 0.23f, 1});
    ThemeColor::Place(header->gameObject(), UITheme::ThemeType::Main);
    TemplateLabel(TemplateFill("Title", header), Loc::Get("Trophy"), 56, engine::Color::white(), true);
    auto* dialog = go->AddComponent<TrophyDialog>();
    dialog->m_tableView = UITableView::BuildTemplate(panel, {840, 1320}, {0, -60});
    // The template is a function, not a finished object, so each call makes a separate row: one
    // for measuring in Awake, then one whenever no row can be reused.
    dialog->m_goTrophyCell = [] { return TrophyCell::BuildTemplate(); };
    dialog->m_buttonClose = TemplateCloseButton(panel, {410, 700});
    engine::RectTransform* test = TemplateRect("TestSabar", panel, {400, 60}, {0, -700});
    test->gameObject()->AddComponent<engine::Image>()->set_color(kGrey);
    // Kept by reference so that Start can hide it.
    dialog->m_goTestSabar = test->gameObject();
    return go;
}
