#pragma once
// The statistics of the four suit modes on two pages, today and all time, in a recycling table
// view; the records can be wiped. Rows are built when the dialog is made and after a reset.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/data/Record.h"
#include "foundation/ui/UITableView.h"
#include "foundation/ui/UITemplate.h"
#include "shell/StatisticCell.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

class StatisticsDialog : public engine::Component, public UITableViewDataSource, public UITableViewDelegate {
public:
    // The member names are the reuse identifiers of the rows' cells.
    enum class CellType : int { GroupTitle = 0, GroupInterval = 1, DivLine = 2, CompareTitle = 3, CompareDetail = 4, NormalDetail = 5 };
    static const char* CellTypeName(CellType type);

    struct CellInfo {
        CellType cellType;
        std::optional<std::string> info1, info2, info3;
        CellInfo(CellType type, std::optional<std::string> i1 = {}, std::optional<std::string> i2 = {},
                 std::optional<std::string> i3 = {})
            : cellType(type), info1(std::move(i1)), info2(std::move(i2)), info3(std::move(i3)) {}
    };

    static void Show();

    // Minutes (at least two digits) and seconds: 75 reads "01:15", 3725 "62:05".
    static std::string FormatTime(int t);
    // "-" for none played; else the truncated single-precision percentage.
    static std::string FormatRate(int winCount, int playCount);

    // Template parts.
    engine::Ref<engine::Button> m_buttonReset, m_buttonClose;
    engine::Ref<UITableView> m_tableView;
    UITemplate m_prefabGroupTitle, m_prefabDivLine, m_prefabCompareTitle, m_prefabCompareDetail, m_prefabNormalDetail,
        m_prefabGroupInterval;
    std::vector<engine::Ref<engine::Toggle>> m_topToggles;  // 0 today, 1 all time
    std::vector<engine::Ref<engine::Text>> m_textsDay;
    int m_nShowPageIndex = 0;

    const std::vector<CellInfo>& dailyCellInfos() const { return m_dailyCellInfos; }
    const std::vector<CellInfo>& overviewCellInfos() const { return m_overviewCellInfos; }
    const std::vector<CellInfo>& usingCellInfo() const { return *m_usingCellInfo; }

    void Awake() override;
    void Start() override;

    void InitDatas();
    void OnTopToggleValueChanged(bool isOn);
    void OnClickReset();
    void OnClickClose();

    unsigned int NumberOfCells(UITableView* tableview) override;
    UITableViewCell* CellForIndex(UITableView* tableview, int index) override;
    float HeightForIndex(UITableView* tableview, int index) override;
    void OnScrollChanged(engine::Vector2) override {}

    static engine::GameObject* BuildTemplate();
    static engine::GameObject* BuildCellTemplate(CellType type);

private:
    const UITemplate* PrefabOf(CellType type) const;
    engine::Routine ScrollHint();

    std::vector<CellInfo> m_dailyCellInfos, m_overviewCellInfos;
    const std::vector<CellInfo>* m_usingCellInfo = &m_dailyCellInfos;
    float m_heights[6] = {};  // read once from each row template
};
