/*
 * Turns the records of each suit mode into two flat lists of row descriptions and serves one of
 * them to the table view. InitDatas fills both lists and points m_usingCellInfo at the page on
 * show; the table then asks for count, height and cell by index, and the row's type decides the
 * template, the reuse identifier and the height. A tab change swaps the pointer and a reset
 * refills the lists, so both have to be followed by ReloadData. The static builders at the end
 * make the dialog and its row templates.
 */
#include "shell/StatisticsDialog.h"

#include <cstdio>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/GameInfo.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/storage/DateTime.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

namespace {

// Indexed by the record's suit mode, so index 0 is "1 Suit". The texts are keys for Loc::Get; if
// kSuitModes grew without a new label here, the extra entries would be null.
constexpr const char* kSuitLabels[Record::kSuitModes] = {"1 Suit", "2 Suit", "3 Suit", "4 Suit"};

// A score of 0 counts as nothing recorded, while moves and times are compared with Record::kNone
// instead.
std::string Score(int score) { return score == 0 ? "-" : std::to_string(score); }
std::string Moves(int moves) { return moves == Record::kNone ? "-" : std::to_string(moves); }
std::string Time(int time) { return time == Record::kNone ? "-" : StatisticsDialog::FormatTime(time); }

// The height a row template gives its cells, read from one built and thrown away.
float TemplateHeight(const UITemplate& prefab) {
    if (!prefab) return 0;
    engine::GameObject* go = prefab();
    if (!go) return 0;
    const StatisticCell* cell = go->GetComponent<StatisticCell>();
    // Read before the object is destroyed, because the cell goes with it. A template without a
    // StatisticCell counts as height 0.
    const float h = cell ? cell->height : 0;
    engine::DestroyImmediate(go);
    return h;
}

}  // namespace

// These names tie a row to its recycled cells: CellForIndex asks the table for a cell by this name
// and stamps the same name on the ones it creates. The switch has no default, so a compiler can
// warn about a type that was added but not named; the empty string is for values outside the enum.
const char* StatisticsDialog::CellTypeName(CellType type) {
    switch (type) {
        case CellType::GroupTitle: return "GroupTitle";
        case CellType::GroupInterval: return "GroupInterval";
        case CellType::DivLine: return "DivLine";
        case CellType::CompareTitle: return "CompareTitle";
        case CellType::CompareDetail: return "CompareDetail";
        case CellType::NormalDetail: return "NormalDetail";
    }
    return "";
}

void StatisticsDialog::Show() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().OpenUIDialog(UIDialogName::StatisticsDialog);
}

std::string StatisticsDialog::FormatTime(int t) {
    char buf[32];
    // Two digits is only a minimum width, and there is no hour part: 6005 seconds gives 100
    // minutes and 5 seconds, "100:05".
    std::snprintf(buf, sizeof buf, "%02d:%02d", t / 60, t % 60);
    return buf;
}

std::string StatisticsDialog::FormatRate(int winCount, int playCount) {
    // Without this, 0 / 0 would give a NaN, and converting that to int is undefined.
    if (playCount == 0) return "-";
    const float rate = static_cast<float>(winCount) / static_cast<float>(playCount) * 100.0f;
    // The cast drops the fraction: 2 wins in 3 games is 66.67 and reads "66%".
    return std::to_string(static_cast<int>(rate)) + "%";
}

