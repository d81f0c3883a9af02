/*
 * Plays the opened chest as an animator with four states, an appearance and a waiting loop for
 * each orientation, all built in code. PlayAppearAnim starts an appearance, and an event at the
 * end of its clip calls OnShowRewardOver by name. That call, or an earlier turn of the device,
 * goes through EndAppearance, which runs the owner's callback and leaves the chest to its waiting
 * state. The clips address the children by name, so the names in BuildTemplate and in the clip
 * curves have to stay the same.
 */
#include "rewards/starchest/StarChestComponent.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/PopupTemplate.h"

// The string must equal the event name in AppearClip; without the match the appearance would end
// only at a turn of the device.
void StarChestComponent::Awake() {
    RegisterMethod("OnShowRewardOver", [this](const std::string&) { OnShowRewardOver(); });
}

void StarChestComponent::Play(const std::string& state) {
    if (engine::Animator* animator = m_animator.get()) animator->Play(state);
}

// The orientation is kept because OnShowRewardOver later picks the waiting state from it.
void StarChestComponent::PlayAppearAnim(bool isPortrait) {
    m_isPortrait = isPortrait;
    Play(isPortrait ? m_portraitApearAnimName : m_lanscapeApearAnimName);
}

void StarChestComponent::EndAppearance() {
    m_appearOver = true;
    // Taken first: the callback may run a flow that plays this chest again.
    std::function<void()> callback = std::move(showRewardOverCallBack);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly to keep the
    // callback from running twice.
    showRewardOverCallBack = nullptr;
    if (callback) callback();
}

// Does nothing if a turn of the device has already ended the appearance; the waiting state is
// playing by then.
void StarChestComponent::OnShowRewardOver() {
    if (m_appearOver) return;
    EndAppearance();
    Play(m_isPortrait ? m_portraiWaittingAnimName : m_lanscapeWaittingAnimName);
}

// A turn during the appearance cuts it short: the callback runs now instead of at the clip's end.
// The waiting clip of the new orientation sets every slot to its final place and full scale, so
// none stays half out.
void StarChestComponent::OnOrientationChanged(bool isPortrait) {
    m_isPortrait = isPortrait;
    if (!m_appearOver) EndAppearance();
    Play(isPortrait ? m_portraiWaittingAnimName : m_lanscapeWaittingAnimName);
}

// Fills the slots by index. Entries beyond the third are ignored, and a slot without an entry
// keeps the template's coin picture and empty name.
void StarChestComponent::ShowUI() {
    for (size_t i = 0; i < rewardInfos.size() && i < kSlots; ++i) {
        const RewardInfo& info = rewardInfos[i];
        if (engine::Text* text = m_textRewardName[i].get()) {
            // A title that starts with "+" is a coin amount, as StarChestDialog writes it. Its
            // best-fit limit drops from the template's 60 to 54; the min keeps a limit that is
            // already lower.
            if (info.title.rfind('+', 0) == 0) text->resizeTextMaxSize = std::min(text->resizeTextMaxSize, kCoinTitleMaxSize);
            text->set_text(info.title);
        }
        // Coin rewards come without a sprite and keep the template's coin icon. A theme picture
        // replaces it and takes its own size instead of the 150 by 150 box.
        if (info.sprite)
            if (engine::Image* icon = m_imageRewardIcon[i].get()) {
                icon->set_sprite(info.sprite);
                icon->SetNativeSize();
            }
    }
}

namespace {

// Slot places: a row under the chest in portrait, a column beside it in landscape.
constexpr engine::Vector2 kPortraitSlots[StarChestComponent::kSlots] = {{-290, -330}, {0, -330}, {290, -330}};
constexpr engine::Vector2 kLandscapeSlots[StarChestComponent::kSlots] = {{430, 230}, {430, 0}, {430, -230}};

// Gives "Reward0" to "Reward2". Both the clips and BuildTemplate use it, which keeps the curve
// paths and the child names equal.
std::string SlotPath(int i) { return "Reward" + std::to_string(i); }

// The chest pops open and its slots come out one after another; the clip ends with the event. It is
// longer than the flight from the win dialog, so the event comes after the chest has landed.
engine::ClipPtr AppearClip(const std::string& name, const engine::Vector2 (&slots)[StarChestComponent::kSlots]) {
    using engine::ClipProperty;
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->Curve("Chest", ClipProperty::ScaleX, {{0, 0.6f}, {0.25f, 1.15f}, {0.4f, 1}});
    clip->Curve("Chest", ClipProperty::ScaleY, {{0, 0.6f}, {0.25f, 1.15f}, {0.4f, 1}});
    for (int i = 0; i < StarChestComponent::kSlots; ++i) {
        // The slots start 0.2 s apart and each takes 0.3 s: slot 0 runs from 0.4 to 0.7 s, slot 1
        // from 0.6 to 0.9 s, slot 2 from 0.8 to 1.1 s.
        const float start = 0.4f + 0.2f * static_cast<float>(i), end = start + 0.3f;
        const std::string path = SlotPath(i);
        // Each slot slides out from the chest's centre; in portrait, slot 0 goes from x 0 to -290
        // while y goes from 0 to -330.
        clip->Curve(path, ClipProperty::AnchoredX, {{start, 0}, {end, slots[i].x}});
        clip->Curve(path, ClipProperty::AnchoredY, {{start, 0}, {end, slots[i].y}});
        // The extra key at 0 holds the scale at zero until the slot's own start, so the later
        // slots stay hidden while the earlier ones come out.
        clip->Curve(path, ClipProperty::ScaleX, {{0, 0}, {start, 0}, {end, 1}});
        clip->Curve(path, ClipProperty::ScaleY, {{0, 0}, {start, 0}, {end, 1}});
    }
    // 0.1 s after the last slot has arrived. If slots are added or the steps get longer, this time
    // and the length below must grow with them.
    clip->Event(1.2f, "OnShowRewardOver");
    clip->set_length(1.2f);
    return clip;
}

// Gives the slots one key each, at the same end values as AppearClip, so the change from appearing
// to waiting shows no jump.
engine::ClipPtr WaitingClip(const std::string& name, const engine::Vector2 (&slots)[StarChestComponent::kSlots]) {
    using engine::ClipProperty;
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->loop = true;
    // One full turn in the 6 s of the clip. As -360 degrees looks the same as 0, the loop restarts
    // without a visible step.
    clip->Curve("Glow", ClipProperty::EulerZ, {{0, 0}, {6, -360}});
    clip->Curve("Chest", ClipProperty::ScaleX, {{0, 1}, {1, 1.03f}, {2, 1}});
    clip->Curve("Chest", ClipProperty::ScaleY, {{0, 1}, {1, 1.03f}, {2, 1}});
    for (int i = 0; i < StarChestComponent::kSlots; ++i) {
        const std::string path = SlotPath(i);
        clip->Curve(path, ClipProperty::AnchoredX, {{0, slots[i].x}}, true);
        clip->Curve(path, ClipProperty::AnchoredY, {{0, slots[i].y}}, true);
        clip->Curve(path, ClipProperty::ScaleX, {{0, 1}}, true);
        clip->Curve(path, ClipProperty::ScaleY, {{0, 1}}, true);
    }
    clip->set_length(6);
    return clip;
}

}  // namespace

