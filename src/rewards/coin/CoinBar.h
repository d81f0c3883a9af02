#pragma once
// The coin counter of a top bar. It never writes the balance: it shows the stored balance when it
// becomes visible, counts changes up or down, and flies coin tokens into its coin icon.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class CoinBar : public engine::Component {
public:
    // The coin shop, opened by a tap on the bar; set by whoever owns the shop's front.
    static inline std::function<void()> onOpenCoinShop;

    engine::Ref<engine::Text> m_textCoins;
    engine::Ref<engine::Image> m_imageCoin;
    std::shared_ptr<engine::Sprite> m_sprCoin;
    engine::Ref<engine::Button> m_butttonCoin;

    int currentDisplayedCoins() const { return m_currentDisplayedCoins; }

    void ShowCoin(int coins);
    // Runs the counter from its displayed value by `coins` (either sign) over `duration`.
    void IncreaseCoinAnimated(int coins, float duration, std::function<void()> finishedCallback);
    // Flies coin tokens from a world point to the coin icon; the counter runs while they land.
    void CoinTokensFly(int coins, bool bShowText, engine::Vector3 startPositon, std::function<void()> finishedCallback);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The bar's counter part: coin icon, number and a tap target, under `parent`.
    static CoinBar* Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos);

private:
    void OnClickCoin();
    void WriteText(int value);

    int m_currentDisplayedCoins = 0;
    // Only the latest run writes the text, so two overlapping runs end on their sum.
    int m_runId = 0;
};
