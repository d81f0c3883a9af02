#pragma once
// The new-card show (dialog 57): the bought card flies from its row to the middle of the screen
// on a Bezier path while the screen dims, turns to show its new face, and flies back. A skip
// shows the face at once; a second skip ends the show.
#include <array>
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace CardGame {
class CardFaceTheme;
}
namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

class CardFaceNewCommingPanel : public engine::Component {
public:
    using Points = std::array<engine::Vector3, 4>;
    static constexpr float kMaskAlpha = 0.8f;
    static constexpr float kMaskTime = 0.5f;
    static constexpr float kAppearTime = 0.6f;
    static constexpr float kDisappearTime = 0.9f;
    static constexpr float kMaskBackDelay = 0.3f;
    // One world unit in reference units of the 1080 x 1920 layout.
    static constexpr float kReferenceUnitsPerWorldUnit = 192;

    static void Show(const CardGame::CardFaceTheme* cardFaceTheme, int cardNo, engine::Vector3 position,
                     std::function<void()> callBack);

    engine::Vector3 animationStartPosition;
    int cardNo = 0;
    const CardGame::CardFaceTheme* cardFaceTheme = nullptr;
    std::function<void()> finishedCallback;
    engine::Ref<engine::GameObject> m_cardContainerObj;
    engine::Ref<engine::GameObject> m_animatedCardObj;
    engine::Ref<engine::Image> m_maskImage;
    engine::Ref<engine::Button> m_buttonSkip;
    Points m_animatedCardObjAppearBezierControl{};
    Points m_animatedCardObjDisappearBezierControl{};
    std::function<void()> m_callBackFilpOverScroll;
    // 0 arriving, 1 shown after a skip, 2 leaving.
    int m_nAnimationStatus = 0;
    engine::TweenPtr m_tweenerAppear, m_tweenerDisappear;
    // Kept from the template; nothing reads them.
    std::shared_ptr<engine::Sprite> previewSprite;
    engine::Vector2 animationEndPosition;

    void Start() override;
    void OnDestroy() override;
    void DoAnimation(std::function<void()> flipOverCallback);
    void OnClickButtonSkip();
    void OnCardDidAppear();
    void OnCardFlipDidFinished();
    void OnCardDidDisappear();
    void BezireCardAppear(float t);
    void BezireCardDisappear(float t);
    static engine::Vector3 GetBezierPosition(float t, const Points& points);
    // A world point as the same place on the canvas plane (z 0). Nothing calls it.
    static engine::Vector3 WorldToUISpace(engine::Canvas* canvas, engine::Vector3 worldPoint);

    static engine::GameObject* BuildTemplate();

private:
    // A length in world units of the layout, in this dialog's world space.
    engine::Vector3 WorldUnits(engine::Vector3 units) const;
    // The middle of the screen.
    engine::Vector3 Middle() const;
};
