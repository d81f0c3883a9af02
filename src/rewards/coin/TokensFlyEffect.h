#pragma once
// Tokens that fly from a start point to a target (coins into a coin bar, experience into the
// trophy, task points) with a "+N" text. Each Show makes its own instance; it removes itself when
// the last token lands, and at the latest 1.5 s after it starts.
//
// A close before the last token lands (the safety close, or UICommonMessage::CloseTokensFlyEffect
// when a win show is skipped) still lets the caller finish: tokenArrivedCallback runs with 0 s
// remaining if no token had landed yet, then finishedCallback; each at most once per effect.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"
#include "foundation/services/EffectSound.h"

namespace engine {
class GameObject;
class Sprite;
class Text;
class Shadow;
class Outline;
}  // namespace engine

class TokensFlyEffect : public engine::Component {
public:
    enum class TextType : int { COIN = 0, TASK = 1, EXP = 2 };
    using FinishedCallback = std::function<void()>;
    using TokenArrivedCallback = std::function<void(float remainDuration)>;

    static constexpr float kSafetyClose = 1.5f;
    static constexpr float kFadeIn = 0.3f;
    static constexpr float kFadeStagger = 0.02f;
    static constexpr float kFlightDelay = 0.01f;
    static constexpr float kLaunchGap = 0.035f;
    static constexpr float kFlight = 0.4f;
    // Token objects of the template; more than this would not land before the safety close.
    static constexpr int kMaxTokens = 15;

    // Opens a new effect (null when the effect has no template).
    static TokensFlyEffect* Show(TextType textType, int tokensNum, std::shared_ptr<engine::Sprite> tokenSprite,
                                 engine::Vector3 startPt, engine::Vector3 endPt, engine::Vector2 targetSizeOfRectTransform,
                                 FinishedCallback finishedCallback, TokenArrivedCallback tokenArrivedCallback,
                                 engine::Vector2 originalSizeOfRectTransform, EffectSound effectSound, bool bShowText);

    TokensFlyEffect();

    // Ends the effect now; see the header comment for the callbacks it still runs.
    void ForceClose();

    FinishedCallback finishedCallback;
    TokenArrivedCallback tokenArrivedCallback;
    EffectSound effectSound = EffectSound::None;
    std::shared_ptr<engine::Sprite> tokenSprite;
    int tokensNum = 0;
    bool bShowText = true;
    engine::Vector3 startPosition;
    engine::Vector3 endPosition;
    engine::Vector2 startRectTransformSize;
    engine::Vector2 endRectTransformSize;
    TextType textType = TextType::COIN;

    // Template parts.
    std::vector<engine::Ref<engine::GameObject>> m_tokenObjs;
    engine::Ref<engine::GameObject> m_contentObj;
    engine::Ref<engine::Text> m_tokensNumText;
    engine::Ref<engine::Shadow> m_textShadow;
    engine::Ref<engine::Outline> m_textOutline;

    struct TextColors {
        engine::Color text, shadow, outline;
    };
    std::map<TextType, TextColors> m_dicColor;

    // Tokens this effect flies: the last `count` objects of the pool.
    int usedCount() const { return m_count; }
    bool hasArrived() const { return m_arrived; }

    static engine::GameObject* BuildTemplate();

    void Start() override;
    void OnDestroy() override;

private:
    void OnCloseTokensFlyEffect(int key, const Tessel::Args& args);
    // Lays out the flights, the first `at` seconds from now.
    void StartFlight(float at);
    void OnFlightStart();
    void OnFirstArrived();
    void OnLastArrived();
    void CallArrived(float remainDuration);
    void CallFinished();

    int m_count = 0;
    bool m_arrived = false;
    bool m_finished = false;
    bool m_closing = false;
};
