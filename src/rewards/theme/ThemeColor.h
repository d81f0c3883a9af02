#pragma once
// Recolours the image and the text of its own object with one interface colour of the selected
// background, when it starts and on every theme change.
#include "engine/core/Component.h"
#include "foundation/core/Args.h"
#include "foundation/services/ThemeItemInfos.h"

namespace engine {
class GameObject;
}

class ThemeColor : public engine::Component {
public:
    static constexpr const char* kNoThemeInfo = "当前背景未配置主题色";

    UITheme::ThemeType m_type = UITheme::ThemeType::Main;
    // Take the theme colour's alpha too; else the graphic keeps its own.
    bool m_ignoreAlpha = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Refresh();

    // Places one on the object (or sets the one there).
    static ThemeColor* Place(engine::GameObject* go, UITheme::ThemeType type, bool ignoreAlpha = false);

private:
    void OnRefreshTheme(int key, const Tessel::Args& args);
    bool m_registered = false;
};
