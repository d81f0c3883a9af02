/*
 * Runs a single card's motion and input. SetData fills it and fixes its index, Filp squeezes it
 * and swaps its sides at the narrow point, Drift keeps it swaying, and Flash lights the glow
 * behind it. These move the inner content rect, which leaves the card's own rect free for its
 * owner to move at the same time. The endless drift and glow tweens carry ids built from the
 * index, and OnDestroy uses those ids to stop them.
 */
#include "rewards/flipcard/UIAdRewardCard.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"

namespace {
// The corners of a square 8 units wide. The last point repeats the first, so the step from 4 to 0
// is a one-second rest and a full round takes 5 s.
constexpr engine::Vector2 kDriftPoints[5] = {{4, 4}, {4, -4}, {-4, -4}, {-4, 4}, {4, 4}};

// Loops the content through the drift points, one a second, from point k on.
void DriftOn(engine::Ref<engine::RectTransform> content, int k, const std::string& id) {
    // Looked up afresh at each step, so the chain ends by itself once the content is gone.
    engine::RectTransform* rt = content.get();
    if (!rt) return;
    const int next = (k + 1) % 5;
    // Every step reuses the same id, so one Kill by that id reaches whichever step is running.
    engine::Tweens::AnchorPos(rt, kDriftPoints[next], 1)
        ->SetEase(engine::Ease::Linear)
        ->SetId(id)
        ->SetTarget(rt)
        ->OnComplete([content, next, id] { DriftOn(content, next, id); });
}
}  // namespace

UIAdRewardCard::UIAdRewardCard() {
    // Filp calls this by name through Invoke to get a delayed sound, so the two strings must
    // match.
    RegisterMethod("PlayFlipSound", [this](const std::string&) { PlayFlipSound(); });
}

void UIAdRewardCard::Start() {
    if (engine::Button* b = m_buttonMain.get()) b->onClick.Add(this, &UIAdRewardCard::OnClickMainButton);
}

void UIAdRewardCard::OnDestroy() {
    if (engine::Button* b = m_buttonMain.get()) b->onClick.Remove(this, &UIAdRewardCard::OnClickMainButton);
    engine::Tweens::Kill(DriftId());
    engine::Tweens::Kill(GlowId());
}

void UIAdRewardCard::SetData(int index, bool isOpen, int coins, std::shared_ptr<engine::Sprite> rewardIcon, ClickCallback clickCallback) {
    // Set the index before any drift or glow begins: changing it later would change the ids, and
    // the running loops could no longer be found.
    m_index = index;
    m_isOpen = isOpen;
    m_coins = coins;
    if (engine::Image* icon = m_imageRewardIcon.get()) {
        icon->set_sprite(std::move(rewardIcon));
        icon->SetNativeSize();
    }
    ShowSide();
    if (engine::Text* t = m_textRewardValue.get()) t->set_text(std::to_string(coins));
    m_clickCallback = std::move(clickCallback);
}

void UIAdRewardCard::ShowSide() {
    // Back and front are switched as opposites of m_isOpen, so one side shows at a time.
    if (engine::RectTransform* back = m_rtCardBack.get()) back->gameObject()->SetActive(!m_isOpen);
    if (engine::RectTransform* front = m_rtCardFront.get()) front->gameObject()->SetActive(m_isOpen);
}

void UIAdRewardCard::Filp(float flipPosition, float delay) {
    engine::RectTransform* content = m_rtContent.get();
    if (!content) return;
    // The pivot moves to the flip line without the card jumping.
    const float was = content->pivot().y;
    content->set_pivot({content->pivot().x, flipPosition});
    const engine::Vector2 at = content->anchoredPosition();
    // Raising the pivot alone would lower the card by the same share of its height. On a card 360
    // tall, going from 0.5 to 0.9 adds 0.4 * 360 = 144 to y. The height is unscaled, so this
    // counts on the content standing at scale 1.
    content->set_anchoredPosition({at.x, at.y + (flipPosition - was) * content->sizeDelta().y});
    engine::Ref<UIAdRewardCard> self(this);
    // After the delay the card narrows for 0.25 s, changes side at a fifth of its height, and
    // widens for another 0.25 s. m_isOpen therefore keeps its old value until the midpoint, not
    // just until the call returns.
    engine::Tweens::ScaleY(content, 0.2f, 0.25f)
        ->SetEase(engine::Ease::InSine)
        ->SetDelay(delay)
        ->OnStart([self] {
            if (UIAdRewardCard* c = self.get()) c->Invoke("PlayFlipSound", 0.1f);
        })
        ->OnComplete([self, content] {
            UIAdRewardCard* c = self.get();
            if (!c) return;
            c->m_isOpen = !c->m_isOpen;
            c->ShowSide();
            engine::Tweens::ScaleY(content, 1, 0.25f)->SetEase(engine::Ease::OutSine);
        });
}

