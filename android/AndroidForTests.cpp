/*
 * Resets the three shared instances in turn: message queue, class registry with its call log,
 * simulator.
 */
#include "android/AndroidForTests.h"

#include "android/ClassRegistry.h"
#include "android/MessageQueue.h"
#include "android/sim/Simulator.h"

namespace android {

void ResetForTests() {
    MessageQueue::S().Clear();
    ClassRegistry::S().ResetForTests();
    Simulator::S().ResetForTests();
}

}  // namespace android
