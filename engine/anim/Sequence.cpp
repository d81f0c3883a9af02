/*
 * Drives child tweens and callbacks from one timeline position. Building inserts them sorted by
 * start time; while playing, Tween's GotoPosition calls EnterLoop when the loop changes and Apply
 * with the eased progress. Apply then moves the children by calling their GotoPosition directly,
 * so their own delay countdown and pause state play no part.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

// An endless child counts as one loop, since its infinite total would make the sequence's duration
// infinite too.
double Sequence::ItemEnd(const Item& i) const {
    if (!i.tween) return i.start;
    const double total = i.tween->TotalDuration();
    return i.start + (i.tween->m_loops < 0 ? i.tween->OneLoopDuration() : total);
}

void Sequence::Recompute() {
    // Only grows, so a gap left at the end by AppendInterval survives.
    for (auto& i : m_items) m_duration = std::max(m_duration, ItemEnd(i));
}

void Sequence::Add(double at, TweenPtr t) {
    if (!t || t.get() == this) return;
    t->m_nested = true;
    t->m_playing = true;
    Item item;
    // The child's delay becomes part of its start, while m_lastStart leaves it out: after
    // appending at 0 a 1 s tween with delay 0.5 (0.5 to 1.5), a joined 2 s tween starts at 0 and
    // the duration becomes 2.
    item.start = at + t->m_delay;
    item.tween = std::move(t);
    auto pos = std::upper_bound(m_items.begin(), m_items.end(), item.start, [](double s, const Item& i) { return s < i.start; });
    m_items.insert(pos, std::move(item));
    m_lastStart = at;
    Recompute();
}

SequencePtr Sequence::Append(TweenPtr t) {
    Add(m_duration, std::move(t));
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::Prepend(TweenPtr t) {
    if (!t) return std::static_pointer_cast<Sequence>(shared_from_this());
    const double shift = t->m_delay + (t->m_loops < 0 ? t->OneLoopDuration() : t->TotalDuration());
    for (auto& i : m_items) i.start += shift;
    m_duration += shift;
    Add(0, std::move(t));
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::Join(TweenPtr t) {
    Add(m_lastStart, std::move(t));
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::Insert(float at, TweenPtr t) {
    Add(std::max(0.f, at), std::move(t));
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::AppendInterval(float s) {
    m_lastStart = m_duration;
    m_duration += std::max(0.f, s);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::PrependInterval(float s) {
    s = std::max(0.f, s);
    for (auto& i : m_items) i.start += s;
    m_duration += s;
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::AppendCallback(std::function<void()> f) { return InsertCallback(static_cast<float>(m_duration), std::move(f)); }

SequencePtr Sequence::InsertCallback(float at, std::function<void()> f) {
    Item item;
    item.start = std::max(0.f, at);
    item.callback = std::move(f);
    auto pos = std::upper_bound(m_items.begin(), m_items.end(), item.start, [](double s, const Item& i) { return s < i.start; });
    m_items.insert(pos, std::move(item));
    m_duration = std::max(m_duration, item.start);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

void Sequence::EnterLoop(int loop) {
    // A yoyo loop runs the timeline back from where it stands, so the children stay as they are.
    if (m_loopType == LoopType::Yoyo) return;
    // A restarting loop puts every child back to its start, last first.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        Tween* t = it->tween.get();
        if (!t || !t->m_started || !t->m_active) continue;
        t->m_complete = false;
        t->GotoPosition(0);
    }
    // Below any start, so a callback at 0 fires again in the new loop.
    m_time = -1;
}

void Sequence::Apply(float e, int) {
    const double T = e * m_duration;
    const double P = m_time;
    if (T >= P) {
        // Items are in start order, so later ones win where they touch the same value.
        for (size_t k = 0; k < m_items.size() && m_active; ++k) {
            Item& i = m_items[k];
            if (i.callback) {
                if (P < i.start && i.start <= T + 1e-6) {
                    // The copy stays valid if the callback adds items and m_items reallocates.
                    auto f = i.callback;
                    SafeCall("Sequence.Callback", [&] { f(); });
                }
                continue;
            }
            Tween* t = i.tween.get();
            if (!t->m_active) continue;
            // Takes in children the step jumped over: going from 0.5 to 3, a tween from 1 to 2 is
            // sent to 2, which its own GotoPosition clamps to 1, its end.
            if (T + 1e-6 >= i.start && P <= ItemEnd(i)) t->GotoPosition(std::max(0.0, T - i.start));
        }
    } else {
        for (auto it = m_items.rbegin(); it != m_items.rend() && m_active; ++it) {
            Tween* t = it->tween.get();
            // Going back fires no callbacks and leaves out children that have not started.
            if (!t || !t->m_active || !t->m_started) continue;
            if (P >= it->start && T <= ItemEnd(*it)) t->GotoPosition(std::max(0.0, T - it->start));
        }
    }
    m_time = T;
}

}  // namespace engine
