/*
 * Flattens the language groups into one list of rows, shows it through a recycling table and turns
 * the chosen row into a language switch. Awake loads the rows and measures their templates before
 * it becomes the table's data source and delegate, so counts and heights are ready when asked for.
 * A tap travels from the cell's callback to CellClickedAtIndex, which only moves the selection;
 * the switch waits for OK. m_lastSelectedIndex and the rows' isSelected flags must agree, with at
 * most one language selected.
 */
#include "shell/LanguagesDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "shell/LanguageTableCell.h"

using Group = TaskLanguageSetting::LanguagesGroup;

namespace {

// The height of a row template's rectangle, read from one built and thrown away.
float TemplateHeight(const UITemplate& prefab) {
    // A missing template, one that builds nothing and one without a rectangle all measure 0.
    if (!prefab) return 0;
    engine::GameObject* go = prefab();
    if (!go) return 0;
    auto* rt = go->GetComponent<engine::RectTransform>();
    const float h = rt ? rt->rect().height : 0;
    // Destroyed at once rather than later, so the measuring copy does not linger in the scene.
    engine::DestroyImmediate(go);
    return h;
}

// Null stands for both a missing and an empty group, so a caller may use front() on any non-null
// result.
const std::vector<TaskLanguageSetting::LanguageInfo>* GroupOf(const TaskLanguageSetting::Groups& groups, Group g) {
    auto it = groups.find(g);
    return it == groups.end() || it->second.empty() ? nullptr : &it->second;
}

}  // namespace

const char* LanguagesDialog::CellTypeName(CellType type) {
    switch (type) {
        case CellType::GroupTitle: return "GroupTitle";
        case CellType::Language: return "Language";
        case CellType::Separator: return "Separator";
    }
    return "";
}

void LanguagesDialog::Show(NoArgsCallback cancelCallback, NoArgsCallback langChangedCallback) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::LanguagesDialog);
    // If the dialog does not open, neither callback is kept or called.
    if (LanguagesDialog* dialog = go ? go->GetComponent<LanguagesDialog>() : nullptr) {
        dialog->m_cancelCallback = std::move(cancelCallback);
        dialog->m_langChangedCallback = std::move(langChangedCallback);
    }
}

void LanguagesDialog::Awake() {
    LoadData();
    // The loop counts through the CellType values 0 to 2, which also index m_heights. A new type
    // needs this bound, that array and kHeights in BuildCellTemplate extended together.
    for (int t = 0; t < 3; ++t)
        if (const UITemplate* prefab = PrefabOf(static_cast<CellType>(t))) m_heights[t] = TemplateHeight(*prefab);
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &LanguagesDialog::OnClickClose);
    if (engine::Button* b = m_buttonOK.get()) b->onClick.Add(this, &LanguagesDialog::OnClickOK);
    if (UITableView* table = m_tableView.get()) {
        table->set_Datasource(this);
        table->set_Delegate(this);
    }
}

// Rebuilds the rows from nothing. With a current language, a system language and three others the
// list has ten rows: titles at 0, 2 and 4, languages at 1, 3, 5, 7 and 9, separators at 6 and 8.
void LanguagesDialog::LoadData() {
    m_cellInfos.clear();
    m_lastSelectedIndex = -1;
    TaskLanguageSetting* task = TaskLanguageSetting::S();
    if (!task) return;  // no task framework: nothing to offer
    const TaskLanguageSetting::Groups& groups = task->GetLanguagesInfo();
    if (const auto* current = GroupOf(groups, Group::Current)) {
        m_cellInfos.push_back(std::make_unique<GroupTitleCell>(Loc::Get("LanguageLabel1")));
        m_cellInfos.push_back(std::make_unique<LanguageCell>(current->front(), true));
        // The list was just cleared, so the title is row 0 and the current language row 1. Without
        // a current group the index stays -1 and no row is ticked.
        m_lastSelectedIndex = 1;
    }
    if (const auto* system = GroupOf(groups, Group::System)) {
        m_cellInfos.push_back(std::make_unique<GroupTitleCell>(Loc::Get("LanguageLabel2")));
        m_cellInfos.push_back(std::make_unique<LanguageCell>(system->front(), false));
    }
    if (const auto* other = GroupOf(groups, Group::Other)) {
        m_cellInfos.push_back(std::make_unique<GroupTitleCell>(Loc::Get("LanguageLabel3")));
        for (size_t i = 0; i < other->size(); ++i) {
            if (i > 0) m_cellInfos.push_back(std::make_unique<SeparatorCell>());
            m_cellInfos.push_back(std::make_unique<LanguageCell>((*other)[i], false));
        }
    }
}

