#pragma once
// The notice of a stuck round: replay, magic wand or close. Replay shows only after the remote delay
// "DelayShowBtn" (real time, so it runs on while a dialog has stopped the game's time).
#include <functional>

#include "engine/core/Coroutine.h"
#include "shell/TableNotice.h"

class GameOverNotification : public TableNotice {
public:
    enum class SpiderType { Replay = 0, Magic = 1, Close = 2 };
    using Callback = std::function<void(SpiderType)>;
    static constexpr float kDefaultDelayShowBtn = 1.0f;
    // Whether the notice offers its Magic button.
    static inline bool s_magicOffered = true;

    engine::Ref<engine::Button> m_buttonReplay, m_buttonMagic, m_buttonClose;
    Callback m_closeCallback;

    static void Show(Callback callback);
    // Not animated: closed at once without callback. Animated: closes as Close does, when open.
    static void Hide(bool animated);

    void Start() override;

    static engine::GameObject* BuildTemplate();

private:
    void OnReplay();
    void OnMagic();
    void OnClose();
    void Close(SpiderType type, bool animated);
    engine::Routine ShowReplayLater(float seconds);
    bool m_closed = false;
};
