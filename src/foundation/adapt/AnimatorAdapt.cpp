/*
 * Applies an orientation's animator settings from text entries and can record the current state
 * back into a config. ApplyConfig sets the parameters first and then plays the named state, if
 * there is one. CopyProperty stores only the state's name and time; the parameter entries stay as
 * they were.
 */
#include "foundation/adapt/AnimatorAdapt.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/storage/Utils.h"

namespace ScreenAdapt {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast is needed because std::tolower is undefined for negative values, which a plain char
    // can hold in non-ASCII text.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Accepts only text that is a number from end to end: as an int "12" gives 12, while "12px", "1.5"
// and empty text give nullopt.
template <class T>
std::optional<T> Parse(std::string_view s) {
    T v{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

void AnimatorAdapt::ApplyConfig(std::shared_ptr<AnimatorAdaptConfig> config) {
    engine::Animator* animator = mComponent();
    if (!config || !animator) return;
    for (const std::string& entry : config->animParams) {
        // "Int|level|3" becomes type "int", name "level" and value "3", and ends in
        // SetInteger("level", 3). Only the type and a bool's value are lowercased; the name keeps
        // its case.
        const std::vector<std::string_view> parts = Utils::Split(entry, '|');
        const std::string type = parts.empty() ? std::string() : Lower(parts[0]);
        const std::string name = parts.size() > 1 ? std::string(parts[1]) : std::string();
        const std::string_view value = parts.size() > 2 ? parts[2] : std::string_view();
        // An entry short of its parts or with a value that does not parse is skipped like an unknown type.
        bool applied = false;
        if (type == "trigger" && parts.size() >= 2) {
            animator->SetTrigger(name);
            applied = true;
        } else if (type == "int" && parts.size() >= 3) {
            if (auto v = Parse<int>(value)) {
                animator->SetInteger(name, *v);
                applied = true;
            }
        } else if (type == "float" && parts.size() >= 3) {
            if (auto v = Parse<float>(value)) {
                animator->SetFloat(name, *v);
                applied = true;
            }
        } else if (type == "bool" && parts.size() >= 3) {
            const std::string b = Lower(value);
            if (b == "true" || b == "false") {
                animator->SetBool(name, b == "true");
                applied = true;
            }
        }
        // A bad entry is reported and the loop goes on, so the entries after it still apply.
        if (!applied) engine::Debug::LogError("不支持的类型：" + type + ", " + gameObject()->name());
    }
    if (!config->animName.empty()) {
        animator->Play(config->animName, 0, config->startTime);
        engine::Debug::Log("play Anim:" + config->animName);
    }
}

void AnimatorAdapt::CopyProperty(std::shared_ptr<AnimatorAdaptConfig> config) {
    engine::Animator* animator = mComponent();
    if (!config || !animator) return;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    config->animName = info.name;
    // Stored as normalized time, the same value ApplyConfig passes back to Play.
    config->startTime = info.normalizedTime;
}

}  // namespace ScreenAdapt