// The chest is built inactive; StarChestDialog parents and places it first and then activates it.
// Slot i goes into entry i of all three arrays, the order that ShowUI and the claiming dialog
// count on.
engine::GameObject* StarChestComponent::BuildTemplate() {
    using namespace PopupColors;
    engine::GameObject* go = engine::GameObject::Create("StarChest");
    go->SetActive(false);
    auto* root = go->AddComponent<engine::RectTransform>();
    root->set_sizeDelta({520, 520});
    auto* chest = go->AddComponent<StarChestComponent>();

    engine::RectTransform* glow = TemplateRect("Glow", root, {640, 640}, {0, 0});
    auto* glowImage = glow->gameObject()->AddComponent<engine::Image>();
    glowImage->set_sprite(engine::Sprite::Load("art/ui/result_chest_glow.png"));
    glowImage->raycastTarget = false;
    engine::RectTransform* body = TemplateRect("Chest", root, {440, 440}, {0, 0});
    auto* bodyImage = body->gameObject()->AddComponent<engine::Image>();
    bodyImage->set_sprite(engine::Sprite::Load("art/ui/star_chest_open.png"));
    bodyImage->raycastTarget = false;

    for (int i = 0; i < kSlots; ++i) {
        engine::RectTransform* slot = TemplateRect(SlotPath(i), root, {250, 250}, {0, 0});
        auto* plate = slot->gameObject()->AddComponent<engine::Image>();
        plate->set_sprite(engine::Sprite::Load("art/ui/panel.png"));
        plate->set_type(engine::Image::Type::Sliced);
        plate->raycastTarget = false;
        // Hidden until the appear clip scales it up.
        slot->set_localScale({0, 0, 1});
        auto* icon = TemplateRect("ImageRewardIcon", slot, {150, 150}, {0, 30})->gameObject()->AddComponent<engine::Image>();
        icon->set_sprite(engine::Sprite::Load("art/ui/icon_coin.png"));
        icon->raycastTarget = false;
        engine::RectTransform* name = TemplateFill("TextRewardName", slot);
        // The name takes the lower 40 percent of the plate, less 8 units on each side: 234 by 100
        // on a plate of 250 by 250.
        name->SetAnchors({0, 0}, {1, 0.4f});
        name->set_sizeDelta({-16, 0});
        auto* text = TemplateLabel(name, "", 44, kInk, true);
        text->set_resizeTextForBestFit(true);
        text->resizeTextMaxSize = 60;
        chest->goRewards[static_cast<size_t>(i)] = slot->gameObject();
        chest->m_imageRewardIcon[static_cast<size_t>(i)] = icon;
        chest->m_textRewardName[static_cast<size_t>(i)] = text;
    }

    // These strings are state names and clip names at once, and Play looks the states up by them,
    // so they are set before the controller is built.
    chest->m_portraitApearAnimName = "StarChestAppearPortrait";
    chest->m_lanscapeApearAnimName = "StarChestAppearLandscape";
    chest->m_portraiWaittingAnimName = "StarChestWaitingPortrait";
    chest->m_lanscapeWaittingAnimName = "StarChestWaitingLandscape";
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(chest->m_portraitApearAnimName, AppearClip(chest->m_portraitApearAnimName, kPortraitSlots));
    controller->AddState(chest->m_lanscapeApearAnimName, AppearClip(chest->m_lanscapeApearAnimName, kLandscapeSlots));
    controller->AddState(chest->m_portraiWaittingAnimName, WaitingClip(chest->m_portraiWaittingAnimName, kPortraitSlots));
    controller->AddState(chest->m_lanscapeWaittingAnimName, WaitingClip(chest->m_lanscapeWaittingAnimName, kLandscapeSlots));
    // Only the starting state; PlayAppearAnim then plays the one for the actual orientation.
    controller->defaultState = chest->m_portraitApearAnimName;
    auto* animator = go->AddComponent<engine::Animator>();
    // Real time, as Claim's delay: a chest may open while the game's time stands still.
    animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    animator->set_runtimeAnimatorController(controller);
    chest->m_animator = animator;
    return go;
}
