/*
 * Forwards a task's settings to the task manager's static functions and adds the task's own id, so
 * two tasks can use the same setting name without sharing a value. The id must therefore be set
 * before the first call, which the task constructors shown here do. A raw key drops the id and is
 * shared by whoever uses that name.
 */
#include "tasks/framework/BaseTask.h"

#include "tasks/framework/TasksMgr.h"

// For example, "HasUpdateBonus" of TaskUpdateBonus (id 2) is kept under "Task_2_HasUpdateBonus".
void BaseTask::SetSettingBool(const std::string& setting, bool value, bool bRawKey, bool backup) const {
    TasksMgr::SetTaskSettingBool(taskId, setting, value, bRawKey, backup);
}
void BaseTask::SetSettingInt(const std::string& setting, int value, bool bRawKey, bool backup) const {
    TasksMgr::SetTaskSettingInt(taskId, setting, value, bRawKey, backup);
}
void BaseTask::SetSettingString(const std::string& setting, const std::string& value, bool bRawKey,
                                bool backup) const {
    TasksMgr::SetTaskSettingString(taskId, setting, value, bRawKey, backup);
}
bool BaseTask::GetSettingBool(const std::string& setting, bool defaultValue, bool bRawKey) const {
    return TasksMgr::GetTaskSettingBool(taskId, setting, defaultValue, bRawKey);
}
int BaseTask::GetSettingInt(const std::string& setting, int defaultValue, bool bRawKey) const {
    return TasksMgr::GetTaskSettingInt(taskId, setting, defaultValue, bRawKey);
}
std::string BaseTask::GetSettingString(const std::string& setting, const std::string& defaultValue,
                                       bool bRawKey) const {
    return TasksMgr::GetTaskSettingString(taskId, setting, defaultValue, bRawKey);
}