// Null for -1, an index past the end, a title or a separator. The type tag is checked first
// because the static_cast checks nothing itself.
LanguagesDialog::LanguageCell* LanguagesDialog::LanguageRow(int index) const {
    if (index < 0 || index >= static_cast<int>(m_cellInfos.size())) return nullptr;
    Cell* cell = m_cellInfos[static_cast<size_t>(index)].get();
    return cell->type == CellType::Language ? static_cast<LanguageCell*>(cell) : nullptr;
}

void LanguagesDialog::CellClickedAtIndex(int index) {
    LanguageCell* row = LanguageRow(index);
    // Tapping the row already chosen makes no sound and reloads nothing.
    if (!row || index == m_lastSelectedIndex) return;
    SFXMgr::S().Basic(BasicSound::Tap);
    if (LanguageCell* previous = LanguageRow(m_lastSelectedIndex)) previous->isSelected = false;
    row->isSelected = true;
    m_lastSelectedIndex = index;
    // Cells take the tick only in SetData, so the table must refill them before the moved
    // selection shows.
    if (UITableView* table = m_tableView.get()) table->ReloadData();
}

void LanguagesDialog::OnClickOK() {
    // A switch needs a chosen language other than the current one. With no current language (it
    // has no entry), every chosen language counts as another.
    LanguageCell* chosen = LanguageRow(m_lastSelectedIndex);
    TaskLanguageSetting* task = TaskLanguageSetting::S();
    const auto current = task ? task->GetCurrentLanguageInfo() : std::nullopt;
    // Names are compared, not rows: if the system row has the same languageEnName as the current
    // language, choosing it counts as no change and takes the cancel path below.
    if (task && chosen && (!current || chosen->languageInfo.languageEnName != current->languageEnName)) {
        task->SetLanguage(chosen->languageInfo);
        // Moved out before DropCallbacks empties the members, so it can still run. It runs after
        // SetLanguage and before the scene load; the cancel callback is not called on this path.
        NoArgsCallback changed = std::move(m_langChangedCallback);
        DropCallbacks();
        if (changed) changed();
        // Not closed first: the scene change takes the dialog with everything else.
        engine::SceneManager::LoadScene(kReloadScene);
        return;
    }
    // With nothing to switch, OK ends like a cancel. Members are read after this call, so the
    // component must outlive it.
    UIMgr::S().CloseUIDialog(UIDialogName::LanguagesDialog);
    NoArgsCallback cancel = std::move(m_cancelCallback);
    DropCallbacks();
    if (cancel) cancel();
}

void LanguagesDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::LanguagesDialog);
    NoArgsCallback cancel = std::move(m_cancelCallback);
    if (!cancel) return;
    // Cleared before the call, so closing again, even from inside the callback, finds none and
    // returns at the check above.
    DropCallbacks();
    cancel();
}

void LanguagesDialog::DropCallbacks() {
    m_cancelCallback = nullptr;
    m_langChangedCallback = nullptr;
}

unsigned int LanguagesDialog::NumberOfCells(UITableView*) { return static_cast<unsigned int>(m_cellInfos.size()); }

const UITemplate* LanguagesDialog::PrefabOf(CellType type) const {
    switch (type) {
        case CellType::GroupTitle: return &m_prefabGroupCell;
        case CellType::Language: return &m_prefabLanguageCell;
        case CellType::Separator: return &m_prefabSeparatorCell;
    }
    return nullptr;
}

UITableViewCell* LanguagesDialog::CellForIndex(UITableView* tableview, int index) {
    if (index < 0 || index >= static_cast<int>(m_cellInfos.size())) return nullptr;
    const Cell& info = *m_cellInfos[static_cast<size_t>(index)];
    const std::string identifier = CellTypeName(info.type);
    // Cells are pooled by type name and the ones built below are LanguageTableCells, which is what
    // makes this cast valid.
    auto* cell = static_cast<LanguageTableCell*>(tableview->DequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        const UITemplate* prefab = PrefabOf(info.type);
        engine::GameObject* go = prefab && *prefab ? (*prefab)() : nullptr;
        cell = go ? go->GetComponent<LanguageTableCell>() : nullptr;
        if (!cell) return nullptr;
        go->SetActive(true);
        cell->identifier = identifier;
        // The callback holds a Ref and checks it at each tap, so a cell that outlives the dialog
        // does nothing. It is set once per cell, since the row arrives as an argument.
        engine::Ref<LanguagesDialog> self(this);
        cell->selectedCallback = [self](int row) {
            if (LanguagesDialog* dialog = self.get()) dialog->CellClickedAtIndex(row);
        };
    }
    // A reused cell still holds its previous row, so the index, text and tick are set on every
    // request.
    switch (info.type) {
        case CellType::Language: {
            const auto& row = static_cast<const LanguageCell&>(info);
            cell->SetData(index, row.languageInfo.languageRealName, row.isSelected, row.languageInfo.languageDefaultFontName);
            break;
        }
        case CellType::GroupTitle:
            cell->SetData(index, static_cast<const GroupTitleCell&>(info).name, false, std::nullopt);
            break;
        case CellType::Separator:
            cell->SetData(index, "", false, std::nullopt);
            break;
    }
    return cell;
}

