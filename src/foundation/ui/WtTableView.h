#pragma once
// The card-game twin of UITableView, with its own cell and interfaces. It does not follow
// orientation changes. Nothing in the game uses it.
#include "engine/core/Math.h"
#include "foundation/ui/RecyclingTableView.h"

namespace CardGame {

class WtTableView;

class WtTableViewCell : public Tessel::RecyclingTableViewCell {};

class WtTableViewDelegate {
public:
    virtual ~WtTableViewDelegate() = default;
    virtual float HeightForIndex(WtTableView* tableview, int index) = 0;
    virtual void OnScrollChanged(engine::Vector2 pos) = 0;
};

class WtTableViewDataSource {
public:
    virtual ~WtTableViewDataSource() = default;
    virtual unsigned int NumberOfCells(WtTableView* tableview) = 0;
    virtual WtTableViewCell* CellForIndex(WtTableView* tableview, int index) = 0;
};

class WtTableView
    : public Tessel::RecyclingTableView<WtTableView, WtTableViewCell, WtTableViewDelegate, WtTableViewDataSource> {};

}  // namespace CardGame
