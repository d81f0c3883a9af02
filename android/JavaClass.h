#pragma once
// A handle on a native class by full name:
//   android::JavaClass("com.velmar.billing.VessaIap").CallStatic<bool>("isPurchased", sku);
// Opening a class that is not there, calling a method that is not there or with arguments that do
// not match its signature, and a failure inside the method all throw JavaException. The handle is
// released when the object goes, also when a call threw.
#include <string>

#include "android/ClassRegistry.h"
#include "android/JavaException.h"
#include "android/JavaObject.h"
#include "android/JavaValue.h"

namespace android {

class JavaClass {
public:
    explicit JavaClass(std::string className);
    ~JavaClass();
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    const std::string& className() const { return m_className; }

    template <class R = void, class... A>
    R CallStatic(const std::string& method, const A&... args) {
        JavaValue v = ClassRegistry::S().Invoke(m_className, Entry().statics, method, JavaTypeOf<R>(),
                                                JavaArgs{ToJava(args)...}, true);
        if constexpr (!std::is_void_v<R>) return FromJava<R>(v);
    }

    template <class R>
    R GetStatic(const std::string& field) const {
        if constexpr (std::is_same_v<R, JavaObject>)
            return JavaObject(FromJava<JavaObjectRef>(ClassRegistry::S().ReadField(m_className, field, JavaType::Object)));
        else
            return FromJava<R>(ClassRegistry::S().ReadField(m_className, field, JavaTypeOf<R>()));
    }

private:
    const ClassRegistry::ClassEntry& Entry() const { return ClassRegistry::S().Require(m_className); }
    std::string m_className;
};

}  // namespace android
