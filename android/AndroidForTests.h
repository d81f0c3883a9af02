#pragma once
// Puts the whole native stand-in back to its first state: classes, call log, queue, simulator.
// engine::PlayerLoop::ResetForTests() calls it too.
namespace android {
void ResetForTests();
}