float LanguagesDialog::HeightForIndex(UITableView*, int index) {
    if (index < 0 || index >= static_cast<int>(m_cellInfos.size())) return 0;
    // Uses the height measured in Awake, so no cell has to be built to answer.
    return m_heights[static_cast<int>(m_cellInfos[static_cast<size_t>(index)]->type)];
}

// ---- templates (1080 x 1920 reference units)

engine::GameObject* LanguagesDialog::BuildCellTemplate(CellType type) {
    using namespace PopupColors;
    // Indexed by the CellType value: title 80, language 110, separator 3.
    static constexpr float kHeights[3] = {80, 110, 3};
    const float h = kHeights[static_cast<int>(type)];
    engine::RectTransform* rt = TemplateRow(CellTypeName(type), h);
    engine::GameObject* go = rt->gameObject();
    auto* cell = go->AddComponent<LanguageTableCell>();
    cell->identifier = CellTypeName(type);
    switch (type) {
        case CellType::GroupTitle: {
            engine::Text* t = TemplateLabel(TemplateFill("Name", rt), "", 36, kGrey, true);
            t->set_alignment(engine::TextAnchor::LowerLeft);
            cell->m_textName = t;
            break;
        }
        case CellType::Language: {
            // The button covers the whole row so a tap anywhere on it counts; an alpha of 0.001
            // keeps it practically invisible.
            cell->m_buttonMain = TemplateButton(rt, {1, 1, 1, 0.001f});
            engine::RectTransform* nameRt = TemplateFill("Name", rt);
            nameRt->set_offsetMin({30, 0});
            engine::Text* t = TemplateLabel(nameRt, "", 46, kInk, false);
            t->set_alignment(engine::TextAnchor::MiddleLeft);
            cell->m_textName = t;
            // The offset is taken from the row's top right corner, where the next line puts the
            // anchors: 50 in from the right and, for a row of 110, 55 down, which is half its
            // height.
            engine::RectTransform* tick = TemplateRect("Checker", rt, {60, 60}, {-50, -h / 2});
            tick->SetAnchors({1, 1}, {1, 1});
            tick->gameObject()->AddComponent<engine::Image>()->set_color(kGreen);
            TemplateLabel(TemplateFill("Mark", tick), "\u2713", 44, engine::Color::white(), true);
            // The mark is a child of the green square, so switching this one object shows or hides
            // both.
            cell->m_goChecker = tick->gameObject();
            break;
        }
        case CellType::Separator:
            go->AddComponent<engine::Image>()->set_color(kLine);
            break;
    }
    return go;
}

engine::GameObject* LanguagesDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("LanguagesDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {900, 1400});
    TemplateLabel(TemplateRect("Title", panel, {700, 100}, {0, 630}), Loc::Get("Language"), 60, kInk, true);
    // Awake reads the table, buttons and row templates assigned below and skips those unset, so
    // they must be in place before it runs.
    auto* dialog = go->AddComponent<LanguagesDialog>();
    dialog->m_tableView = UITableView::BuildTemplate(panel, {800, 1040}, {0, 10});
    dialog->m_buttonOK = TemplateCaptionButton("ButtonOK", panel, {420, 130}, {0, -600}, kGreen, Loc::Get("OK"), 50);
    dialog->m_buttonClose = TemplateCloseButton(panel, {400, 650});
    // These are factories, not finished objects: each call builds a fresh cell, for measuring as
    // well as for display. They capture nothing, so they don't depend on this dialog's lifetime.
    dialog->m_prefabGroupCell = [] { return BuildCellTemplate(CellType::GroupTitle); };
    dialog->m_prefabLanguageCell = [] { return BuildCellTemplate(CellType::Language); };
    dialog->m_prefabSeparatorCell = [] { return BuildCellTemplate(CellType::Separator); };
    return go;
}
