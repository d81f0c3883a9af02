#pragma once
// The floating flip-card button: offers the flip-card game while an interstitial of its ad id may
// show or no ads is owned, below the day's maximum of flip cards. Hidden at once it hides its own
// object; it shows that object again when its content appears, as nothing else would.
#include "platform/ad/ADMgr.h"
#include "rewards/adbuttons/FloatingAdButton.h"

class IAPData;

class ButtonFlipCard : public FloatingAdButton {
public:
    enum class Position : int { Home = 0, Game = 1 };
    static constexpr int kHomeAdId = 43, kGameAdId = 44;

    Position position = Position::Game;

    void Awake() override;
    void OnDestroy() override;

    void Active();
    void TryToShow();
    void ShowFlipCardButton(bool animated);
    void HideFlipCardButton(bool animated);
    void Freeze(bool animated);
    void OnAdFillChanged(ADMgr::AdType adType);
    void OnIapPurchaseSuccessed(const IAPData& data);
    void OnClick();

    static engine::GameObject* BuildTemplate(Position position);

protected:
    std::string tweenPrefix() const override;
    bool hidesOwnObject() const override { return true; }
    void OnContentClicked() override { OnClick(); }

private:
    bool Offered();
    void StartAttention();
    bool m_subscribedIap = false;
};
