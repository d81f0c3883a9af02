#pragma once
// Gives each task class its accessor: S() is the registered task whose class is exactly T, or null.
// It searches the registry on every call, so it always answers the instance of the current start;
// never keep a task across a start.
#include "tasks/framework/BaseTask.h"
#include "tasks/framework/TasksMgr.h"

template <class T>
class BasicTaskCreator : public BasicTask {
public:
    static T* S() { return TasksMgr::S().GetTaskByType<T>(); }
};
