#pragma once
// The recycling table view the dialogs and bags list their rows in: the owner is its data source
// (how many rows, a cell per row, made or reused) and its delegate (row heights, scroll notices).
// It reloads itself shortly after every orientation change.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/ui/RecyclingTableView.h"

class AdaptMgr;
class UITableView;

class UITableViewCell : public Tessel::RecyclingTableViewCell {};

class UITableViewDelegate {
public:
    virtual ~UITableViewDelegate() = default;
    virtual float HeightForIndex(UITableView* tableview, int index) = 0;
    virtual void OnScrollChanged(engine::Vector2 pos) = 0;
};

class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual unsigned int NumberOfCells(UITableView* tableview) = 0;
    // Normally taken with DequeueReusableCellWithIdentifier, else made from the template.
    virtual UITableViewCell* CellForIndex(UITableView* tableview, int index) = 0;
};

namespace engine {
class RectTransform;
}

class UITableView
    : public Tessel::RecyclingTableView<UITableView, UITableViewCell, UITableViewDelegate, UITableViewDataSource> {
public:
    // Template part: a clipped, vertically scrolling window of the given size under parent, with
    // its content anchored at the top; reloads when it starts.
    static UITableView* BuildTemplate(engine::RectTransform* parent, engine::Vector2 size, engine::Vector2 pos);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnOrientationChanged(bool isPortrait);
    engine::Ref<AdaptMgr> m_adaptMgr;
};
