#pragma once
// The bar with the coin counter and the experience bar. On the game page it waits above the
// screen and slides in only while something is shown on it (a coin gain, the experience of a
// win); a copy inside a dialog is shown from its start and ignores the slide messages.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class CoinBar;
class ExpBar;

class TopBar : public engine::Component {
public:
    // While false, coin gains do not slide the game page's bar in; the dialogs that carry their
    // own bar clear it while they are enabled, so the tokens fly into theirs.
    static inline bool bShow = true;

    static constexpr float kShownY = 0;
    static constexpr float kHiddenY = 400;
    static constexpr float kSlideDuration = 0.3f;
    static constexpr float kCountDuration = 0.3f;

    bool bDialog = true;
    engine::Ref<engine::RectTransform> m_rtContainer;
    engine::Ref<ExpBar> m_expBar;
    engine::Ref<CoinBar> m_coinBar;
    // Coin flies running on a slid-in bar.
    int m_showCount = 0;

    void SlideIn(std::function<void()> action);
    void SlideOut(std::function<void()> action);

    void Start() override;
    void OnDestroy() override;

    // The bar's template: the game page's bar with bDialog false (hidden until something shows),
    // a dialog's with true. Its root stretches across the top of its parent.
    static engine::GameObject* BuildTemplate(bool bDialog);

private:
    void OnTopBarShow(int key, const Tessel::Args& args);
    void OnTopBarHide(int key, const Tessel::Args& args);
    void OnRefreshCoins(int key, const Tessel::Args& args);
    void OnRefreshExp(int key, const Tessel::Args& args);
    void Slide(float y, std::function<void()> action);
    void FlyCoins(int coins, engine::Vector3 start, std::function<void()> finished, bool bShowText);
};
