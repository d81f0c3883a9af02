/*
 * Fills the class registry by running the three group functions in turn, and builds two kinds of
 * table method: one with a fixed answer, one that marks a native screen as opened.
 */
#include "android/sim/SimulatedClasses.h"

#include "android/sim/Simulator.h"

namespace android {

void RegisterSimulatedClasses(ClassRegistry& r) {
    sim::RegisterAppClass(r);
    sim::RegisterSystemClasses(r);
    sim::RegisterServiceClasses(r);
}

namespace sim {

JavaMethod Answer(JavaType returns, std::vector<JavaType> params, JavaValue value) {
    return Method(returns, std::move(params), [value](const JavaArgs&) { return value; });
}

JavaMethod OpensScreen(const char* what, std::vector<JavaType> params, std::function<void(const JavaArgs&)> then) {
    return Method(JavaType::Void, std::move(params), [what, then](const JavaArgs& a) {
        // Marked before `then` runs, so a pause that `then` brings about already counts as the
        // game's doing.
        Simulator::S().OpenNativeScreen(what);
        if (then) then(a);
        return JavaValue();
    });
}

}  // namespace sim
}  // namespace android
