#include "android/sim/SimulatedClasses.h"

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

}  // namespace sim
}  // namespace android
