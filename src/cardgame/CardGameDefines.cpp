#include "cardgame/CardGameDefines.h"

#include <nlohmann/json.hpp>

#include "cardgame/DataFormatError.h"
#include "cardgame/ResMgr.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/storage/TextAsset.h"
#include "engine/ui/RectTransform.h"

namespace CardGame {

namespace {

const char* const kValues[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const char* const kSuits[4] = {"spade", "heart", "club", "diamond"};

engine::Color ParseColor(const std::string& hex, engine::Color fallback)
{
    if (hex.size() != 7 || hex[0] != '#') return fallback;
    auto byte = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.f; };
    return {byte(1), byte(3), byte(5), 1};
}

SpritePtr Picture(const nlohmann::json& j, const char* key)
{
    if (!j.contains(key) || !j[key].is_string()) return nullptr;
    return engine::Sprite::Load(j[key].get<std::string>());
}

// A face theme from the art generator's folder of that theme.
CardFaceTheme FaceTheme(const nlohmann::json& j)
{
    CardFaceTheme t;
    t.id = j.at("id").get<std::string>();
    const std::string dir = j.at("folder").get<std::string>() + "/";
    auto load = [&](const std::string& name) { return engine::Sprite::Load(dir + name + ".png"); };
    t.cardFace.resource = load("bg");
    for (int v = 0; v < 13; ++v) {
        // White numbers: the view tints them with the suit colour.
        t.cardNum.resources.push_back(load(std::string("num_") + kValues[v]));
        t.cardNumLarge.resources.push_back(load(std::string("num_large_") + kValues[v]));
    }
    for (int s = 0; s < 4; ++s) {
        t.cardSuit.mainSuitResources.push_back(load(std::string("suit_main_") + kSuits[s]));
        t.cardSuit.subSuitResources.push_back(load(std::string("suit_sub_") + kSuits[s]));
        t.cardSuitLarge.subSuitResources.push_back(load(std::string("suit_sub_large_") + kSuits[s]));
    }
    if (j.value("heads", true))
        for (int c = 10; c < 13; ++c) {
            t.cardSuit.headBlackResources.push_back(load(std::string("head_black_") + kValues[c]));
            t.cardSuit.headRedResources.push_back(load(std::string("head_red_") + kValues[c]));
        }
    t.cardColor.redColor = ParseColor(j.value("redColor", ""), t.cardColor.redColor);
    t.cardColor.blackColor = ParseColor(j.value("blackColor", ""), t.cardColor.blackColor);
    t.thumbnail = load("thumbnail");
    return t;
}

// Table effects by template name: a gentle drift of sparks up over the table, or flakes falling
// slowly from its top edge.
UITemplate EffectTemplate(const std::string& name)
{
    if (name == "TableEffectSnow")
        return [] {
            auto* go = engine::GameObject::Create("TableEffectSnow");
            go->SetActive(false);
            auto* rt = go->AddComponent<engine::RectTransform>();
            rt->SetAnchors({0, 1}, {1, 1});
            rt->set_sizeDelta({0, 10});
            auto* ps = go->AddComponent<engine::ParticleSystem>();
            ps->sprite = engine::Sprite::Load("art/ui/spark.png");
            ps->shape = engine::ParticleSystem::Shape::Box;
            ps->boxSize = {1080, 10};
            ps->startSpeed = {5, 15};
            ps->gravity = {0, -18};
            ps->startLifetime = {9, 14};
            ps->startSize = {10, 22};
            ps->angularVelocity = {-40, 40};
            ps->emissionRateOverTime = 3;
            ps->startColor = {0.92f, 0.96f, 1, 0.75f};
            ps->raycastTarget = false;
            return go;
        };
    if (name != "TableEffectSparkle") return {};
    return [] {
        auto* go = engine::GameObject::Create("TableEffectSparkle");
        go->SetActive(false);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0}, {1, 0});
        rt->set_sizeDelta({0, 10});
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->sprite = engine::Sprite::Load("art/ui/spark.png");
        ps->shape = engine::ParticleSystem::Shape::Box;
        ps->boxSize = {1080, 10};
        ps->startSpeed = {40, 90};
        ps->startLifetime = {4, 7};
        ps->startSize = {12, 28};
        ps->emissionRateOverTime = 4;
        ps->startColor = {1, 1, 0.85f, 0.7f};
        ps->raycastTarget = false;
        return go;
    };
}

