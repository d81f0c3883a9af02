/*
 * Keeps a table of classes by full name, each with static methods, instance methods and static
 * fields, and runs calls against it. A call finds its method, has its result kind and arguments
 * checked, is logged, and only then reaches the registered body, whose answer is checked as well.
 * Unknown names, mismatches and exceptions from a method body reach the caller as JavaException.
 * JavaClass and JavaObject are friends and pick the table that Invoke searches.
 */
#include "android/ClassRegistry.h"

#include "android/AndroidForTests.h"
#include "android/JavaException.h"
#include "engine/core/PlayerLoop.h"

namespace android {

namespace {
// Written for error texts: returns Int, method "f" and params String, Boolean give "int f(String,
// boolean)".
std::string Signature(const std::string& method, const std::vector<JavaType>& params, JavaType returns) {
    std::string s = std::string(TypeName(returns)) + " " + method + "(";
    for (size_t i = 0; i < params.size(); ++i) s += (i ? ", " : "") + std::string(TypeName(params[i]));
    return s + ")";
}

// The kinds are read from the values passed, so a null argument shows as Object here even where
// the caller meant a null String.
std::string CallText(const std::string& method, const JavaArgs& args, JavaType returns) {
    std::vector<JavaType> kinds;
    for (auto& a : args) kinds.push_back(TypeOf(a));
    return Signature(method, kinds, returns);
}
}  // namespace

JavaMethod Method(JavaType returns, std::vector<JavaType> params, std::function<JavaValue(const JavaArgs&)> body) {
    return JavaMethod{returns, std::move(params), std::move(body)};
}

// Until something first calls this, no class is registered and the reset listener below is not
// attached.
ClassRegistry& ClassRegistry::S() {
    static ClassRegistry registry;
    return registry;
}

ClassRegistry::ClassRegistry() {
    // Passes *this because S() is still initialising its static at this point; going through S()
    // would enter that initialisation again.
    RegisterSimulatedClasses(*this);
    // A test that resets the engine gets a fresh native side with it.
    engine::PlayerLoop::onResetForTests().Add([] { android::ResetForTests(); });
}

// Indexing creates an empty entry for a new name and leaves the methods and fields of a known
// class as they are.
void ClassRegistry::RegisterClass(const std::string& className) { m_classes[className]; }

// Creates the class if it is not there yet. A class holds one static method per name, so a second
// registration with other parameters replaces the first instead of overloading it.
void ClassRegistry::RegisterStatic(const std::string& className, const std::string& method, JavaMethod m) {
    m_classes[className].statics[method] = std::move(m);
}

void ClassRegistry::RegisterInstance(const std::string& className, const std::string& method, JavaMethod m) {
    m_classes[className].instance[method] = std::move(m);
}

void ClassRegistry::RegisterStaticField(const std::string& className, const std::string& field, JavaType type,
                                        std::function<JavaValue()> get) {
    m_classes[className].fields[field] = {type, std::move(get)};
}

void ClassRegistry::UnregisterClass(const std::string& className) { m_classes.erase(className); }

bool ClassRegistry::HasClass(const std::string& className) const { return m_classes.count(className) != 0; }

bool ClassRegistry::HasStatic(const std::string& className, const std::string& method) const {
    return FindStatic(className, method) != nullptr;
}

// The pointer leads into the map: it stays good while other methods are added, shows the new
// definition if this method is registered again, and dangles after UnregisterClass or
// ResetForTests.
const JavaMethod* ClassRegistry::FindStatic(const std::string& className, const std::string& method) const {
    auto c = m_classes.find(className);
    if (c == m_classes.end()) return nullptr;
    auto m = c->second.statics.find(method);
    return m == c->second.statics.end() ? nullptr : &m->second;
}

std::vector<std::string> ClassRegistry::ClassNames() const {
    std::vector<std::string> names;
    for (auto& [name, entry] : m_classes) names.push_back(name);
    return names;
}

std::vector<ClassRegistry::Call> ClassRegistry::CallsTo(const std::string& className, const std::string& method) const {
    std::vector<Call> out;
    for (auto& c : m_calls)
        if (c.className == className && c.method == method) out.push_back(c);
    return out;
}

// The reference is into m_classes, so it must not be kept across an UnregisterClass or a reset.
const ClassRegistry::ClassEntry& ClassRegistry::Require(const std::string& className) const {
    auto c = m_classes.find(className);
    if (c == m_classes.end())
        throw JavaException(JavaException::Kind::ClassNotFound, "java.lang.ClassNotFoundException: " + className);
    return c->second;
}

JavaValue ClassRegistry::Invoke(const std::string& className, const std::map<std::string, JavaMethod>& table,
                                const std::string& method, JavaType returns, const JavaArgs& args, bool isStatic) {
    const std::string where = className + "." + method;
    auto m = table.find(method);
    if (m == table.end())
        throw JavaException(JavaException::Kind::NoSuchMethod, std::string("java.lang.NoSuchMethodError: no ") +
                                                                   (isStatic ? "static " : "") + "method " + where);
    const JavaMethod& def = m->second;
    // The result kind must be equal, and the size test comes first because the loop indexes
    // def.params by argument. For a method taking (Int, String), the arguments 5 and null match,
    // while a 64-bit 5 does not: kinds are not widened.
    bool matches = def.returns == returns && def.params.size() == args.size();
    for (size_t i = 0; matches && i < args.size(); ++i) matches = Fits(args[i], def.params[i]);
    if (!matches)
        throw JavaException(JavaException::Kind::NoSuchMethod,
                            "java.lang.NoSuchMethodError: " + className + " has " +
                                Signature(method, def.params, def.returns) + ", called as " +
                                CallText(method, args, returns));
    // Logged before the body runs, so a call whose body throws is still in the log, while one
    // refused for its name or signature is not. Calls made from inside the body follow it in the
    // log.
    m_calls.push_back(Call{className, method, args});
    // Copy the body: it may re-register its own method (a test swapping answers).
    auto body = def.body;
    JavaValue result;
    try {
        // Without a body the result stays null, which passes below for Void and the reference
        // kinds and is refused for a kind such as Int.
        if (body) result = body(args);
    } catch (const JavaException&) {
        // JavaException is itself a std::exception, so without this handler the next one would
        // catch it and turn its kind into Native.
        throw;
    } catch (const std::exception& e) {
        throw JavaException(JavaException::Kind::Native, where + ": " + e.what());
    }
    // Whatever a Void body gave back is dropped unchecked.
    if (returns == JavaType::Void) return {};
    if (!Fits(result, returns))
        throw JavaException(JavaException::Kind::Native,
                            where + " answered " + ToText(result) + " for a " + TypeName(returns) + " result");
    return result;
}

// The kind must equal the registered one; another kind throws the same NoSuchField as an unknown
// name. The getter runs on each read, so a field can change its answer over time.
JavaValue ClassRegistry::ReadField(const std::string& className, const std::string& field, JavaType type) const {
    const ClassEntry& c = Require(className);
    auto f = c.fields.find(field);
    if (f == c.fields.end() || f->second.first != type)
        throw JavaException(JavaException::Kind::NoSuchField,
                            "java.lang.NoSuchFieldError: " + className + "." + field + " of type " + TypeName(type));
    return f->second.second();
}

// The open-handle count is left alone, because handles that live across the reset still release
// themselves later. The reset listener from the constructor stays attached and is not added again.
void ClassRegistry::ResetForTests() {
    m_classes.clear();
    m_calls.clear();
    RegisterSimulatedClasses(*this);
}

}  // namespace android
