#pragma once
// The share entry and the share-for-coins dialog. From the home screen's share button, when the
// remote switch allows it, a player past their first day with more than nine wins gets the dialog,
// which pays the share reward once for a completed share; everyone else, and every share from the
// result dialog, goes to the share sheet at once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class UIFBMessengerInviteDialog : public engine::Component {
public:
    // `bResult`: asked from the result dialog rather than from the share button.
    static void Show(engine::RectTransform* shareButton, bool bResult);
    static void OnShareDidFinishedStatic(bool succeed);
    // Whether the entry opens the dialog.
    static bool HasReward(bool bResult);

    // The last share request came from the result dialog.
    static inline bool s_bResult = false;
    // Refreshes the home screen's share button (hidden once shared today); the shell fills it.
    static inline std::function<void()> refreshShareButton;

    engine::Ref<engine::Button> m_shareButton, m_closeButton;
    engine::Ref<engine::Text> m_textCon, m_textCoins;
    // Runs after the dialog closed; nothing in the game sets it.
    std::function<void()> closeCallback;

    void Start() override;
    void OnDestroy() override;
    void OnShare();
    void OnClose();
    void OnShareDidFinished(bool succeed);

    static engine::GameObject* BuildTemplate();

private:
    void Leave();
    static void MarkSharedToday();
};