// Win clips by name, played by the animator on the table canvas's own object. At the win every card
// view hangs under the flight pile's container ("AnimationPile/Cards"), stacked on the collection, and
// is named "C_" + its id. Every curve starts and ends at the rest pose (no offset, scale one, no turn),
// so nothing jumps when the show starts or when the cards fly home after it.
std::shared_ptr<engine::AnimationClip> WinClip(const std::string& name)
{
    using engine::ClipProperty;
    if (name == "SolitaireSway") {
        // The deck is drawn in towards the middle of the table and whirls once round it while each
        // collected stack opens into a fan of cards, then it goes back. Scaling and turning about the
        // container's centre (the screen's) keeps every card on screen whichever corner or side the
        // collection stands in; each card grows as the deck shrinks, so the cards stay easy to see.
        // A whole turn ends where it began.
        const std::string cards = "AnimationPile/Cards";
        auto clip = std::make_shared<engine::AnimationClip>(name);
        // At 0.4 a collection 1200 units from the centre (a 20:9 screen's corner) circles within 540.
        const std::vector<engine::Keyframe> gather{{0, 1}, {0.8f, 0.4f}, {2.8f, 0.4f}, {3.4f, 1}};
        const std::vector<engine::Keyframe> grow{{0, 1}, {0.8f, 1.6f}, {2.8f, 1.6f}, {3.4f, 1}};
        clip->Curve(cards, ClipProperty::ScaleX, gather);
        clip->Curve(cards, ClipProperty::ScaleY, gather);
        clip->Curve(cards, ClipProperty::EulerZ, {{0, 0}, {0.5f, 0}, {2.8f, 360}});
        for (int id = 0; id < 104; ++id) {
            // Spread over a whole turn, neighbours far apart, so each stack opens as a fan.
            const float angle = static_cast<float>((id * 37) % 104) * (360.0f / 104.0f) - 180.0f;
            const std::string card = cards + "/C_" + std::to_string(id);
            clip->Curve(card, ClipProperty::EulerZ, {{0, 0}, {0.9f, angle}, {2.6f, angle}, {3.4f, 0}});
            clip->Curve(card, ClipProperty::ScaleX, grow);
            clip->Curve(card, ClipProperty::ScaleY, grow);
        }
        return clip;
    }
    if (name == "SolitaireBounce") {
        // The deck hops three times, lower each time, and every card tips a little to and fro.
        const std::string cards = "AnimationPile/Cards";
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->Curve(cards, ClipProperty::AnchoredY,
                    {{0, 0}, {0.35f, 260}, {0.7f, 0}, {1.0f, 150}, {1.3f, 0}, {1.55f, 60}, {1.8f, 0}, {2.4f, 0}});
        const std::vector<engine::Keyframe> squash{{0, 1}, {0.7f, 1}, {0.8f, 1.15f}, {0.95f, 1}, {1.3f, 1}, {1.4f, 1.1f},
                                                   {1.55f, 1}, {2.4f, 1}};
        clip->Curve(cards, ClipProperty::ScaleX, squash);
        for (int id = 0; id < 104; ++id) {
            const float tip = static_cast<float>((id * 29) % 21) - 10.0f;
            const std::string card = cards + "/C_" + std::to_string(id);
            clip->Curve(card, ClipProperty::EulerZ, {{0, 0}, {0.6f, tip}, {1.2f, -tip}, {1.8f, tip * 0.5f}, {2.4f, 0}});
        }
        return clip;
    }
    return nullptr;
}

}  // namespace

CardGameDefines CardGameDefines::FromJson(const std::string& text)
{
    try {
        const auto j = nlohmann::json::parse(text);
        CardGameDefines d;
        for (const auto& f : j.at("cardFaces")) d.cardFaces.push_back(FaceTheme(f));
        for (const auto& b : j.at("cardBacks")) {
            CardBackTheme t;
            t.id = b.at("id").get<std::string>();
            t.resource = Picture(b, "resource");
            t.thumbnail = Picture(b, "thumbnail");
            d.cardBacks.push_back(std::move(t));
        }
        for (const auto& b : j.at("tableThemes")) {
            TableTheme t;
            t.id = b.at("id").get<std::string>();
            t.tableBg.abName = b.value("abName", "");
            t.thumbnail = Picture(b, "thumbnail");
            d.tableThemes.push_back(std::move(t));
        }
        for (const auto& b : j.at("effectThemes")) {
            EffectTheme t;
            t.id = b.at("id").get<std::string>();
            t.resource = EffectTemplate(b.value("resource", ""));
            t.thumbnail = Picture(b, "thumbnail");
            d.effectThemes.push_back(std::move(t));
        }
        for (const auto& b : j.at("winAnimationThemes")) {
            AnimationTheme t;
            t.id = b.at("id").get<std::string>();
            t.resource = WinClip(b.value("resource", ""));
            t.thumbnail = Picture(b, "thumbnail");
            d.winAnimationThemes.push_back(std::move(t));
        }
        return d;
    } catch (const nlohmann::json::exception& e) {
        throw DataFormatError(std::string("CardGameDefines: ") + e.what());
    }
}

CardGameDefines CardGameDefines::Load()
{
    auto text = ResMgr::S().LoadAsset<engine::TextAsset>("cardgame", "CardGameDefines");
    if (!text) {
        engine::Debug::LogError("CardGameDefines: the catalogue is missing");
        return {};
    }
    try {
        return FromJson(text->text());
    } catch (const DataFormatError& e) {
        engine::Debug::LogError(e.what());
        return {};
    }
}

}  // namespace CardGame
