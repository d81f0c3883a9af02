#pragma once
// A handle on a native instance (the current activity), with instance calls checked like static ones.
#include <string>

#include "android/ClassRegistry.h"
#include "android/JavaException.h"
#include "android/JavaValue.h"

namespace android {

class JavaObject {
public:
    explicit JavaObject(JavaObjectRef ref);
    ~JavaObject();
    JavaObject(const JavaObject& o);
    JavaObject& operator=(const JavaObject&) = delete;

    bool isNull() const { return m_ref.className.empty(); }
    const JavaObjectRef& ref() const { return m_ref; }

    template <class R = void, class... A>
    R Call(const std::string& method, const A&... args) {
        JavaValue v = Invoke(method, JavaTypeOf<R>(), JavaArgs{ToJava(args)...});
        if constexpr (!std::is_void_v<R>) return FromJava<R>(v);
    }

private:
    JavaValue Invoke(const std::string& method, JavaType returns, const JavaArgs& args);
    JavaObjectRef m_ref;
};

}  // namespace android