void StatisticsDialog::InitDatas() {
    Record& record = DataMgr::S().record();
    using T = CellType;
    // This runs again after a reset; without clearing, the new rows would be added behind the old
    // ones.
    m_dailyCellInfos.clear();
    m_overviewCellInfos.clear();
    // Each suit mode adds a block of 12 rows to the daily page and 10 to the overview, so four
    // modes make 48 and 40 rows. The order of the entries is the order on screen.
    for (int s = 0; s < Record::kSuitModes; ++s) {
        const Record::RoundRecord& last = record.GetRoundRecord(s);
        // The first argument chooses the totals: false for the daily page, true for the overview
        // further down. The daily page also sets the last round beside the best values.
        const Record::TotalRecord& day = record.GetTotalRecord(false, s);
        const std::string label = Loc::Get(kSuitLabels[s]);
        m_dailyCellInfos.insert(m_dailyCellInfos.end(), {
            {T::GroupTitle, label},
            {T::DivLine},
            {T::CompareTitle, Loc::Get("Last"), Loc::Get("Best")},
            {T::CompareDetail, Loc::Get("Score"), Score(last.score), Score(day.score)},
            {T::CompareDetail, Loc::Get("Moves"), Moves(last.moves), Moves(day.moves)},
            {T::CompareDetail, Loc::Get("Time"), Time(last.time), Time(day.time)},
            {T::DivLine},
            {T::NormalDetail, Loc::Get("Games Won"), std::to_string(day.winCount)},
            {T::NormalDetail, Loc::Get("Games Completed"), std::to_string(day.playCount)},
            {T::NormalDetail, Loc::Get("Win Rate"), FormatRate(day.winCount, day.playCount)},
            {T::NormalDetail, Loc::Get("Total Time"), FormatTime(day.totalTime)},
            {T::GroupInterval},
        });
        const Record::TotalRecord& all = record.GetTotalRecord(true, s);
        m_overviewCellInfos.insert(m_overviewCellInfos.end(), {
            {T::GroupTitle, label},
            {T::DivLine},
            {T::NormalDetail, Loc::Get("Games Won"), std::to_string(all.winCount)},
            {T::NormalDetail, Loc::Get("Games Completed"), std::to_string(all.playCount)},
            {T::NormalDetail, Loc::Get("Win Rate"), FormatRate(all.winCount, all.playCount)},
            {T::NormalDetail, Loc::Get("Best Score"), Score(all.score)},
            {T::NormalDetail, Loc::Get("Fewest Moves"), Moves(all.moves)},
            {T::NormalDetail, Loc::Get("Shortest Time"), Time(all.time)},
            {T::NormalDetail, Loc::Get("Total Time"), FormatTime(all.totalTime)},
            {T::GroupInterval},
        });
    }
    // Chosen by the current page, so a reset made on the all-time page stays on that page.
    m_usingCellInfo = m_nShowPageIndex == 1 ? &m_overviewCellInfos : &m_dailyCellInfos;
}

void StatisticsDialog::Awake() {
    InitDatas();
    // The 6 is the number of CellType values and the size of m_heights. A new type needs this
    // bound, the check in HeightForIndex and the table in BuildCellTemplate to grow with it.
    for (int t = 0; t < 6; ++t)
        if (const UITemplate* prefab = PrefabOf(static_cast<CellType>(t))) m_heights[t] = TemplateHeight(*prefab);
    // Connected last, so the rows and heights are ready whenever the table asks for them.
    if (UITableView* table = m_tableView.get()) {
        table->set_Datasource(this);
        table->set_Delegate(this);
    }
}

void StatisticsDialog::Start() {
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &StatisticsDialog::OnClickClose);
    if (engine::Button* b = m_buttonReset.get()) b->onClick.Add(this, &StatisticsDialog::OnClickReset);
    for (auto& toggle : m_topToggles)
        if (engine::Toggle* t = toggle.get()) t->onValueChanged.Add(this, &StatisticsDialog::OnTopToggleValueChanged);
    char day[8];
    // The day is padded to two digits, so the 5th reads "05".
    std::snprintf(day, sizeof day, "%02d", DateTime::Now().Day());
    for (auto& text : m_textsDay)
        if (engine::Text* t = text.get()) t->set_text(day);
    StartCoroutine(ScrollHint());
}

