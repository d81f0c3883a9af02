#pragma once
// A star flying from the play button's star to the star chest button's (dialog StarFlyToBoxDialog,
// which no flow opens). The two buttons belong to the shell, which fills the hooks; without them the
// star flies from and to the dialog's middle and the chest adds nothing.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class StarFlyToChestDialog : public engine::Component {
public:
    struct Buttons {
        std::function<std::optional<engine::Vector3>()> playStarPos;
        std::function<void()> hidePlayStar;
        std::function<void()> showPlayStarAnimated;
        std::function<std::optional<engine::Vector3>()> chestStarPos;
        // Adds stars to the chest button and calls back when its animation ends.
        std::function<void(std::function<void()>, int)> addChestStars;
    };
    static inline Buttons buttons;

    static void Show(std::function<void()> finishedCallback);

    engine::Ref<engine::Image> m_imageStar;
    engine::Vector3 m_vec3StarPos;
    int m_nMoveStep = 0;
    int m_nStarCount = 1;
    int m_nMoveOverStarCount = 0;
    std::function<void()> m_finishedCallback;

    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();

private:
    void Step0();
    void Step1();
    void Finish();
};
