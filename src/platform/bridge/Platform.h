#pragma once
// The door to the native layer: makes the receiver object and starts the purchase bridge, once
// per process.
#include "engine/core/Object.h"

class HbVessaMessenger;

class Platform {
public:
    static inline bool isInited = false;
    // The receiver in use; reads null once its object is gone.
    static inline engine::Ref<HbVessaMessenger> vessaMessenger;

    // Once per process: obtains the receiver (logging "VessaMessenger Init Failed!" without one)
    // and starts the purchase bridge.
    static void Init();
    // The live receiver, made on first need on a persistent object "VessaMessenger"; none while
    // the application quits and none is held.
    static HbVessaMessenger* VessaMessenger();
    static bool IsNoADs();

    // The whole bridge back to its first state: this class, the receiver's events and flag, the
    // purchase bridge, PnJni's flag and banner, the plug-in's listeners, the statistics and
    // attribution fronts, the ad events.
    static void ResetForTests();
};
