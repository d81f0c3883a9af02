#pragma once
#include <memory>

#include "cardgame/spider/TableAnimation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"

namespace CardGame::Spider {

// The win show of a theme with a clip: the canvas's animator plays "SolitaireStart" with the theme's clip
// in place of "SolitaireDefault". A cancelled show still reports its end, and puts what the clip moves back
// in the pose the show started from, so a table that is reused never keeps a half-played pose.
class TableAnimationWin : public TableAnimation {
public:
    static constexpr const char* kStartState = "SolitaireStart";
    static constexpr const char* kDefaultClip = "SolitaireDefault";

    TableAnimationWin(std::string aTag, engine::ClipPtr animationClip);
    ~TableAnimationWin() override;

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    void End();

    engine::Ref<SpiderTableCanvas> m_tableUI;
    engine::ClipPtr m_animationClip;
    int m_callbackTimerId = -1;
    int m_soundTimerId = -1;
    Finished m_finishedAction;
    bool m_playing = false;
};

} // namespace CardGame::Spider