// Once per installation the list shows it scrolls: from its bottom back up to its top.
engine::Routine StatisticsDialog::ScrollHint() {
    // Resumes in the next frame, so nothing below runs inside Start itself.
    co_await engine::NextFrame{};
    GameInfo& info = DataMgr::S().gameInfo();
    if (!info.bStaticsRoll()) co_return;
    // Cleared before the animation starts, so closing the dialog halfway doesn't bring the hint
    // back next time.
    info.set_bStaticsRoll(false);
    UITableView* table = m_tableView.get();
    engine::ScrollRect* scroll = table ? table->ScrollRect() : nullptr;
    if (!scroll) co_return;
    // Position 0 is the bottom and 1 the top. The list jumps to the bottom at once, rests there
    // for the 0.6 s delay and then takes 0.6 s to roll up, 1.2 s in all.
    scroll->set_verticalNormalizedPosition(0);
    // The tween can outlast the scroll view, so each step goes through the Ref and does nothing
    // once the view is gone.
    engine::Ref<engine::ScrollRect> ref(scroll);
    engine::Tweens::Float(0, 1, 0.6f, [ref](float v) {
        if (engine::ScrollRect* s = ref.get()) s->set_verticalNormalizedPosition(v);
    })->SetDelay(0.6f)->SetTarget(this);
}

void StatisticsDialog::OnTopToggleValueChanged(bool isOn) {
    // Both tabs call this handler, and in a switch one goes off as the other comes on; the one
    // going off is ignored.
    if (!isOn) return;
    // The event carries just a bool, so the page is found by looking for the first toggle that is
    // on; its position in m_topToggles is the page number.
    int index = -1;
    for (size_t i = 0; i < m_topToggles.size(); ++i)
        if (engine::Toggle* t = m_topToggles[i].get(); t && t->isOn()) {
            index = static_cast<int>(i);
            break;
        }
    // No toggle on, or the page already on show: no sound and no reload.
    if (index == -1 || index == m_nShowPageIndex) return;
    SFXMgr::S().Basic(BasicSound::Tap);
    m_nShowPageIndex = index;
    // The pointer has to change before ReloadData, since the table's questions are answered
    // through it.
    m_usingCellInfo = index == 1 ? &m_overviewCellInfos : &m_dailyCellInfos;
    if (UITableView* table = m_tableView.get()) table->ReloadData();
}

void StatisticsDialog::OnClickReset() {
    SFXMgr::S().Basic(BasicSound::Tap);
    // The warning may be confirmed after this dialog is gone. The records are wiped even then;
    // only the refresh of the list is skipped.
    engine::Ref<StatisticsDialog> self(this);
    CommonAlertDialog::ShowWarning(Loc::Get("ResetInfo"), [self] {
        DataMgr::S().record().Reset();
        StatisticsDialog* dialog = self.get();
        if (!dialog) return;
        dialog->InitDatas();
        if (UITableView* table = dialog->m_tableView.get()) table->ReloadData();
    });
}

void StatisticsDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::StatisticsDialog);
}

// The pointer is never null: it starts at the daily list and is only ever set to one of the two
// member lists.
unsigned int StatisticsDialog::NumberOfCells(UITableView*) { return static_cast<unsigned int>(m_usingCellInfo->size()); }

// Returns a pointer to the member, so no template is copied. Null means an unknown type; the
// template pointed to can still be empty, which is why callers test both.
const UITemplate* StatisticsDialog::PrefabOf(CellType type) const {
    switch (type) {
        case CellType::GroupTitle: return &m_prefabGroupTitle;
        case CellType::GroupInterval: return &m_prefabGroupInterval;
        case CellType::DivLine: return &m_prefabDivLine;
        case CellType::CompareTitle: return &m_prefabCompareTitle;
        case CellType::CompareDetail: return &m_prefabCompareDetail;
        case CellType::NormalDetail: return &m_prefabNormalDetail;
    }
    return nullptr;
}