void UIAdRewardCard::Drift() {
    engine::RectTransform* content = m_rtContent.get();
    if (!content) return;
    // Undoes the pivot and offset a flip may have left. For a pivot of 0.9 with y at 144, going
    // back to 0.5 and 0 leaves the card where it was on screen.
    content->set_pivot({0.5f, 0.5f});
    content->set_anchoredPosition({0, 0});
    // The double remainder keeps negative indexes in range: -1 becomes 4, and 7 becomes 2. Cards
    // with different indexes mostly head for different corners, so they do not sway in step.
    const int k = ((m_index % 5) + 5) % 5;
    const std::string id = DriftId();
    engine::Ref<engine::RectTransform> ref(content);
    // This first leg from the centre to a corner takes about 0.92 s; DriftOn takes over from
    // there.
    engine::Tweens::AnchorPos(content, kDriftPoints[k], std::sqrt(2.0f) * 1.3f * 0.5f)
        ->SetEase(engine::Ease::InSine)
        ->SetId(id)
        ->SetTarget(content)
        ->OnComplete([ref, k, id] { DriftOn(ref, k, id); });
}

void UIAdRewardCard::ActiveClick(bool active) {
    if (engine::Button* b = m_buttonMain.get()) b->set_interactable(active);
}

void UIAdRewardCard::Flash() {
    engine::Image* light = m_imageLight.get();
    if (!light) return;
    const std::string id = GlowId();
    engine::Ref<engine::Image> ref(light);
    light->set_color({1, 1, 1, 0});
    // A flip without delay lasts 0.5 s, so at 0.51 s the glow starts just after a card flipped in
    // the same moment has opened. The object is switched on only then.
    engine::Tweens::Fade(light, 1, 1)
        ->SetDelay(0.51f)
        ->SetId(id)
        ->SetTarget(light)
        ->OnStart([ref] {
            if (engine::Image* l = ref.get()) l->gameObject()->SetActive(true);
        })
        ->OnComplete([ref, id] {
            if (engine::Image* l = ref.get())
                engine::Tweens::Fade(l, 0.5f, 1)->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Yoyo)->SetId(id)->SetTarget(l);
        });
}

void UIAdRewardCard::PlayFlipSound() { SFXMgr::S().Effect(EffectSound::FlipADCard); }

void UIAdRewardCard::OnClickMainButton() {
    // The drift must stop before the callback, which may flip the card; both write the content's
    // anchored position.
    engine::Tweens::Kill(DriftId());
    if (m_clickCallback) m_clickCallback(this);
}

engine::GameObject* UIAdRewardCard::BuildTemplate(int slot) {
    engine::GameObject* go = engine::GameObject::Create("Card" + std::to_string(slot));
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->set_sizeDelta({260, 360});
    auto* card = go->AddComponent<UIAdRewardCard>();
    // Created before the content, so the glow is drawn behind the card.
    engine::RectTransform* light = TemplateRect("Light", rt, {440, 440}, {0, 0});
    auto* glow = light->gameObject()->AddComponent<engine::Image>();
    glow->set_sprite(engine::Sprite::Load("art/luckyspin/light.png"));
    glow->raycastTarget = false;
    light->gameObject()->SetActive(false);
    card->m_imageLight = glow;
    engine::RectTransform* content = TemplateRect("Content", rt, {260, 360}, {0, 0});
    card->m_rtContent = content;
    engine::Button* button = TemplateButton(content, {1, 1, 1, 0});
    // The card ignores taps until ActiveClick(true). The pictures on it are not raycast targets,
    // which leaves the taps to this button.
    button->set_interactable(false);
    card->m_buttonMain = button;
    engine::RectTransform* back = TemplateFill("Back", content);
    auto* backImage = back->gameObject()->AddComponent<engine::Image>();
    backImage->set_sprite(engine::Sprite::Load("art/flipcard/back.png"));
    backImage->raycastTarget = false;
    card->m_rtCardBack = back;
    engine::RectTransform* front = TemplateFill("Front", content);
    auto* frontImage = front->gameObject()->AddComponent<engine::Image>();
    frontImage->set_sprite(engine::Sprite::Load("art/flipcard/front.png"));
    frontImage->raycastTarget = false;
    card->m_rtCardFront = front;
    engine::RectTransform* icon = TemplateRect("RewardIcon", front, {160, 160}, {0, 40});
    auto* iconImage = icon->gameObject()->AddComponent<engine::Image>();
    iconImage->raycastTarget = false;
    card->m_imageRewardIcon = iconImage;
    card->m_textRewardValue = TemplateLabel(TemplateRect("RewardValue", front, {240, 80}, {0, -110}), "", 56, PopupColors::kInk, true);
    // Matches the default m_isOpen of false. Icon and value are children of the front and so are
    // hidden with it.
    front->gameObject()->SetActive(false);
    return go;
}
