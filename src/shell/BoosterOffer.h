#pragma once
// What the booster purchase dialogs (the wand's, the shuffle's) share: the Use, video and coin
// buttons stacked in one place, and which of them shows.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace BoosterOffer {

void SetShown(const engine::Ref<engine::Button>& button, bool on);
// Free: Use alone. Otherwise the video where one is ready for `videoAdId`, else the coins.
void ShowChoice(bool free, int videoAdId, const engine::Ref<engine::Button>& use, const engine::Ref<engine::Button>& video,
                const engine::Ref<engine::Button>& coin);
// Paid: the player can only use the booster now.
void ShowUseOnly(const engine::Ref<engine::Button>& use, const engine::Ref<engine::Button>& video,
                 const engine::Ref<engine::Button>& coin, const engine::Ref<engine::Button>& close);

struct Buttons {
    engine::Button* use = nullptr;
    engine::Button* video = nullptr;
    engine::Button* coin = nullptr;
    engine::Text* price = nullptr;  // the coin button's caption
};
// Use, video ("Free") and coin (the price) buttons, one over the other at `pos` on the panel.
Buttons Build(engine::RectTransform* panel, engine::Vector2 pos, int price);

}  // namespace BoosterOffer
