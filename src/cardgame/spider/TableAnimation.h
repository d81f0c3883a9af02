#pragma once
// A one-shot table animation named by its tag. The canvas starts it once, may cancel it, and picks what
// follows by the tag when it finishes. Animations live in shared pointers: their pending tween and timer
// callbacks hold them, so one displaced from the canvas's slot without a cancel still runs to its end.
#include <functional>
#include <memory>
#include <string>

namespace CardGame::Spider {

class SpiderTableCanvas;

class TableAnimation : public std::enable_shared_from_this<TableAnimation> {
public:
    using Finished = std::function<void()>;

    explicit TableAnimation(std::string aTag) : tag(std::move(aTag)) {}
    virtual ~TableAnimation() = default;
    TableAnimation(const TableAnimation&) = delete;
    TableAnimation& operator=(const TableAnimation&) = delete;

    // Starts on the canvas; calls finished once when the animation ends normally (maybe before returning).
    virtual void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) = 0;
    // Stops where it stands: views keep their look. Unless a class says otherwise, finished is not called.
    virtual void Cancel() = 0;

    std::string tag;
};

using TableAnimationPtr = std::shared_ptr<TableAnimation>;

} // namespace CardGame::Spider
