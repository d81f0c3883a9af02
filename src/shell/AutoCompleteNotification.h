#pragma once
// The offer to finish a round that can finish by itself: OK answers true, Close false.
#include <functional>

#include "shell/TableNotice.h"

class AutoCompleteNotification : public TableNotice {
public:
    using Callback = std::function<void(bool)>;

    engine::Ref<engine::Button> m_buttonOK, m_buttonClose;
    Callback m_closeCallback;

    static void Show(Callback callback);
    // Not animated: closed at once without callback. Animated: closes with false, when open.
    static void Hide(bool animated);

    void Start() override;

    static engine::GameObject* BuildTemplate();

private:
    void Close(bool answer);
    bool m_closed = false;
};
