#pragma once
// The game's one timer service: callbacks after a delay of scaled game time, after a delay of real
// time, or every frame. Posting returns an id; Cancel(id) stops the entry. Delays count from the
// time the timer read at its last tick, so an entry posted during a tick never fires in that tick.
//
//   int id = Tessel::Timer::S()->Post2Scale([](int tick) { ... }, 1.5f, 3);   // three ticks, 1.5 s apart
//   Tessel::Timer::S()->Cancel(id);
#include <chrono>
#include <map>
#include <vector>

#include "foundation/core/BinaryHeap.h"
#include "foundation/core/IBinaryHeapElement.h"
#include "foundation/core/ICacheAble.h"
#include "foundation/core/Run.h"
#include "foundation/core/TMonoSingleton.h"

namespace Tessel {

class Timer : public TMonoSingleton<Timer> {
public:
    static constexpr const char* kSingletonPath = "[Tools]/Timer";

    // One timer entry, pooled. Ids run 1, 2, 3 ... for the whole process and are never reused.
    class TimeItem : public IBinaryHeapElement, public ICacheAble {
    public:
        // Takes an entry from the pool and makes it live under a new id.
        static TimeItem* Allocate(Run<int> callback, float delay, int repeat);
        static TimeItem* Allocate(Run<float> updateCallback);
        static TimeItem* GetTimeItemByID(int id);

        // Disables the entry and drops its callbacks; it leaves its heap or list when the tick reaches it.
        void Cancel();
        // True while ticks remain: a positive count runs down, a negative one never ends.
        bool NeedRepeat() const { return m_RepeatCount != 0; }
        void OnTimeTick();
        void OnUpdate(float delta);
        float DelayTime() const { return m_DelayTime; }
        bool Recycle2Cache();
        bool isEnable() const { return m_IsEnable; }
        int id() const { return m_ID; }

        float sortScore() const override { return m_SortScore; }
        void set_sortScore(float score) { m_SortScore = score; }
        void set_heapIndex(int index) override { m_HeapIndex = index; }
        void OnCacheReset() override;
        bool cacheFlag() const override { return m_IsCache; }
        void set_cacheFlag(bool flag) override { m_IsCache = flag; }

        // Leaves the id map without returning to the pool (an entry whose callback threw).
        void Unregister();

    private:
        void RegisterLive();

        static inline int s_NextID = 0;
        static inline std::map<int, TimeItem*> s_TimeItemMap;

        int m_ID = -1;
        Run<int> m_Callback;
        Run<float> m_UpdateCallback;
        float m_DelayTime = 0;
        int m_RepeatCount = 0;
        int m_CallbackTick = 0;
        float m_SortScore = 0;
        int m_HeapIndex = 0;
        bool m_IsEnable = true;
        bool m_IsCache = false;
    };

    Timer();
    ~Timer() override;

    // Ticks on scaled time, `delay` apart: repeat N > 0 gives N ticks, 0 or 1 one tick, negative until cancelled.
    int Post2Scale(Run<int> callback, float delay, int repeat = 1);
    // The same on unscaled real time.
    int Post2Really(Run<int> callback, float delay, int repeat = 1);
    // One real-time tick at a wall-clock moment; a moment a second or more past ticks at the next frame.
    int Post2Really(Run<int> callback, std::chrono::system_clock::time_point target);
    // A call every frame with the scaled delta time, until cancelled.
    int Post2Update(Run<float> callback);
    // True when the id belongs to a live entry (now disabled); false for unknown, finished or recycled ids.
    bool Cancel(int id);

    // Reads both clocks into the current times.
    void StartMgr();
    // Drops every entry of both heaps and the per-frame list.
    void ResetMgr();

    float currentScaleTime() const { return m_CurrentScaleTime; }
    float currentUnScaleTime() const { return m_CurrentUnScaleTime; }

    void OnSingletonInit() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void Tick(float delta);
    void RunHeap(BinaryHeap<TimeItem>& heap, bool scaled);
    void RunUpdateList(float delta);
    void Post(TimeItem* item, bool scaled);
    void RecycleAll();

    BinaryHeap<TimeItem> m_UnScaleTimeHeap;
    BinaryHeap<TimeItem> m_ScaleTimeHeap;
    std::vector<TimeItem*> m_UpdateTimeList;
    float m_CurrentUnScaleTime = -1;
    float m_CurrentScaleTime = -1;
};

}  // namespace Tessel
