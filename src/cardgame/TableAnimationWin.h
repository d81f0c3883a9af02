#pragma once
// The win show of a theme with a clip, the same on both tables: the canvas's animator plays
// "SolitaireStart" with the theme's clip in place of "SolitaireDefault", the win sound comes 0.45 s in, and
// the show ends 0.31 s after the clip. A cancelled show still reports its end, and puts what the clip moves
// back in the pose the show started from, so a table that is reused never keeps a half-played pose.
#include <functional>
#include <memory>
#include <string>

#include "cardgame/TableAnimation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace CardGame {

// The show on a canvas's animator. Its timers hold it, and the animation that runs it, until they fire or
// are cancelled.
class WinClipShow : public std::enable_shared_from_this<WinClipShow> {
public:
    static constexpr const char* kStartState = "SolitaireStart";
    static constexpr const char* kDefaultClip = "SolitaireDefault";

    explicit WinClipShow(engine::ClipPtr clip) : m_animationClip(std::move(clip)) {}
    ~WinClipShow();
    WinClipShow(const WinClipShow&) = delete;
    WinClipShow& operator=(const WinClipShow&) = delete;

    void Play(engine::Component* canvas, std::function<void()> finished, std::shared_ptr<void> owner);
    void Cancel();

private:
    void End();

    engine::Ref<engine::Component> m_canvas;
    engine::ClipPtr m_animationClip;
    int m_callbackTimerId = -1;
    int m_soundTimerId = -1;
    std::function<void()> m_finishedAction;
    bool m_playing = false;
};

template <class Canvas>
class TableAnimationWinOf : public TableAnimationOf<Canvas> {
public:
    using Finished = typename TableAnimationOf<Canvas>::Finished;
    static constexpr const char* kStartState = WinClipShow::kStartState;
    static constexpr const char* kDefaultClip = WinClipShow::kDefaultClip;

    TableAnimationWinOf(std::string aTag, engine::ClipPtr clip)
        : TableAnimationOf<Canvas>(std::move(aTag)), m_show(std::make_shared<WinClipShow>(std::move(clip)))
    {
    }

    void DoAnimation(Canvas* tableUI, Finished finished) override
    {
        m_show->Play(tableUI, std::move(finished), this->shared_from_this());
    }
    void Cancel() override { m_show->Cancel(); }

private:
    std::shared_ptr<WinClipShow> m_show;
};

}  // namespace CardGame
