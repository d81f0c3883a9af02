/*
 * Rotates a run of reminder texts: deliveries found by CountDeliveries advance the stored index,
 * and Schedule starts from that index without changing it.
 */
#include "tasks/PushSeries.h"

#include <string>

#include "foundation/services/Loc.h"
#include "platform/push/ZuPush.h"

int PushSeries::Index(const BasicTask& task) const {
    const int i = task.GetSettingInt(indexName, 0) % count;
    // The remainder keeps the sign: with count 5, a stored -1 gives -1, then 4.
    return i < 0 ? i + count : i;
}

void PushSeries::CountDeliveries(const BasicTask& task, double nowUnix) const {
    int delivered = 0;
    for (int k = 0; k < count; ++k)
        if (ZuPush::CheckRetain(IdOf(k), type, nowUnix)) ++delivered;
    // With nothing delivered the setting stays untouched, so rescheduling repeats the same texts.
    if (delivered > 0) task.SetSettingInt(indexName, (Index(task) + delivered) % count, false, false);
}

void PushSeries::Cancel() const {
    for (int k = 0; k < count; ++k) ZuPush::CancelPush(IdOf(k));
}

void PushSeries::Schedule(const BasicTask& task, const std::function<double(int k)>& due) const {
    int i = Index(task);
    for (int k = 0; k < count; ++k) {
        const std::string term = termPrefix + std::to_string(i + 1);
        ZuPush::SchedulePush(IdOf(k), due(k), ZuPush::FormatPushStr(Loc::Get(term)));
        i = (i + 1) % count;
    }
}
