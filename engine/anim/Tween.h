#pragma once
// One animation over time: a delay, then loops of a duration, eased, on scaled or real time.
// Tweens are made by the functions of Tweens, run from the frame loop's update and are killed
// when they complete (unless auto-kill is off) or when the object they animate is destroyed.
// Setters return the tween, so they chain: Tweens::Move(t, to, 0.3f)->SetEase(Ease::OutBack)->SetId(7).
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/anim/Ease.h"
#include "engine/core/Object.h"

namespace engine {

// A tween's id: none, an int or a text ("LoadingIndicator_0"); 5 and "5" are different ids.
struct TweenId {
    std::variant<std::monostate, int, std::string> value;
    TweenId() = default;
    TweenId(int i) : value(i) {}
    TweenId(const char* s) : value(std::string(s)) {}
    TweenId(std::string s) : value(std::move(s)) {}
    bool empty() const { return value.index() == 0; }
    bool operator==(const TweenId&) const = default;
};

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease e, float overshoot = 1.70158f);
    TweenPtr SetEase(EaseFunction f);
    // loops -1: forever. Yoyo plays every other loop backwards; Incremental adds a change per loop.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetDelay(float seconds);
    TweenPtr SetId(TweenId id);
    TweenPtr SetTarget(const Object* target);
    // true: real time, running on while the time scale is 0.
    TweenPtr SetUpdate(bool ignoreTimeScale);
    TweenPtr SetAutoKill(bool autoKill);
    // The end value is added to the start value.
    TweenPtr SetRelative(bool relative = true);
    // Runs from the given value to the current one (jumps to the given value at once).
    TweenPtr From();
    TweenPtr OnStart(std::function<void()> f);
    TweenPtr OnUpdate(std::function<void()> f);
    TweenPtr OnStepComplete(std::function<void()> f);
    TweenPtr OnComplete(std::function<void()> f);
    TweenPtr OnKill(std::function<void()> f);
    TweenPtr Pause();
    TweenPtr Play();

    // Stops the tween for good; with complete, first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current loop for endless loops) and calls OnComplete.
    void Complete();
    void Restart(bool includeDelay = true);
    // To a time from the start (delay excluded, loops included).
    void Goto(float time, bool andPlay = false);
    void Rewind();

    bool IsActive() const { return m_active; }
    bool IsPlaying() const { return m_active && m_playing && !m_complete; }
    bool IsComplete() const { return m_complete; }
    // In a sequence: driven by it, not by the frame loop.
    bool IsNested() const { return m_nested; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float Delay() const { return m_delay; }
    int CompletedLoops() const { return m_loop; }
    int Loops() const { return m_loops; }
    const TweenId& id() const { return m_id; }
    const Object* target() const { return m_targetRaw; }
    bool ignoresTimeScale() const { return m_realTime; }
    float timeScale = 1;

protected:
    Tween();
    // First time the tween begins: capture the start value.
    virtual void Startup() {}
    // The state at eased progress e of the loop with this index (0 first).
    virtual void Apply(float e, int loop) = 0;
    virtual double OneLoopDuration() const { return m_duration; }
    // A new loop begins (sequences rewind their children on restart loops).
    virtual void EnterLoop(int loop) {}
    bool m_from = false;
    bool m_relative = false;
    double m_duration = 0;

private:
    friend class TweenManager;
    friend class Sequence;
    void EnsureStarted();
    // To position pos (delay excluded) walking the loops between, calling back as it goes.
    void GotoPosition(double pos);
    void ApplyInLoop(double local);
    double TotalDuration() const;
    bool TargetGone() const;
    // One frame of top-level play; false once the tween should leave the active list.
    bool Advance(double scaledDt, double realDt);
    void Call(const std::function<void()>& f, const char* what);
    void Finish();

    TweenId m_id;
    const Object* m_targetRaw = nullptr;
    std::weak_ptr<const Object> m_target;
    Ease m_ease = Ease::Unset;
    float m_overshoot = 1.70158f;
    EaseFunction m_easeFn;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    float m_delay = 0;
    double m_delayLeft = 0;
    double m_position = 0;
    int m_loop = 0;
    bool m_realTime = false;
    bool m_autoKill = true;
    bool m_active = true;
    bool m_playing = true;
    bool m_started = false;
    bool m_complete = false;
    bool m_nested = false;
    std::function<void()> m_onStart, m_onUpdate, m_onStepComplete, m_onComplete, m_onKill;
};

}  // namespace engine
