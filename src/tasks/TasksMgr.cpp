/*
 * Counts reported videos in one shared instance, nothing more.
 */
#include "tasks/TasksMgr.h"

TasksMgr& TasksMgr::S() {
    static TasksMgr instance;
    return instance;
}

void TasksMgr::OnWatchVideo() { ++m_watchVideoCalls; }
