#pragma once
// Where a component singleton lives. A class names its scene path with a static member
//     static constexpr const char* kSingletonPath = "[Tools]/Timer";
// and the creation reads it through this attribute; a class without one gets its own object.
#include <optional>
#include <string>

namespace Tessel {

class TMonoSingletonAttribute {
public:
    explicit TMonoSingletonAttribute(std::string relativePath) : m_AbsolutePath(std::move(relativePath)) {}
    const std::string& AbsolutePath() const { return m_AbsolutePath; }

    // The attribute of class K, or none when K names no path.
    template <class K>
    static std::optional<TMonoSingletonAttribute> Of() {
        if constexpr (requires { { K::kSingletonPath } -> std::convertible_to<const char*>; })
            return TMonoSingletonAttribute(K::kSingletonPath);
        else
            return std::nullopt;
    }

private:
    std::string m_AbsolutePath;
};

}  // namespace Tessel
