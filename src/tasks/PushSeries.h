#pragma once
// What the reminder tasks with a run of rotating texts share: the task hooks that count what was
// delivered and schedule again, and the run itself (its ids, its texts, the stored text index).
#include <functional>

#include "platform/statistics/KrSta.h"
#include "tasks/framework/BasicTaskCreator.h"

// A run of `count` reminders, ids firstId.. firstId + count - 1, whose texts rotate through the terms
// termPrefix + "1".. termPrefix + count; the task's setting `indexName` holds the next text's index.
struct PushSeries {
    int firstId;
    int count;
    const char* indexName;
    const char* termPrefix;
    KrSta::NoticeType type;

    int IdOf(int k) const { return firstId + k; }
    // The stored index, read modulo the texts.
    int Index(const BasicTask& task) const;
    // Counts the delivered reminders of the run and moves the index past their texts.
    void CountDeliveries(const BasicTask& task, double nowUnix) const;
    void Cancel() const;
    // Schedules the whole run, the k-th at due(k), the texts carrying on from the stored index.
    void Schedule(const BasicTask& task, const std::function<double(int k)>& due) const;
};

// A reminder task: what was delivered is counted at start and on coming back; the reminders are
// scheduled again on leaving, on quitting and when the push switches change.
template <class T>
class PushTaskCreator : public BasicTaskCreator<T> {
public:
    void OnAccept() override {}
    void OnStart() override { CountDeliveries(); }
    void OnEnterBackground() override { Reschedule(); }
    void OnEnterForeground() override { CountDeliveries(); }
    void OnAppQuit() override { Reschedule(); }
    void OnRefreshPush() override { Reschedule(); }

private:
    virtual void CountDeliveries() const = 0;
    virtual void Reschedule() const = 0;
};
