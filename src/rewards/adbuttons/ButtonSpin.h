#pragma once
// The floating lucky-spin button: offers the in-game wheel for a rewarded video when a video of its
// ad id may show and its position's appearance count reached the remote interval (in the game also
// while the tutorial's "LuckySpin" guide is due). It tells the watch-video button of its position
// when it will appear or disappear, and checks again 300 s after a wheel closed without a video.
#include <functional>

#include "platform/ad/ADMgr.h"
#include "rewards/adbuttons/FloatingAdButton.h"

class ButtonSpin : public FloatingAdButton {
public:
    enum class Position : int { Home = 0, Game = 1 };
    static constexpr int kHomeAdId = 38, kGameAdId = 40;

    // Whether the "LuckySpin" guide is due (the guides live above this library; Wiring fills it).
    static inline std::function<bool()> isGuideWorking;

    Position position = Position::Game;
    // True while the button's content is shown; read by the in-game menu.
    bool isShow = false;

    ButtonSpin();
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool IsAvailable();
    void TryToShow();
    void ShowSpinButton();
    void Reactive();
    void Freeze(bool animated);
    void OnAdFillChanged(ADMgr::AdType adType);
    void OnClick();

    static engine::GameObject* BuildTemplate(Position position);

protected:
    std::string tweenPrefix() const override;
    void OnAppeared() override { isShow = true; }
    void OnDisappeared() override { isShow = false; }
    void OnContentClicked() override { OnClick(); }

private:
    void Check();
    void StartAttention();
    bool BelowOpenLevel();
    void Announce(bool willAppear);
    bool m_checkedOnce = false;
};
