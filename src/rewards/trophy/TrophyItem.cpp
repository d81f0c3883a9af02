/*
 * Draws a level's trophy from a cup, a ribbon and a set of stars. Build creates the images and all
 * the star layouts once, hidden; RefreshTrophy then picks the pictures for a level and turns on
 * the one layout that fits. It can be called repeatedly on the same object, which lets table rows
 * be reused.
 */
#include "rewards/trophy/TrophyItem.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/ui/PopupTemplate.h"

namespace {

// A picture that is missing hides its image rather than drawing a plain box.
void SetPicture(engine::Image* image, std::shared_ptr<engine::Sprite> sprite, engine::Color tint) {
    if (!image) return;
    image->set_sprite(nullptr);
    image->set_sprite(sprite);
    image->set_color(tint);
    // This also turns the image back on when a later refresh does find a picture.
    image->gameObject()->SetActive(sprite != nullptr);
}

}  // namespace

// Levels run through the layouts in groups of six: level 1 gives index 0, level 6 gives 5, and
// level 7 starts again at 0. A negative level can give a negative index, so callers must check the
// range.
int TrophyItem::LayoutOf(int nLevel) {
    const int m = nLevel % 6;
    return m == 0 ? 5 : m - 1;
}

// Hides every layout first, since the previous level may have left another one showing. A locked
// trophy stops after the black cup and ribbon and so shows no stars.
void TrophyItem::RefreshTrophy(int nLevel) {
    for (auto& layout : m_goLevels)
        if (layout) layout->SetActive(false);
    const Player& player = DataMgr::S().player();
    const bool locked = nLevel == -1;
    // The silhouette takes the first group's pictures: the names a level of -1 gives lie outside the set.
    const int pictureLevel = locked ? 1 : nLevel;
    const engine::Color tint = locked ? engine::Color::black() : engine::Color::white();
    SetPicture(m_imageTrophyBase.get(), player.GetTrophyBaseByLevel(pictureLevel), tint);
    SetPicture(m_imageTitle.get(), player.GetTrophyTitleByLevel(pictureLevel), tint);
    if (locked) return;

    const auto star = player.GetTrophyIconByLevel(nLevel);
    const int index = LayoutOf(nLevel);
    // Covers an item whose layouts were not filled in, and levels below zero other than -1; cup
    // and ribbon are still drawn.
    if (index < 0 || index >= static_cast<int>(m_goLevels.size()) || !m_goLevels[index]) return;
    engine::GameObject* layout = m_goLevels[index].get();
    layout->SetActive(true);
    // All stars of a layout share the level's one icon; children without an image are passed over.
    for (const auto& child : layout->transform()->children())
        if (auto* image = child->GetComponent<engine::Image>()) image->set_sprite(star);
}

TrophyItem* TrophyItem::Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos) {
    engine::RectTransform* root = TemplateRect("Trophy", parent, size, pos);
    auto* item = root->gameObject()->AddComponent<TrophyItem>();
    // The cup fills the upper part, the ribbon runs across its foot, the stars sit on the cup.
    engine::RectTransform* base = TemplateRect("ImageBase", root, {size.x, size.y * 0.86f}, {0, size.y * 0.07f});
    item->m_imageTrophyBase = base->gameObject()->AddComponent<engine::Image>();
    item->m_imageTrophyBase->raycastTarget = false;
    // The cup reaches from 0.36 of the height below the centre to 0.5 above it, so this offset
    // centres the ribbon on the cup's lower edge.
    engine::RectTransform* title = TemplateRect("ImageTitle", root, {size.x * 1.05f, size.y * 0.3f}, {0, -size.y * 0.36f});
    item->m_imageTitle = title->gameObject()->AddComponent<engine::Image>();
    item->m_imageTitle->raycastTarget = false;
    const float starSize = size.x * 0.2f;
    // The layouts must be added in this order, because LayoutOf's result is used directly as an
    // index into m_goLevels.
    for (int i = 0; i < kLayouts; ++i) {
        engine::RectTransform* layout = TemplateRect("Stars" + std::to_string(i + 1), root, {size.x, starSize}, {0, size.y * 0.1f});
        const int stars = i + 1;
        for (int s = 0; s < stars; ++s) {
            // Stars along a shallow arc across the cup.
            const float u = stars == 1 ? 0.f : static_cast<float>(s) / static_cast<float>(stars - 1) - 0.5f;
            // Here u runs from -0.5 to 0.5, and a lone star takes 0, which also avoids a division
            // by zero. For three stars at size 220, starSize is 44, x is -66, 0 and 66, and y is
            // -17.6, 0 and -17.6, so the outer stars hang lower.
            const float x = u * size.x * 0.6f, y = -std::abs(u) * starSize * 0.8f;
            engine::RectTransform* star = TemplateRect("Star" + std::to_string(s + 1), layout, {starSize, starSize}, {x, y});
            star->gameObject()->AddComponent<engine::Image>()->raycastTarget = false;
        }
        // Stays hidden until RefreshTrophy chooses it.
        layout->gameObject()->SetActive(false);
        item->m_goLevels.emplace_back(layout->gameObject());
    }
    return item;
}
