#pragma once
// The Java classes the native layer offers, registered by full name with their methods and
// signatures; every call that crosses is checked against the signature and recorded.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "android/JavaValue.h"

namespace android {

struct JavaMethod {
    JavaType returns = JavaType::Void;
    std::vector<JavaType> params;
    // Gets arguments that already fit `params`; gives a value that fits `returns` (null for Void).
    std::function<JavaValue(const JavaArgs&)> body;
};

// Shorthand for the simulator's tables: Method(JavaType::Int, {JavaType::String}, body).
JavaMethod Method(JavaType returns, std::vector<JavaType> params, std::function<JavaValue(const JavaArgs&)> body);

class ClassRegistry {
public:
    // Made with the simulated classes already in.
    static ClassRegistry& S();

    void RegisterClass(const std::string& className);
    // Adds or replaces (tests swap in a failing or answering body this way).
    void RegisterStatic(const std::string& className, const std::string& method, JavaMethod m);
    void RegisterInstance(const std::string& className, const std::string& method, JavaMethod m);
    void RegisterStaticField(const std::string& className, const std::string& field, JavaType type,
                             std::function<JavaValue()> get);
    void UnregisterClass(const std::string& className);

    bool HasClass(const std::string& className) const;
    bool HasStatic(const std::string& className, const std::string& method) const;
    std::vector<std::string> ClassNames() const;
    const JavaMethod* FindStatic(const std::string& className, const std::string& method) const;

    // What crossed the boundary, in call order (static and instance calls, field reads excluded).
    struct Call {
        std::string className;
        std::string method;
        JavaArgs args;
    };
    const std::vector<Call>& calls() const { return m_calls; }
    std::vector<Call> CallsTo(const std::string& className, const std::string& method) const;
    void ClearCalls() { m_calls.clear(); }

    // Class handles open now; every handle is released when its call is done, failed or not.
    int openHandles() const { return m_openHandles; }

    // Drops every class and the call log, then registers the simulated classes again.
    void ResetForTests();

private:
    friend class JavaClass;
    friend class JavaObject;
    ClassRegistry();
    struct ClassEntry {
        std::map<std::string, JavaMethod> statics;
        std::map<std::string, JavaMethod> instance;
        std::map<std::string, std::pair<JavaType, std::function<JavaValue()>>> fields;
    };
    const ClassEntry& Require(const std::string& className) const;
    JavaValue Invoke(const std::string& className, const std::map<std::string, JavaMethod>& table,
                     const std::string& method, JavaType returns, const JavaArgs& args, bool isStatic);
    JavaValue ReadField(const std::string& className, const std::string& field, JavaType type) const;
    void OpenHandle() { ++m_openHandles; }
    void ReleaseHandle() { --m_openHandles; }

    std::map<std::string, ClassEntry> m_classes;
    std::vector<Call> m_calls;
    int m_openHandles = 0;
};

// Registers the simulated classes (android/sim).
void RegisterSimulatedClasses(ClassRegistry& registry);

}  // namespace android
