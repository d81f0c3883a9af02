/*
 * Runs callbacks after a delay or on every frame, using one min-heap of due times per clock and a
 * plain list for the per-frame calls. Posting takes a TimeItem from the object pool, registers it
 * under a new id and puts it in a heap or the list. Each Tick reads both clocks, then runs the
 * unscaled heap, the scaled heap and the list. Cancel only disables an entry; the walk that later
 * meets it returns it to the pool.
 */
#include "foundation/core/Timer.h"

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "foundation/core/Log.h"
#include "foundation/core/ObjectPool.h"

namespace Tessel {

namespace {
// Put a callback back after its call unless the entry was cancelled or recycled meanwhile. The
// callback is moved out for the call, so a Cancel from inside it cannot destroy it while it runs.
template <class F>
struct CallbackLoan {
    F& slot;
    F callback;
    // A reference to the entry's current id, while id below is a copy from before the call. They
    // differ once the entry has been recycled.
    const int& liveId;
    const bool& enabled;
    int id;
    CallbackLoan(F& s, const int& idRef, const bool& enabledRef)
        : slot(s), callback(std::move(s)), liveId(idRef), enabled(enabledRef), id(idRef) {
        // A moved-from std::function has an unspecified state, so the slot is emptied explicitly
        // for the destructor's test.
        slot = nullptr;
    }
    ~CallbackLoan() {
        if (enabled && liveId == id && !slot) slot = std::move(callback);
    }
};
}  // namespace

// ---- TimeItem ----

Timer::TimeItem* Timer::TimeItem::Allocate(Run<int> callback, float delay, int repeat) {
    TimeItem* item = ObjectPool<TimeItem>::S().Allocate();
    item->m_CallbackTick = 0;
    item->m_Callback = std::move(callback);
    item->m_DelayTime = delay;
    item->m_RepeatCount = repeat;
    item->RegisterLive();
    return item;
}

Timer::TimeItem* Timer::TimeItem::Allocate(Run<float> updateCallback) {
    TimeItem* item = ObjectPool<TimeItem>::S().Allocate();
    item->m_CallbackTick = 0;
    item->m_UpdateCallback = std::move(updateCallback);
    item->RegisterLive();
    return item;
}

Timer::TimeItem* Timer::TimeItem::GetTimeItemByID(int id) {
    auto it = s_TimeItemMap.find(id);
    return it == s_TimeItemMap.end() ? nullptr : it->second;
}

void Timer::TimeItem::RegisterLive() {
    m_ID = ++s_NextID;
    s_TimeItemMap[m_ID] = this;
}

void Timer::TimeItem::Unregister() {
    // -1 means no id, so a repeated call erases nothing.
    if (m_ID != -1) s_TimeItemMap.erase(m_ID);
    m_ID = -1;
}

void Timer::TimeItem::Cancel() {
    if (!m_IsEnable) return;
    m_IsEnable = false;
    // Frees what the callbacks captured now, as the entry itself may wait in its heap for a long
    // time.
    m_Callback = nullptr;
    m_UpdateCallback = nullptr;
}

void Timer::TimeItem::OnTimeTick() {
    if (m_Callback) {
        ++m_CallbackTick;
        CallbackLoan<Run<int>> loan(m_Callback, m_ID, m_IsEnable);
        loan.callback(m_CallbackTick);
    }
    // A count of 3 goes 2, 1, 0 and so gives three ticks. 0 stays 0 after its single tick, and a
    // negative count is left alone, so NeedRepeat stays true.
    if (m_RepeatCount > 0) --m_RepeatCount;
}

void Timer::TimeItem::OnUpdate(float delta) {
    if (!m_UpdateCallback) return;
    CallbackLoan<Run<float>> loan(m_UpdateCallback, m_ID, m_IsEnable);
    loan.callback(delta);
}

bool Timer::TimeItem::Recycle2Cache() { return ObjectPool<TimeItem>::S().Recycle(this); }

void Timer::TimeItem::OnCacheReset() {
    m_Callback = nullptr;
    m_UpdateCallback = nullptr;
    m_CallbackTick = 0;
    m_HeapIndex = 0;
    m_IsEnable = true;
    // Drops the old id, so a caller still holding it cannot cancel the entry's next user.
    Unregister();
}

// ---- Timer ----

Timer::Timer() : m_UnScaleTimeHeap(128, eBinaryHeapSortMode::kMin), m_ScaleTimeHeap(128, eBinaryHeapSortMode::kMin) {}

// The timer lives for the process; when it is destroyed anyway (a reset, the end of a test) its
// entries go back to the pool so no id outlives it.
Timer::~Timer() { RecycleAll(); }

void Timer::OnSingletonInit() {
    m_UnScaleTimeHeap.Clear();
    m_ScaleTimeHeap.Clear();
    m_UpdateTimeList.clear();
    // Without this reading, an entry posted before the first tick would count its delay from the
    // initial -1.
    StartMgr();
}

void Timer::OnApplicationQuit() { MonoSingleton::set_isApplicationQuit(true); }

int Timer::Post2Scale(Run<int> callback, float delay, int repeat) {
    TimeItem* item = TimeItem::Allocate(std::move(callback), delay, repeat);
    Post(item, true);
    return item->id();
}

int Timer::Post2Really(Run<int> callback, float delay, int repeat) {
    TimeItem* item = TimeItem::Allocate(std::move(callback), delay, repeat);
    Post(item, false);
    return item->id();
}

int Timer::Post2Really(Run<int> callback, std::chrono::system_clock::time_point target) {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;  // 100 ns
    const int64_t targetTicks = std::chrono::duration_cast<Ticks>(target.time_since_epoch()).count();
    // Milliseconds times 10000 are 100 ns units, so 10000000 is one second. A target 2.9 s ahead
    // gives 29000000 and a delay of 2; one 0.5 s past gives -5000000, which divides to 0 without
    // the warning.
    const int64_t difference = targetTicks - engine::Clock::NowMillis() * 10000;
    float delay = 0;
    if (difference <= -10000000)
        Log::w("Timer Set Pass Time...");
    else
        delay = static_cast<float>(difference / 10000000);  // whole seconds, toward zero
    return Post2Really(std::move(callback), delay);
}

int Timer::Post2Update(Run<float> callback) {
    TimeItem* item = TimeItem::Allocate(std::move(callback));
    m_UpdateTimeList.push_back(item);
    return item->id();
}

bool Timer::Cancel(int id) {
    TimeItem* item = TimeItem::GetTimeItemByID(id);
    // A cancelled entry keeps its id until it is recycled, so a second Cancel before then also
    // returns true.
    if (!item) return false;
    item->Cancel();
    return true;
}

void Timer::StartMgr() {
    m_CurrentUnScaleTime = engine::Time::unscaledTime();
    m_CurrentScaleTime = engine::Time::time();
}

void Timer::ResetMgr() {
    RecycleAll();
    m_UnScaleTimeHeap.Clear();
    m_ScaleTimeHeap.Clear();
    m_UpdateTimeList.clear();
}

void Timer::Update() { Tick(engine::Time::deltaTime()); }

void Timer::Tick(float delta) {
    StartMgr();
    RunHeap(m_UnScaleTimeHeap, false);
    RunHeap(m_ScaleTimeHeap, true);
    RunUpdateList(delta);
}

void Timer::Post(TimeItem* item, bool scaled) {
    const float now = scaled ? m_CurrentScaleTime : m_CurrentUnScaleTime;
    // Repeats are posted here too, and count from this tick's time, not from the missed due time:
    // due at 5.0 but run at 5.3 with a delay of 1.5, the next is due at 6.8.
    item->set_sortScore(now + item->DelayTime());
    (scaled ? m_ScaleTimeHeap : m_UnScaleTimeHeap).Insert(item);
}

void Timer::RunHeap(BinaryHeap<TimeItem>& heap, bool scaled) {
    while (TimeItem* top = heap.Top()) {
        // Tested before the due time, so a disabled entry leaves as soon as it reaches the top.
        if (!top->isEnable()) {
            heap.Pop();
            top->Recycle2Cache();
            continue;
        }
        const float now = scaled ? m_CurrentScaleTime : m_CurrentUnScaleTime;
        // Strictly less, which keeps a repeating entry with delay 0 from looping here: posted
        // again at time 10 it scores 10, and 10 < 10 fails until a later tick.
        if (!(top->sortScore() < now)) break;
        // Taken out before the call, because the callback may post entries and reorder the heap.
        heap.Pop();
        try {
            top->OnTimeTick();
        } catch (...) {
            // Dropped: neither posted again nor pooled, and its id cancels nothing any more.
            top->Unregister();
            // Unregister has to come first, or the id map would keep a pointer to a deleted entry.
            delete top;
            throw;
        }
        // A callback that cancels its own entry leaves it disabled, so it is pooled even with
        // repeats left.
        if (top->isEnable() && top->NeedRepeat())
            Post(top, scaled);
        else
            top->Recycle2Cache();
    }
}

void Timer::RunUpdateList(float delta) {
    // By position: entries appended by a callback are reached in this same walk.
    for (size_t i = 0; i < m_UpdateTimeList.size();) {
        // The pointer is copied out because a callback that posts may reallocate the list.
        TimeItem* item = m_UpdateTimeList[i];
        if (!item->isEnable()) {
            // The next entry moves into position i, so i is not advanced.
            m_UpdateTimeList.erase(m_UpdateTimeList.begin() + static_cast<std::ptrdiff_t>(i));
            item->Recycle2Cache();
            continue;
        }
        item->OnUpdate(delta);
        ++i;
    }
}

void Timer::RecycleAll() {
    while (TimeItem* item = m_UnScaleTimeHeap.Pop()) item->Recycle2Cache();
    while (TimeItem* item = m_ScaleTimeHeap.Pop()) item->Recycle2Cache();
    // Moved to a local first, so the member list names no entry that is already back in the pool.
    auto list = std::move(m_UpdateTimeList);
    m_UpdateTimeList.clear();
    for (TimeItem* item : list) item->Recycle2Cache();
}

}  // namespace Tessel