UITableViewCell* StatisticsDialog::CellForIndex(UITableView* tableview, int index) {
    if (index < 0 || index >= static_cast<int>(m_usingCellInfo->size())) return nullptr;
    const CellInfo& info = (*m_usingCellInfo)[static_cast<size_t>(index)];
    const std::string identifier = CellTypeName(info.cellType);
    // The cast relies on each cell filed under these identifiers being a StatisticCell, as those
    // created below are.
    auto* cell = static_cast<StatisticCell*>(tableview->DequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        const UITemplate* prefab = PrefabOf(info.cellType);
        engine::GameObject* go = prefab && *prefab ? (*prefab)() : nullptr;
        cell = go ? go->GetComponent<StatisticCell>() : nullptr;
        if (!cell) return nullptr;
        // Has to equal the name used for the dequeue above, or the cell would not be found again
        // for reuse.
        cell->identifier = identifier;
        go->SetActive(true);
    }
    cell->SetData(info.info1, info.info2, info.info3);
    return cell;
}

float StatisticsDialog::HeightForIndex(UITableView*, int index) {
    if (index < 0 || index >= static_cast<int>(m_usingCellInfo->size())) return 0;
    // Answered from the heights cached in Awake, so no row is built just to be measured. Row 1 of
    // either page is a DivLine, type 2, and gets m_heights[2], which is 4.
    const int type = static_cast<int>((*m_usingCellInfo)[static_cast<size_t>(index)].cellType);
    return type >= 0 && type < 6 ? m_heights[type] : 0;
}

// ---- templates (1080 x 1920 reference units)

namespace {

constexpr float kTableWidth = 860;
// The tab not shown: dark enough that its white title reads as well as the green one's.
constexpr engine::Color kTabOff{0.45f, 0.40f, 0.34f, 1};

// Places a text by its left edge, x units from the row's left side. The anchors span the row's
// full height, so the size's 0 means "as high as the row", and the pivot on the left makes x the
// edge and not the centre.
engine::Text* CellText(engine::RectTransform* parent, const std::string& name, float x, float width, int size,
                       engine::TextAnchor align, bool bold) {
    engine::RectTransform* rt = TemplateRect(name, parent, {width, 0}, {x, 0});
    rt->SetAnchors({0, 0}, {0, 1});
    rt->set_pivot({0, 0.5f});
    engine::Text* t = TemplateLabel(rt, "", size, PopupColors::kInk, bold);
    t->set_alignment(align);
    return t;
}

}  // namespace

engine::GameObject* StatisticsDialog::BuildCellTemplate(CellType type) {
    static constexpr float kHeights[6] = {96, 40, 4, 64, 64, 64};
    const float h = kHeights[static_cast<int>(type)];
    engine::RectTransform* rt = TemplateRow(CellTypeName(type), h);
    engine::GameObject* go = rt->gameObject();
    auto* cell = go->AddComponent<StatisticCell>();
    cell->identifier = CellTypeName(type);
    cell->height = h;
    using A = engine::TextAnchor;
    switch (type) {
        case CellType::GroupTitle:
            cell->m_textInfo1 = CellText(rt, "Info1", 20, 600, 48, A::MiddleLeft, true);
            break;
        case CellType::DivLine:
            // The row itself is the line: the image colours its whole 4 units of height.
            go->AddComponent<engine::Image>()->set_color(PopupColors::kLine);
            break;
        case CellType::CompareTitle:
            // A heading has no name column, so its first two values stand at 400 and 630, right
            // above the second and third values of the CompareDetail rows.
            cell->m_textInfo1 = CellText(rt, "Info1", 400, 220, 36, A::MiddleCenter, true);
            cell->m_textInfo2 = CellText(rt, "Info2", 630, 220, 36, A::MiddleCenter, true);
            break;
        case CellType::CompareDetail:
            // The columns run 20 to 400, 400 to 620 and 630 to 850, which keeps them within
            // kTableWidth.
            cell->m_textInfo1 = CellText(rt, "Info1", 20, 380, 38, A::MiddleLeft, false);
            cell->m_textInfo2 = CellText(rt, "Info2", 400, 220, 38, A::MiddleCenter, false);
            cell->m_textInfo3 = CellText(rt, "Info3", 630, 220, 38, A::MiddleCenter, false);
            break;
        case CellType::NormalDetail:
            cell->m_textInfo1 = CellText(rt, "Info1", 20, 520, 38, A::MiddleLeft, false);
            cell->m_textInfo2 = CellText(rt, "Info2", 540, 300, 38, A::MiddleRight, false);
            break;
        case CellType::GroupInterval: break;
    }
    return go;
}

