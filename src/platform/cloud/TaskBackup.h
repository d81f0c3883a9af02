#pragma once
// The cloud backup task: ticks once a second. So far only the request the game manager makes; the
// upload under the attribution device id comes with the cloud save's own work.
#include "tasks/framework/BasicTaskCreator.h"

class TaskBackup : public BasicTaskCreator<TaskBackup> {
public:
    TaskBackup() {
        taskId = TaskID::Backup;
        taskName = "Backup";
        isCountDown = true;
    }

    // Asks for an upload of the backup document. Counted, so callers can be checked.
    static void BackupWithDeviceID() { ++s_backupWithDeviceIDCalls; }
    static inline int s_backupWithDeviceIDCalls = 0;
};
