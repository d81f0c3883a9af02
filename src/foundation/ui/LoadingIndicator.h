#pragma once
// The modal waiting dialog: a dimming mask, lines that draw in and suit icons that open one after
// another while waiting. A second Show only changes the text.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class LoadingIndicator : public engine::Component {
public:
    enum class Status { None = 0, Appearing = 1, Showing = 2, Disappearing = 3 };

    static void Show(const std::string& text);
    static void Dismiss();
    // The indicator opened last, or null.
    static engine::GameObject* openingIndicator() { return s_openingIndicator.get(); }

    // Template parts.
    engine::Ref<engine::Image> m_maskImage;
    std::vector<engine::Ref<engine::GameObject>> m_goSuit;
    std::vector<engine::Ref<engine::Image>> m_lines;
    engine::Ref<engine::Text> m_textLoading;

    Status status() const { return m_status; }
    const std::string& loadingText() const { return m_loadingText; }

    // The tween id of suit icon i's waiting loop.
    static std::string SuitTweenId(int i);

    static engine::GameObject* BuildTemplate();

private:
    void Reload();
    void PlayEntry();
    void PlayWaiting();

    std::string m_loadingText;
    Status m_status = Status::None;
    static inline engine::Ref<engine::GameObject> s_openingIndicator;
};