engine::GameObject* StatisticsDialog::BuildTemplate() {
    engine::RectTransform* root = PopupTemplateRoot("StatisticsDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {940, 1500});
    using namespace PopupColors;
    TemplateLabel(TemplateRect("Title", panel, {700, 100}, {0, 680}), Loc::Get("Statistics"), 60, kInk, true);

    // The page tabs: today (with the day of the month) and all time; one is always on.
    auto* groupGo = TemplateRect("Tabs", panel, {860, 100}, {0, 560})->gameObject();
    auto* group = groupGo->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Ref<engine::Toggle>> toggles;
    std::vector<engine::Ref<engine::Text>> days;
    const char* titles[2] = {"Today", "All Time"};
    for (int i = 0; i < 2; ++i) {
        // Tabs 420 wide centred at -215 and 215 cover -425 to -5 and 5 to 425, leaving a gap of 10
        // between them.
        engine::RectTransform* tab = TemplateRect(i == 0 ? "TabToday" : "TabAll", groupGo->transform(), {420, 100},
                                                  {i == 0 ? -215.f : 215.f, 0});
        auto* back = tab->gameObject()->AddComponent<engine::Image>();
        back->set_color(kTabOff);
        engine::RectTransform* onRt = TemplateFill("On", tab);
        auto* on = onRt->gameObject()->AddComponent<engine::Image>();
        on->set_color(kGreen);
        // The green fill lies over the tab's back image; it must not take the taps meant for the
        // toggle.
        on->raycastTarget = false;
        auto* toggle = tab->gameObject()->AddComponent<engine::Toggle>();
        toggle->targetGraphic = back;
        toggle->graphic = on;
        toggle->set_group(group);
        // The first tab starts on, matching the initial m_nShowPageIndex of 0. No listener is
        // told, as no page has changed.
        toggle->SetIsOnWithoutNotify(i == 0);
        TemplateLabel(TemplateFill("Label", tab), Loc::Get(titles[i]), 42, engine::Color::white(), true);
        toggles.emplace_back(toggle);
        if (i == 0) {
            // Left empty here and filled by Start. Centred at 170 and 80 wide, it ends at 210, the
            // right edge of the tab.
            engine::RectTransform* dayRt = TemplateRect("Day", tab, {80, 60}, {170, 0});
            days.emplace_back(TemplateLabel(dayRt, "", 32, engine::Color::white(), true));
        }
    }

    auto* dialog = go->AddComponent<StatisticsDialog>();
    dialog->m_topToggles = std::move(toggles);
    dialog->m_textsDay = std::move(days);
    dialog->m_tableView = UITableView::BuildTemplate(panel, {kTableWidth, 1060}, {0, -40});
    dialog->m_buttonClose = TemplateCloseButton(panel, {420, 700});
    dialog->m_buttonReset = TemplateCaptionButton("ButtonReset", panel, {360, 110}, {0, -650}, kGrey,
                                                  Loc::Get("Reset"), 44);
    // The row factories capture nothing, so they don't depend on this dialog object; each call
    // builds a new row.
    dialog->m_prefabGroupTitle = [] { return BuildCellTemplate(CellType::GroupTitle); };
    dialog->m_prefabGroupInterval = [] { return BuildCellTemplate(CellType::GroupInterval); };
    dialog->m_prefabDivLine = [] { return BuildCellTemplate(CellType::DivLine); };
    dialog->m_prefabCompareTitle = [] { return BuildCellTemplate(CellType::CompareTitle); };
    dialog->m_prefabCompareDetail = [] { return BuildCellTemplate(CellType::CompareDetail); };
    dialog->m_prefabNormalDetail = [] { return BuildCellTemplate(CellType::NormalDetail); };
    return go;
}
