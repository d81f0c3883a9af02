#include "cardgame/TableTheme.h"

#include "cardgame/DataMgr.h"
#include "cardgame/PictureTemplate.h"
#include "cardgame/ResMgr.h"
#include "engine/render/Sprite.h"
#include "engine/storage/TextAsset.h"
#include "foundation/adapt/AdaptMgr.h"

namespace CardGame {

namespace {
// A bundle asset of a table theme is a text naming a generated picture (the pictures are drawn at
// build time, the bundles packed from assets/, so the bundle refers to the picture by path).
SpritePtr BundleSprite(const std::string& bundle, const std::string& asset)
{
    auto text = ResMgr::S().LoadAsset<engine::TextAsset>(bundle, asset);
    if (!text) return nullptr;
    std::string path = text->text();
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r' || path.back() == ' ')) path.pop_back();
    return path.empty() ? nullptr : engine::Sprite::Load(path);
}

bool IsPortrait()
{
    AdaptMgr* adapt = AdaptMgr::S();
    return adapt ? adapt->isPortrait() : true;
}
}  // namespace

UITemplate TableTheme::TableBg::bgResource() const
{
    const bool portrait = IsPortrait();
    if (abName.empty()) {
        const DefaultResources& d = DataMgr::S().defaultResources;
        return portrait ? d.background_portrait : d.background_lanscape;
    }
    const char* asset = portrait ? "Portrait" : "Lanscape";
    return PictureTemplate(BundleSprite(abName, asset), asset);
}

SpritePtr TableTheme::TableBg::areaBgResource() const
{
    return abName.empty() ? DataMgr::S().defaultResources.areaBg : BundleSprite(abName, "area_bg");
}

SpritePtr TableTheme::TableBg::areaIconFoundationResource() const
{
    return abName.empty() ? DataMgr::S().defaultResources.areaFoundation : BundleSprite(abName, "area_foundation");
}

SpritePtr TableTheme::TableBg::areaIconHandResource() const
{
    return abName.empty() ? DataMgr::S().defaultResources.areaHand : BundleSprite(abName, "area_hand");
}

}  // namespace CardGame
