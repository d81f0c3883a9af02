/*
 * Declares the card component, whose view references come from BuildTemplate and whose content
 * comes from SetData; SetData belongs before Drift and Flash, as their tween ids depend on the
 * index.
 */
#pragma once
// One card of the flip-card game: its back and face, the coins it shows, the flip, the idle drift
// and the glow of the chosen card.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class UIAdRewardCard : public engine::Component {
public:
    using ClickCallback = std::function<void(UIAdRewardCard* card)>;

    // The part that flips and drifts, kept apart from the card's root rect.
    engine::Ref<engine::RectTransform> m_rtContent;
    engine::Ref<engine::RectTransform> m_rtCardBack;
    engine::Ref<engine::RectTransform> m_rtCardFront;
    engine::Ref<engine::Image> m_imageRewardIcon;
    engine::Ref<engine::Text> m_textRewardValue;
    engine::Ref<engine::Button> m_buttonMain;
    engine::Ref<engine::Image> m_imageLight;

    // Changes halfway through a flip, when the sides are swapped.
    bool m_isOpen = false;
    int m_coins = 0;
    // Names the card's reward, not its place on screen, so it stays the same when the owner
    // reorders its cards.
    int m_index = 0;
    ClickCallback m_clickCallback;

    int index() const { return m_index; }
    bool isOpen() const { return m_isOpen; }
    int coins() const { return m_coins; }

    UIAdRewardCard();
    void Start() override;
    void OnDestroy() override;

    void SetData(int index, bool isOpen, int coins, std::shared_ptr<engine::Sprite> rewardIcon, ClickCallback clickCallback);
    void Filp(float flipPosition, float delay);
    void Drift();
    void ActiveClick(bool active);
    void Flash();
    void PlayFlipSound();
    void OnClickMainButton();

    // Cards alive together need different indexes, or stopping one card's drift would stop the
    // other's as well.
    std::string DriftId() const { return "AdRewardCardAction1_" + std::to_string(m_index); }
    std::string GlowId() const { return "AdRewardCardAction2_" + std::to_string(m_index); }

    static engine::GameObject* BuildTemplate(int slot);

private:
    void ShowSide();
};
