#pragma once
// The table animations of the Klondike canvas. They move card views between recorded statuses and their
// real ones, blink or dim parts of the table, shake a card, hand an effect to the host or play the win
// show; they never touch the model.
#include <memory>
#include <vector>

#include "cardgame/CardUI.h"
#include "cardgame/TableAnimationWin.h"
#include "cardgame/solitaire/SolitaireTableCanvas.h"
#include "cardgame/solitaire/TableAnimation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"

namespace CardGame::Solitaire {

using CardUIStatuses = std::vector<CardUI::CardUIStatus>;

// The all-cards move: every view of the waste, stock, foundations and tableau flies from its recorded
// status (by card index) to its real one; finished 0.01 s after the last lands. The only animation that
// follows the animation-speed setting.
class TableAnimationRealCardsUIStatusChanged : public TableAnimation {
public:
    TableAnimationRealCardsUIStatusChanged(std::string aTag, CardUIStatuses from, float duration = 0.25f);
    ~TableAnimationRealCardsUIStatusChanged() override;

    void DoAnimation(SolitaireTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

    float duration() const { return m_animationDuration; }

private:
    engine::Ref<SolitaireTableCanvas> m_tableUI;
    int m_timerId = -1;
    float m_animationDuration;
    CardUIStatuses m_uiStatusFrom;
    size_t m_cardFinishedCount = 0;
    Finished m_finishedAction;
    std::vector<engine::Ref<CardUI>> m_cardUIs;
};

// The deal after the fold: the views of the waste, foundations and tableau leave the stock 0.015 s apart,
// each face-up card turns where it lands, and the deal ends after the last turn (or, with nothing to
// turn, the last landing). A cancel completes it.
class TableAnimationLicensing : public TableAnimation {
public:
    static constexpr float kDelay = 0.015f;

    TableAnimationLicensing(std::string aTag, float duration, CardUIStatuses from);

    void DoAnimation(SolitaireTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    void OnLanded(CardUI* view);
    void OnTurned();

    int m_curUpCount = 0;
    int m_upMaxCount = 0;
    size_t m_landed = 0;
    size_t m_flying = 0;
    float m_animationDuration;
    float m_animationDelay = kDelay;
    CardUIStatuses m_uiStatusFrom;
    Finished m_finishedAction;
};

// What the two hints share: the hint index they show and the dimming of the table.
class TableAnimationHint : public TableAnimation {
public:
    ~TableAnimationHint() override;
    int hintStep() const { return m_hintStep; }

protected:
    TableAnimationHint(std::string aTag, int hintStep, bool tableFadeIn, bool tableFadeOut, float duration);
    void PostTurnOnLight(float delay);
    void Report();

    engine::Ref<SolitaireTableCanvas> m_tableUI;
    int m_turnOffLightTimerId = -1;
    float m_animationDuration;
    int m_hintStep;
    bool m_tableFadeIn;
    bool m_tableFadeOut;
    Finished m_finishedAction;
};

// Fake views in the hint view glide from their recorded statuses to their real ones, then fade out.
class TableAnimationHintCard : public TableAnimationHint {
public:
    TableAnimationHintCard(std::string aTag, int hintStep, CardUIStatuses from, bool tableFadeIn, bool tableFadeOut,
                           float duration = 0.25f);
    ~TableAnimationHintCard() override;

    void DoAnimation(SolitaireTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    void OnGlided();

    int m_callbackTimerId = -1;
    CardUIStatuses m_uiStatusFrom;
};

// The stock blinks: the hint of a draw or a recycle.
class TableAnimationHintHandPile : public TableAnimationHint {
public:
    TableAnimationHintHandPile(std::string aTag, int hintStep, bool tableFadeIn, bool tableFadeOut,
                               float duration = 0.25f);

    void DoAnimation(SolitaireTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;
};

// A tap with no move: the card and, in the tableau, the cards on it shake as one.
class TableAnimationUserOperationWrong : public TableAnimation {
public:
    TableAnimationUserOperationWrong(std::string aTag, CardUI* card, float duration);
    ~TableAnimationUserOperationWrong() override;

    void DoAnimation(SolitaireTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    engine::Ref<CardUI> m_cardUI;
    float m_animationDuration;
    std::vector<engine::Ref<CardUI>> m_animatedCards;
};

// An effect the host plays (the magic). The callback the host gets finishes at most once, and never after
// a cancel or once the canvas is gone: a host that ends its effect late must not run a stale follow-up.
class TableAnimationExternal : public TableAnimation {
public:
    TableAnimationExternal(std::string aTag, Tessel::Args otherInfo);
    ~TableAnimationExternal() override;

    void DoAnimation(SolitaireTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    struct Gate {
        bool open = true;
    };

    Tessel::Args m_otherInfo;
    engine::Ref<SolitaireTableCanvas> m_tableUI;
    std::shared_ptr<Gate> m_gate;
};

// The win clip of the animation theme in use, on the canvas's animator (the clip show both tables share).
// A cancel still reports the end.
using TableAnimationWin = TableAnimationWinOf<SolitaireTableCanvas>;

// The win show without a clip: the 52 views of the animation view fall in thirteen waves, kings first,
// and bounce on the line below tableau 0. A cancel still reports the end.
class TableAnimationWinFall : public TableAnimation {
public:
    explicit TableAnimationWinFall(std::string aTag);

    void DoAnimation(SolitaireTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

    size_t tweenCount() const { return m_listTweener.size(); }

private:
    void End();

    std::vector<engine::TweenPtr> m_listTweener;
    Finished m_finishedAction;
};

}  // namespace CardGame::Solitaire
