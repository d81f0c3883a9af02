#pragma once
// The flip-card game (dialog 0): five cards show their coins, turn face down, gather, shuffle and
// spread; the player taps one, all turn over, and the tapped card's coins are paid at the claim,
// with an interstitial as the claim button comes up. Opened by the floating flip-card button.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class UIAdRewardCard;

class UIFlipCardDialog : public engine::Component {
public:
    using CloseCallback = std::function<void()>;
    static constexpr int kCardCount = 5;
    static constexpr std::array<int, kCardCount> kAdRewardValueDefine = {25, 50, 75, 100, 125};
    static constexpr std::array<std::array<int, kCardCount>, 3> kAdRewardOrderDefine = {
        {{4, 0, 2, 1, 3}, {2, 0, 1, 0, 1}, {2, 0, 0, 0, 1}}};

    // The table the day's claimed flip cards select; a restored count below 0 reads as none.
    static int OrderTableOf(int todayFlipCardCount);
    // The coins of each slot for that many flip cards claimed today.
    static std::array<int, kCardCount> RewardsOf(int todayFlipCardCount);

    // Fills in the remove-ads control of the template (its component lives above this library);
    // Wiring sets it. Unset: the template has no such control.
    static inline std::function<void(engine::GameObject*)> addRemoveAdsButton;

    static bool Show(int adId, CloseCallback closeCallback);

    CloseCallback closeCallback;
    int interstitialADID = 0;

    std::vector<engine::Ref<UIAdRewardCard>> m_cards;
    std::vector<std::shared_ptr<engine::Sprite>> m_spriteAdRewards;
    engine::Ref<engine::RectTransform> m_rtTitle;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Button> m_claimButton;
    engine::Ref<engine::Image> m_imageClaimMask;
    engine::Ref<engine::Image> m_imageClaimLight;
    engine::Ref<engine::Text> m_textClickHint;
    engine::Ref<engine::GameObject> m_buttonRemoveAds;

    std::array<int, kCardCount> m_adRewards{};
    std::array<std::shared_ptr<engine::Sprite>, kCardCount> m_usingSpriteAdRewards{};
    std::array<engine::Vector3, kCardCount> m_posPortrait{};
    std::array<engine::Vector3, kCardCount> m_posLandScape{};
    std::array<engine::Vector2, kCardCount> m_cardOriginalPositions{};
    std::array<float, kCardCount> m_cardOriginalScales{};
    static constexpr std::array<float, kCardCount> m_cardAppearDelay = {0.5f, 0.1f, 0.3f, 0.1f, 0.3f};
    static constexpr std::array<float, kCardCount> m_cardCombineDelay = {0, 0.2f, 0.4f, 0.6f, 0.8f};
    static constexpr std::array<float, kCardCount> m_cardSeparateDelay = {0, 0.1f, 0.3f, 0.2f, 0.4f};
    engine::Vector2 m_titleOriginalPisition{};
    int m_reward = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickedCard(UIAdRewardCard* card);
    void OnClickClaim();
    void OnClickClose();
    void OnOrientationChanged(bool isPortrait);

    // The card the player chose, null before.
    UIAdRewardCard* chosen() const { return m_chosen.get(); }

    static engine::GameObject* BuildTemplate();

private:
    void InitUI();
    void ApplyOrientation(bool isPortrait);
    engine::Ref<UIAdRewardCard> m_chosen;
    bool m_claimed = false;
    bool m_closed = false;
    bool m_subscribed = false;
};
