#pragma once
// The trophy picture of a level: the cup (base), the title ribbon and one of six star layouts,
// all chosen by level through the player record's trophy pictures.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class TrophyItem : public engine::Component {
public:
    static constexpr int kLayouts = 6;

    engine::Ref<engine::Image> m_imageTrophyBase;
    engine::Ref<engine::Image> m_imageTitle;
    // Layout i holds i + 1 star images.
    std::vector<engine::Ref<engine::GameObject>> m_goLevels;

    // The trophy of nLevel; -1 draws the locked silhouette (the first group's cup and ribbon in black).
    void RefreshTrophy(int nLevel);

    // The index of the star layout a level shows.
    static int LayoutOf(int nLevel);

    // A trophy picture of the given size under `parent`.
    static TrophyItem* Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos);
};
