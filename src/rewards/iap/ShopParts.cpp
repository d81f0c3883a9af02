/*
 * Builds the shared parts of a shop row and supplies the texts and coin payouts that go with them.
 * Prices come from IAPMgr by product id, with the catalogue price handed along as the fallback.
 * BuildOffer and BuildSoldOut place their parts from the size of the cell alone, so the two must
 * keep the same numbers for the right end of the row.
 */
#include "rewards/iap/ShopParts.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni_Android.h"
#include "rewards/iap/IAPMgr.h"

namespace ShopParts {

std::string PriceText(const IAPData& data) {
    return IAPMgr::S().GetIAPPriceOfProductId(data.googlePlayIapId, IAPMgr::FallbackPrice(data));
}

std::string RewardText(const IAPData& data) { return "+" + std::to_string(data.coinNum); }

int WatchAdReward() {
    // The pointer may be null, in which case the static default is paid instead.
    GameDefines* defines = GameDefines::S();
    return defines ? defines->kWatchAdReward : GameDefines::kDefaultWatchAdReward;
}

bool TestCoinsOn() { return PnJni_Android::IsTestOn("TestCoins"); }

void GiveCoins(int coins) {
    DataMgr::S().player().AddCoins(coins);
    UIMgr::S().AddCoins(coins, {0, 0, 0}, nullptr, true);
}

// Coordinates are taken from the centre of the cell. For a 900 x 200 cell the icon is 160 wide
// around x = -350, the texts run from -240 to 130 and the button from 145 to 425. The text width
// is size.x - size.y - 330, so a cell has to be clearly wider than its height plus 330.
Offer BuildOffer(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                 const std::string& icon, const std::string& title, engine::Color color) {
    using namespace PopupColors;
    Offer o;
    o.cell = TemplateRect(name, parent, size, pos);
    auto* back = o.cell->gameObject()->AddComponent<engine::Image>();
    back->set_color(kTab);
    back->raycastTarget = false;
    const float left = -size.x / 2;
    engine::RectTransform* art = TemplateRect("Icon", o.cell, {size.y - 40, size.y - 40}, {left + size.y / 2, 0});
    auto* image = art->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(engine::Sprite::Load(icon));
    image->set_preserveAspect(true);
    image->raycastTarget = false;
    const float textLeft = left + size.y + 10;
    const float textWidth = size.x - size.y - 330;
    o.title = TemplateLabel(TemplateRect("Title", o.cell, {textWidth, size.y / 2}, {textLeft + textWidth / 2, size.y / 5}),
                            title, 40, kInk, true);
    o.title->set_alignment(engine::TextAnchor::MiddleLeft);
    o.title->set_resizeTextForBestFit(true);
    o.title->resizeTextMinSize = 24;
    // The reward and the price start empty; the caller fills them through the returned pointers.
    o.reward = TemplateLabel(TemplateRect("Reward", o.cell, {textWidth, size.y / 2}, {textLeft + textWidth / 2, -size.y / 5}),
                             "", 44, kGreen, true);
    o.reward->set_alignment(engine::TextAnchor::MiddleLeft);
    o.button = TemplateCaptionButton("Buy", o.cell, {280, size.y - 50}, {size.x / 2 - 165, 0}, color, "", 44, &o.price);
    o.price->set_resizeTextForBestFit(true);
    o.price->resizeTextMinSize = 24;
    return o;
}

engine::GameObject* BuildSoldOut(engine::RectTransform* cell) {
    using namespace PopupColors;
    const engine::Vector2 size = cell->sizeDelta();
    // Same size and position as the "Buy" button of BuildOffer, so the mark covers it exactly. It
    // takes no raycasts, so the mark itself does not stop taps meant for the button.
    engine::RectTransform* mark = TemplateRect("SoldOut", cell, {280, size.y - 50}, {size.x / 2 - 165, 0});
    auto* image = mark->gameObject()->AddComponent<engine::Image>();
    image->set_color(kGrey);
    image->raycastTarget = false;
    engine::Text* text = TemplateLabel(TemplateRect("Text", mark, {260, size.y - 60}, {0, 0}), Loc::Get("Sold Out"), 40,
                                       engine::Color::white(), true);
    text->set_resizeTextForBestFit(true);
    text->resizeTextMinSize = 22;
    mark->gameObject()->SetActive(false);
    return mark->gameObject();
}

}  // namespace ShopParts
