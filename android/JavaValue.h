#pragma once
// Values that cross the native boundary, and the Java kinds a method signature names. A null
// (empty) value stands for a Java null and fits any reference kind.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace android {

enum class JavaType { Void, Boolean, Int, Long, Float, Double, String, StringArray, Object };

// A native instance: its class name and the simulator's id for it.
struct JavaObjectRef {
    std::string className;
    int id = 0;
    bool operator==(const JavaObjectRef&) const = default;
};

using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::vector<std::string>, JavaObjectRef>;
using JavaArgs = std::vector<JavaValue>;

const char* TypeName(JavaType t);
// Kind of a value; a null gives Object.
JavaType TypeOf(const JavaValue& v);
bool IsNull(const JavaValue& v);
// Whether a value may be passed where the signature names `t` (null fits the reference kinds).
bool Fits(const JavaValue& v, JavaType t);
// For logs and test messages.
std::string ToText(const JavaValue& v);

// C++ argument to its Java kind: bool as boolean, 32-bit integers as int, 64-bit as long.
inline JavaValue ToJava(bool v) { return v; }
template <std::integral T>
    requires(!std::is_same_v<T, bool>)
JavaValue ToJava(T v) {
    static_assert(std::is_signed_v<T>, "Java has no unsigned integers: convert explicitly");
    static_assert(sizeof(T) == 4 || sizeof(T) == 8, "pass 32-bit or 64-bit integers");
    if constexpr (sizeof(T) == 4)
        return static_cast<int32_t>(v);
    else
        return static_cast<int64_t>(v);
}
inline JavaValue ToJava(float v) { return v; }
inline JavaValue ToJava(double v) { return v; }
inline JavaValue ToJava(const std::string& v) { return v; }
inline JavaValue ToJava(const char* v) { return v ? JavaValue(std::string(v)) : JavaValue(); }
inline JavaValue ToJava(std::nullptr_t) { return {}; }
inline JavaValue ToJava(const std::optional<std::string>& v) { return v ? JavaValue(*v) : JavaValue(); }
inline JavaValue ToJava(const std::vector<std::string>& v) { return v; }
inline JavaValue ToJava(const JavaObjectRef& v) { return v; }

// The signature kind a C++ result type asks for.
template <class R>
constexpr JavaType JavaTypeOf() {
    if constexpr (std::is_void_v<R>) return JavaType::Void;
    else if constexpr (std::is_same_v<R, bool>) return JavaType::Boolean;
    else if constexpr (std::is_same_v<R, int32_t>) return JavaType::Int;
    else if constexpr (std::is_same_v<R, int64_t>) return JavaType::Long;
    else if constexpr (std::is_same_v<R, float>) return JavaType::Float;
    else if constexpr (std::is_same_v<R, double>) return JavaType::Double;
    else if constexpr (std::is_same_v<R, std::string>) return JavaType::String;
    else if constexpr (std::is_same_v<R, std::vector<std::string>>) return JavaType::StringArray;
    else if constexpr (std::is_same_v<R, JavaObjectRef>) return JavaType::Object;
    else static_assert(sizeof(R) == 0, "no Java kind for this result type");
}

// A result as the C++ type; a null string reads as empty text, a null array as empty.
template <class R>
R FromJava(const JavaValue& v) {
    if constexpr (std::is_same_v<R, std::string> || std::is_same_v<R, std::vector<std::string>> ||
                  std::is_same_v<R, JavaObjectRef>) {
        if (IsNull(v)) return R{};
    }
    return std::get<R>(v);
}

// Argument i of a call as the C++ type the signature promised (bodies of simulated methods).
template <class T>
T Arg(const JavaArgs& args, size_t i) {
    return FromJava<T>(args.at(i));
}

}  // namespace android
