#pragma once
// The bag's card-face page: a table of every card face with its progress, price and previews. A tap
// on the price buys the next card of the face being unlocked and plays the new-card show; while
// the show runs the page ignores taps.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITableView.h"
#include "foundation/ui/UITemplate.h"
#include "rewards/theme/Theme.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class CardFaceTableView : public engine::Component, public UITableViewDataSource, public UITableViewDelegate {
public:
    engine::Ref<UITableView> m_tableView;
    UITemplate m_cellTemplate;
    engine::Ref<engine::Button> m_skipButton;
    Theme::ItemList<ThemeItemCardFace> m_themeItemCardFace;
    bool m_isBuyAni = false;
    bool m_skipBuyAni = false;

    UITableView* uITable() const { return m_tableView.get(); }
    // The row the page starts on: portrait the first locked face, landscape the face being unlocked;
    // else the selected one.
    int StartRow(bool isPortrait) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClickedItem(int index, bool isBuy);

    unsigned int NumberOfCells(UITableView* tableview) override;
    UITableViewCell* CellForIndex(UITableView* tableview, int index) override;
    float HeightForIndex(UITableView* tableview, int index) override;
    void OnScrollChanged(engine::Vector2) override {}

    static CardFaceTableView* BuildTemplate(engine::RectTransform* parent, engine::Vector2 size, engine::Vector2 pos);

private:
    void OnClickSkip();
};
