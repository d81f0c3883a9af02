#pragma once
// A hook the start-up wiring fills and found empty: the first such use says so in the log, later ones
// keep quiet. Each site keeps its own flag; it is atomic since a tool may play rounds on several threads.
#include <atomic>
#include <string>

#include "engine/core/Debug.h"

namespace Tessel {

inline void LogUnsetHookOnce(std::atomic_flag& told, const std::string& message) {
    if (!told.test_and_set()) engine::Debug::LogError(message);
}

}  // namespace Tessel
