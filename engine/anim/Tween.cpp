/*
 * Moves tweens along a position in seconds and turns it into a loop number and eased progress.
 * TweenManager's Update walks the top-level tweens and calls Advance, which uses up the delay and
 * hands over to GotoPosition; that starts the tween, runs the loops passed, calls Apply and fires
 * callbacks. Goto, Restart, Rewind, Complete and a parent sequence enter at GotoPosition directly.
 * Nothing here revives a tween whose m_active is false, while m_complete only says the end was
 * reached and can be cleared again.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Tweens.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr double kEps = 1e-6;
constexpr double kForever = std::numeric_limits<double>::infinity();
}  // namespace

// ---- manager

TweenManager& TweenManager::S() {
    static TweenManager* m = new TweenManager();
    return *m;
}

TweenManager::TweenManager() {
    PlayerLoop::onUpdate().Add([this] { Update(); });
    PlayerLoop::onResetForTests().Add([this] {
        KillAllSilently();
        Tweens::defaultEase = Ease::OutQuad;
        Tweens::timeScale = 1;
    });
}

void TweenManager::Add(const TweenPtr& t) {
    // The walk in Update must not see m_active grow, so a tween added from a callback joins after
    // it and first moves in the next Update.
    if (m_updating) m_added.push_back(t); else m_active.push_back(t);
    PlayerLoop::WakeWithin(0);
}

void TweenManager::Update() {
    const double scaled = Time::deltaTime(), real = Time::unscaledDeltaTime();
    m_updating = true;
    const size_t n = m_active.size();
    for (size_t i = 0; i < n; ++i) {
        TweenPtr t = m_active[i];  // a callback may kill or add tweens
        if (!t->IsActive() || t->IsNested()) continue;
        // False means the tween is over. One whose target is gone is already inactive, so it is
        // dropped without OnKill.
        if (!t->Advance(scaled * Tweens::timeScale, real * Tweens::timeScale) && t->IsActive()) t->Finish();
    }
    m_updating = false;
    m_active.erase(std::remove_if(m_active.begin(), m_active.end(), [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); }),
                   m_active.end());
    for (auto& t : m_added) m_active.push_back(t);
    m_added.clear();
    if (!m_active.empty()) PlayerLoop::WakeWithin(0);
}

std::vector<TweenPtr> TweenManager::Matching(const std::function<bool(const Tween&)>& pred) const {
    std::vector<TweenPtr> out;
    for (const auto* list : {&m_active, &m_added})
        for (auto& t : *list)
            if (t->IsActive() && !t->IsNested() && pred(*t)) out.push_back(t);
    return out;
}

size_t TweenManager::activeCount() const {
    return Matching([](const Tween&) { return true; }).size();
}

// Others may still hold these tweens, so they are marked inactive as well as dropped; OnKill isn't
// called.
void TweenManager::KillAllSilently() {
    for (auto* list : {&m_active, &m_added})
        for (auto& t : *list) t->m_active = false;
    m_active.clear();
    m_added.clear();
}

// ---- tween

Tween::Tween() = default;
Tween::~Tween() = default;

TweenPtr Tween::SetEase(Ease e, float overshoot) { m_ease = e; m_overshoot = overshoot; m_easeFn = nullptr; return shared_from_this(); }
TweenPtr Tween::SetEase(EaseFunction f) { m_easeFn = std::move(f); return shared_from_this(); }
TweenPtr Tween::SetLoops(int loops, LoopType type) {
    m_loops = loops == 0 ? 1 : loops;
    m_loopType = type;
    return shared_from_this();
}
TweenPtr Tween::SetDelay(float s) {
    m_delay = std::max(0.f, s);
    // Once the tween has started, a new delay counts only from a Rewind or a Restart that includes
    // it.
    if (!m_started) m_delayLeft = m_delay;
    return shared_from_this();
}
TweenPtr Tween::SetId(TweenId id) { m_id = std::move(id); return shared_from_this(); }
TweenPtr Tween::SetTarget(const Object* t) {
    // TargetGone needs the raw pointer to tell a tween without a target from one whose target is
    // gone: in both cases m_target locks to null.
    m_targetRaw = t;
    m_target = t ? t->weak_from_this() : std::weak_ptr<const Object>();
    return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool ignoreTimeScale) { m_realTime = ignoreTimeScale; return shared_from_this(); }
TweenPtr Tween::SetAutoKill(bool a) { m_autoKill = a; return shared_from_this(); }
TweenPtr Tween::SetRelative(bool r) { m_relative = r; return shared_from_this(); }
TweenPtr Tween::From() {
    m_from = true;
    // Puts the start values on at once instead of at the first update. Setting m_started keeps
    // EnsureStarted from running Startup again.
    if (!m_started && !TargetGone()) {
        m_started = true;
        Startup();
        Apply(0, 0);
    }
    return shared_from_this();
}
TweenPtr Tween::OnStart(std::function<void()> f) { m_onStart = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnUpdate(std::function<void()> f) { m_onUpdate = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnStepComplete(std::function<void()> f) { m_onStepComplete = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnComplete(std::function<void()> f) { m_onComplete = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnKill(std::function<void()> f) { m_onKill = std::move(f); return shared_from_this(); }
TweenPtr Tween::Pause() { m_playing = false; return shared_from_this(); }
TweenPtr Tween::Play() { m_playing = true; return shared_from_this(); }

double Tween::TotalDuration() const { return m_loops < 0 ? kForever : OneLoopDuration() * m_loops; }
float Tween::Duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? TotalDuration() : OneLoopDuration());
}
float Tween::Elapsed(bool includeLoops) const {
    const double L = OneLoopDuration();
    // With loops of 2 s, position 5 and two loops passed, this gives 1.
    return static_cast<float>(includeLoops || L <= 0 ? m_position : m_position - m_loop * L);
}

bool Tween::TargetGone() const {
    if (!m_targetRaw) return false;
    auto s = m_target.lock();
    return !s || s->isDestroyed();
}

void Tween::Call(const std::function<void()>& f, const char* what) {
    if (f) SafeCall(std::string("Tween.") + what, [&] { f(); });
}

void Tween::EnsureStarted() {
    if (m_started) return;
    m_started = true;
    Startup();
    Call(m_onStart, "OnStart");
}

void Tween::ApplyInLoop(double local) {
    const double L = OneLoopDuration();
    double t = L > 0 ? std::clamp(local / L, 0.0, 1.0) : 1.0;
    // Odd yoyo loops mirror the input of the curve: a quarter of the way in, it is eased as 0.75.
    if (m_loopType == LoopType::Yoyo && (m_loop % 2) == 1) t = 1 - t;
    const float ft = static_cast<float>(t);
    float e = m_easeFn ? m_easeFn(ft) : EaseValue(m_ease == Ease::Unset ? Tweens::defaultEase : m_ease, ft, m_overshoot);
    if (ft >= 1) e = 1;  // exact end value, whatever the curve
    if (ft <= 0) e = 0;
    Apply(e, m_loopType == LoopType::Incremental ? m_loop : 0);
}

void Tween::GotoPosition(double pos) {
    if (TargetGone()) { m_active = false; return; }
    EnsureStarted();
    const double L = OneLoopDuration();
    const double total = TotalDuration();
    pos = std::clamp(pos, 0.0, total);
    int targetLoop;
    double local;
    if (L <= kEps) {
        targetLoop = m_loops < 0 ? 0 : m_loops - 1;
        local = L;
    } else {
        // kEps lets a position a rounding error short of a boundary count as the next loop; local
        // then comes out just below 0 and is set to 0.
        const double loops = std::floor((pos + kEps) / L);
        targetLoop = static_cast<int>(loops);
        local = pos - loops * L;
        if (local < 0) local = 0;
        // At the very end, stay in the last loop: with L = 1 and three loops, pos 3 gives loop 3,
        // corrected to loop 2 with local 1, so the end value is applied and not the start of
        // another loop.
        if (m_loops > 0 && targetLoop >= m_loops) { targetLoop = m_loops - 1; local = L; }
    }
    if (targetLoop < m_loop) {
        m_loop = targetLoop;  // went back (rewind or restart)
        EnterLoop(m_loop);
    }
    // Finish each loop passed on the way, so callbacks and sequence steps all happen.
    if (targetLoop - m_loop > 64) { m_loop = targetLoop - 1; EnterLoop(m_loop); }
    // A jump over more than 64 loops has been cut to the last of them, which bounds the work when
    // a long step meets a very short loop.
    while (m_loop < targetLoop) {
        ApplyInLoop(L);
        Call(m_onStepComplete, "OnStepComplete");
        ++m_loop;
        EnterLoop(m_loop);
        if (!m_active) return;
    }
    m_position = pos;
    ApplyInLoop(local);
    Call(m_onUpdate, "OnUpdate");
    // The last loop's OnStepComplete comes from here and the earlier ones from the walk above, so
    // three loops give three. Endless tweens don't complete here.
    if (!m_complete && pos >= total - kEps && m_loops > 0) {
        m_complete = true;
        Call(m_onStepComplete, "OnStepComplete");
        Call(m_onComplete, "OnComplete");
    }
}

bool Tween::Advance(double scaledDt, double realDt) {
    // A paused tween stays in the manager's list, as does a complete one without auto-kill; false
    // asks the manager to finish it.
    if (!m_playing || m_complete) return !m_complete || !m_autoKill;
    double dt = (m_realTime ? realDt : scaledDt) * timeScale;
    if (m_delayLeft > 0) {
        m_delayLeft -= dt;
        if (m_delayLeft > kEps) return true;
        // Time left over after the delay goes into the tween: 0.01 left and a step of 0.016 move
        // it by 0.006.
        dt = -m_delayLeft;
        m_delayLeft = 0;
    }
    GotoPosition(m_position + dt);
    if (!m_active) return false;
    return !(m_complete && m_autoKill);
}

void Tween::Finish() {
    if (!m_active) return;
    // Cleared first, so a Kill from inside OnKill returns at once.
    m_active = false;
    Call(m_onKill, "OnKill");
}

void Tween::Kill(bool complete) {
    if (!m_active) return;
    if (complete) Complete();
    Finish();
}

void Tween::Complete() {
    if (!m_active || m_complete) return;
    m_delayLeft = 0;
    if (m_loops < 0) {
        // Endless: to the end of the loop in progress.
        const double L = OneLoopDuration();
        GotoPosition((m_loop + 1) * L - kEps / 2);
        ApplyInLoop(L);
        m_complete = true;
        Call(m_onComplete, "OnComplete");
        return;
    }
    GotoPosition(TotalDuration());
}

void Tween::Restart(bool includeDelay) {
    if (!m_active) return;
    m_complete = false;
    m_delayLeft = includeDelay ? m_delay : 0;
    // Also starts a tween that has not begun, while Rewind leaves such a tween alone.
    GotoPosition(0);
    m_playing = true;
}

void Tween::Goto(float time, bool andPlay) {
    if (!m_active) return;
    m_delayLeft = 0;
    // Cleared only when moving away from the end, so a Goto to the end of a complete tween doesn't
    // fire OnComplete again.
    if (time < TotalDuration() - kEps) m_complete = false;
    GotoPosition(time);
    m_playing = andPlay;
}

void Tween::Rewind() {
    if (!m_active || !m_started) return;
    m_complete = false;
    // The delay is restored, so a later Play waits again before moving.
    m_delayLeft = m_delay;
    GotoPosition(0);
    m_playing = false;
}

}  // namespace engine
