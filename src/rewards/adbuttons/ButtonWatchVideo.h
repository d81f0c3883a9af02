#pragma once
// The floating watch-a-video-for-coins button: shown while a video of its ad id may show, with a
// count-down in its cooling-down look while its ad cools down. It steps aside while the spin button
// of its position shows; the in-game one goes for good once no ads is bought.
#include <functional>
#include <string>

#include "foundation/core/Args.h"

#include "platform/ad/ADMgr.h"
#include "rewards/adbuttons/FloatingAdButton.h"

class IAPData;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ButtonWatchVideo : public FloatingAdButton {
public:
    enum class Position : int { Home = 0, Game = 1 };
    static constexpr int kHomeAdId = 37, kGameAdId = 39;

    // The daily goals' progress flow after a home video (the goals live above this library; Wiring
    // fills it).
    static inline std::function<void(float delay)> processDailyGoals;

    // "MM:SS" of the seconds within the hour.
    static std::string CountdownText(int seconds);

    Position position = Position::Game;
    // True while the button's content is shown; read by the in-game menu.
    bool isShow = false;

    engine::Ref<engine::GameObject> m_goWatchVideoEnable;
    engine::Ref<engine::GameObject> m_goWatchVideoDisable;
    engine::Ref<engine::Text> m_textCountdown;
    engine::Ref<engine::GameObject> m_goRedHint;
    bool m_isCoolDown = false;
    float m_timer = 1;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Active(bool animated);
    void ShowButton(bool animated, bool forceShow);
    void RefreshButton();
    void Freeze(bool animated);
    void OnClick();
    void videoDismiss(bool result, ADMgr::AdType adType);
    void OnAdFillChanged(ADMgr::AdType adType);
    void OnIapPurchaseSuccessed(const IAPData& data);
    void OnLuckySpinButtonAppear(int key, const Tessel::Args& args);
    void OnLuckySpinButtonDisappear(int key, const Tessel::Args& args);

    static engine::GameObject* BuildTemplate(Position position);

protected:
    std::string tweenPrefix() const override;
    void OnAppeared() override { isShow = true; }
    void OnDisappeared() override { isShow = false; }
    bool IsCollapsed() const override { return !contentShown(); }
    void OnContentClicked() override { OnClick(); }

private:
    bool BelowOpenLevel();
    void StartAttention();
    bool m_subscribedIap = false;
    bool m_attention = false;
};
