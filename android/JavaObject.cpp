/*
 * Counts object handles, copies included, and sends instance calls to the registry under the class
 * name in the reference.
 */
#include "android/JavaObject.h"

namespace android {

JavaObject::JavaObject(JavaObjectRef ref) : m_ref(std::move(ref)) { ClassRegistry::S().OpenHandle(); }

// A copy is counted too, since its own destructor releases one.
JavaObject::JavaObject(const JavaObject& o) : m_ref(o.m_ref) { ClassRegistry::S().OpenHandle(); }

JavaObject::~JavaObject() { ClassRegistry::S().ReleaseHandle(); }

JavaValue JavaObject::Invoke(const std::string& method, JavaType returns, const JavaArgs& args) {
    // Tested before Require, which would otherwise report a missing class with an empty name.
    if (isNull())
        throw JavaException(JavaException::Kind::Native, "java.lang.NullPointerException: " + method + " on null");
    auto& registry = ClassRegistry::S();
    return registry.Invoke(m_ref.className, registry.Require(m_ref.className).instance, method, returns, args, false);
}

}  // namespace android
