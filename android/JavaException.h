#pragma once
// A failure on the native side, raised to whoever made the call: the class or method is not
// there, the arguments do not match its signature, or the method itself threw.
#include <stdexcept>
#include <string>

namespace android {

class JavaException : public std::runtime_error {
public:
    enum class Kind { ClassNotFound, NoSuchMethod, NoSuchField, Native };
    JavaException(Kind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

}  // namespace android
