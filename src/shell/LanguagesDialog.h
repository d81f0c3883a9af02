#pragma once
// The language picker: the current language, the device's language and all others, in a recycling
// table view. Confirming another language switches the localisation and starts the loading scene
// again, which rebuilds every screen in it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITableView.h"
#include "foundation/ui/UITemplate.h"
#include "tasks/TaskLanguageSetting.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class LanguageTableCell;

class LanguagesDialog : public engine::Component, public UITableViewDataSource, public UITableViewDelegate {
public:
    using NoArgsCallback = std::function<void()>;
    static constexpr const char* kReloadScene = "loading";

    // The member names are the reuse identifiers of the rows' cells.
    enum class CellType : int { GroupTitle = 0, Language = 1, Separator = 2 };
    static const char* CellTypeName(CellType type);

    struct Cell {
        explicit Cell(CellType t) : type(t) {}
        virtual ~Cell() = default;
        CellType type;
    };
    struct GroupTitleCell : Cell {
        explicit GroupTitleCell(std::string n) : Cell(CellType::GroupTitle), name(std::move(n)) {}
        std::string name;
    };
    struct LanguageCell : Cell {
        explicit LanguageCell(TaskLanguageSetting::LanguageInfo info, bool selected)
            : Cell(CellType::Language), isSelected(selected), languageInfo(std::move(info)) {}
        bool isSelected;
        TaskLanguageSetting::LanguageInfo languageInfo;
    };
    struct SeparatorCell : Cell {
        SeparatorCell() : Cell(CellType::Separator) {}
    };

    static void Show(NoArgsCallback cancelCallback, NoArgsCallback langChangedCallback);

    // Template parts.
    engine::Ref<engine::Button> m_buttonClose, m_buttonOK;
    engine::Ref<UITableView> m_tableView;
    UITemplate m_prefabGroupCell, m_prefabLanguageCell, m_prefabSeparatorCell;

    const std::vector<std::unique_ptr<Cell>>& cellInfos() const { return m_cellInfos; }
    int lastSelectedIndex() const { return m_lastSelectedIndex; }

    void Awake() override;
    void LoadData();
    void CellClickedAtIndex(int index);
    void OnClickOK();
    void OnClickClose();

    unsigned int NumberOfCells(UITableView* tableview) override;
    UITableViewCell* CellForIndex(UITableView* tableview, int index) override;
    float HeightForIndex(UITableView* tableview, int index) override;
    void OnScrollChanged(engine::Vector2) override {}

    static engine::GameObject* BuildTemplate();
    static engine::GameObject* BuildCellTemplate(CellType type);

private:
    const UITemplate* PrefabOf(CellType type) const;
    LanguageCell* LanguageRow(int index) const;
    void DropCallbacks();

    std::vector<std::unique_ptr<Cell>> m_cellInfos;
    int m_lastSelectedIndex = -1;
    NoArgsCallback m_cancelCallback, m_langChangedCallback;
    float m_heights[3] = {};  // read once from each row template
};
