/*
 * Counts a class handle as open from construction to destruction.
 */
#include "android/JavaClass.h"

namespace android {

JavaClass::JavaClass(std::string className) : m_className(std::move(className)) {
    // Checked before counting: if this throws, the destructor does not run and nothing would take
    // the count back.
    ClassRegistry::S().Require(m_className);
    ClassRegistry::S().OpenHandle();
}

JavaClass::~JavaClass() { ClassRegistry::S().ReleaseHandle(); }

}  // namespace android
