#pragma once
// A one-shot animation of the Klondike table, named by its tag. The canvas starts it once, may cancel it,
// and picks what follows by the tag when it finishes. Animations live in shared pointers: their pending
// tween and timer callbacks hold them, so one started without cancelling the running one still ends.
#include <functional>
#include <memory>
#include <string>

namespace CardGame::Solitaire {

class SolitaireTableCanvas;

class TableAnimation : public std::enable_shared_from_this<TableAnimation> {
public:
    using Finished = std::function<void()>;

    explicit TableAnimation(std::string aTag) : tag(std::move(aTag)) {}
    virtual ~TableAnimation() = default;
    TableAnimation(const TableAnimation&) = delete;
    TableAnimation& operator=(const TableAnimation&) = delete;

    // Starts on the canvas; calls finished once when it ends (maybe before returning).
    virtual void DoAnimation(SolitaireTableCanvas* tableUI, Finished finished) = 0;
    // Stops it. Only the deal and the two win shows call finished from here.
    virtual void Cancel() = 0;

    std::string tag;
};

using TableAnimationPtr = std::shared_ptr<TableAnimation>;

}  // namespace CardGame::Solitaire
