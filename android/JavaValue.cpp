/*
 * Gives each value its Java kind, decides whether a value may stand for a kind, and prints kinds
 * and values. The registry builds its signature checks on Fits and its error messages on TypeName
 * and ToText.
 */
#include "android/JavaValue.h"

#include <sstream>

namespace android {

const char* TypeName(JavaType t) {
    switch (t) {
        case JavaType::Void: return "void";
        case JavaType::Boolean: return "boolean";
        case JavaType::Int: return "int";
        case JavaType::Long: return "long";
        case JavaType::Float: return "float";
        case JavaType::Double: return "double";
        case JavaType::String: return "String";
        case JavaType::StringArray: return "String[]";
        case JavaType::Object: return "Object";
    }
    // Reached only by a value outside the enum, as each enumerator has its case above.
    return "?";
}

// The case numbers are positions in the JavaValue variant, so a change to its order must be made
// here too. Position 0 (null) and position 8 (JavaObjectRef) both end in the default.
JavaType TypeOf(const JavaValue& v) {
    switch (v.index()) {
        case 1: return JavaType::Boolean;
        case 2: return JavaType::Int;
        case 3: return JavaType::Long;
        case 4: return JavaType::Float;
        case 5: return JavaType::Double;
        case 6: return JavaType::String;
        case 7: return JavaType::StringArray;
        default: return JavaType::Object;
    }
}

bool IsNull(const JavaValue& v) { return std::holds_alternative<std::monostate>(v); }

// Null is handled first because TypeOf calls it Object and would refuse it for a String. Other
// values need the exact kind, so an int 5 does not fit Long, and nothing fits Void.
bool Fits(const JavaValue& v, JavaType t) {
    if (IsNull(v)) return t == JavaType::String || t == JavaType::StringArray || t == JavaType::Object;
    return TypeOf(v) == t;
}

std::string ToText(const JavaValue& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(int64_t i) const { return std::to_string(i) + "L"; }
        std::string operator()(float f) const {
            std::ostringstream s;
            s << f << "f";
            return s.str();
        }
        std::string operator()(double d) const {
            std::ostringstream s;
            s << d;
            return s.str();
        }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const std::vector<std::string>& a) const {
            std::string out = "[";
            for (size_t i = 0; i < a.size(); ++i) out += (i ? ", \"" : "\"") + a[i] + "\"";
            return out + "]";
        }
        std::string operator()(const JavaObjectRef& o) const { return o.className + "@" + std::to_string(o.id); }
    };
    return std::visit(Visitor{}, v);
}

}  // namespace android
