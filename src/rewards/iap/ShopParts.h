#pragma once
// What the shops and the bundle offers share: their texts and the pieces their templates are made of.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class IAPData;

namespace ShopParts {

// The store's price text of the product, else "$" and its catalogue price.
std::string PriceText(const IAPData& data);
// "+" and the product's coins.
std::string RewardText(const IAPData& data);
// The coins a shop's video pays.
int WatchAdReward();
// Whether the developer switch "TestCoins" is on.
bool TestCoinsOn();
// Adds the coins to the balance and announces them.
void GiveCoins(int coins);

// A row of an offer: a light card with an icon, a title on its left and a price button on its right.
struct Offer {
    engine::RectTransform* cell = nullptr;
    engine::Text* title = nullptr;
    engine::Text* reward = nullptr;
    engine::Button* button = nullptr;
    engine::Text* price = nullptr;
};
Offer BuildOffer(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                 const std::string& icon, const std::string& title, engine::Color color);
// The "Sold Out" mark over the right end of an offer, hidden.
engine::GameObject* BuildSoldOut(engine::RectTransform* cell);

}  // namespace ShopParts
