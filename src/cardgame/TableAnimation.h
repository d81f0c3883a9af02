#pragma once
// A one-shot table animation named by its tag, for the table canvas it runs on. The canvas starts it once,
// may cancel it, and picks what follows by the tag when it finishes. Animations live in shared pointers:
// their pending tween and timer callbacks hold them, so one displaced from the canvas's slot without a
// cancel still runs to its end.
#include <functional>
#include <memory>
#include <string>

namespace CardGame {

template <class Canvas>
class TableAnimationOf : public std::enable_shared_from_this<TableAnimationOf<Canvas>> {
public:
    using Finished = std::function<void()>;

    explicit TableAnimationOf(std::string aTag) : tag(std::move(aTag)) {}
    virtual ~TableAnimationOf() = default;
    TableAnimationOf(const TableAnimationOf&) = delete;
    TableAnimationOf& operator=(const TableAnimationOf&) = delete;

    // Starts on the canvas; calls finished once when the animation ends normally (maybe before returning).
    virtual void DoAnimation(Canvas* tableUI, Finished finished) = 0;
    // Stops where it stands: views keep their look. Unless a class says otherwise, finished is not called
    // (the Klondike deal and win shows do call it).
    virtual void Cancel() = 0;

    std::string tag;
};

}  // namespace CardGame
