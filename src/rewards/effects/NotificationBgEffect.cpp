/*
 * Shows a box that pops up, pauses and then travels a curve to its destination while shrinking to
 * nothing. Both Show forms open a fresh effect, store the end points and callback, choose which
 * background is visible and only then call StartAnimation, which reads those fields. Icon, text,
 * panels and any adopted object are children of one box, so a single set of tweens moves and
 * scales them together. The sequence's last step calls Finish, which runs the callback and
 * destroys the effect.
 */
#include "rewards/effects/NotificationBgEffect.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/effects/BezierPath.h"

NotificationBgEffect* NotificationBgEffect::Open() {
    NotificationBgEffect* effect = nullptr;
    // The result is captured by reference and returned right after, so the lambda has to run
    // before OpenEffect returns.
    UIMgr::S().OpenEffect(UIEffectName::NotificationBgEffect, [&](engine::GameObject* go) {
        effect = go ? go->GetComponent<NotificationBgEffect>() : nullptr;
    });
    return effect;
}

NotificationBgEffect* NotificationBgEffect::Show(const std::string& str, std::shared_ptr<engine::Sprite> sprite,
                                                 engine::Vector3 startPos, engine::Vector3 endPos,
                                                 std::function<void()> callBack, engine::Color color) {
    NotificationBgEffect* effect = Open();
    if (!effect) return nullptr;
    effect->m_num = str;
    effect->m_sprite = std::move(sprite);
    effect->m_color = color;
    effect->m_startPos = startPos;
    effect->m_endPos = endPos;
    effect->m_callBack = std::move(callBack);
    if (engine::GameObject* bg = effect->m_goBgk.get()) bg->SetActive(true);
    if (engine::RectTransform* rt = effect->m_rtBg.get()) rt->gameObject()->SetActive(false);
    if (engine::Image* icon = effect->m_imageTarget.get()) {
        icon->set_sprite(effect->m_sprite);
        const engine::Color c = effect->m_color;
        // All four channels must be 0 for the colour to be ignored, so opaque black {0, 0, 0, 1}
        // is still applied.
        if (c.r != 0 || c.g != 0 || c.b != 0 || c.a != 0) icon->set_color(c);
    }
    if (engine::Text* text = effect->m_textNum.get()) {
        text->set_text(str);
        text->set_fontSize(kTextSize);
    }
    effect->StartAnimation();
    return effect;
}

NotificationBgEffect* NotificationBgEffect::Show(engine::Transform* tr, bool isShowBg, engine::Vector3 startPos,
                                                 engine::Vector3 endPos, std::function<void()> callBack) {
    // When no effect opens, the given object stays with its parent and callBack is not run.
    NotificationBgEffect* effect = Open();
    if (!effect) return nullptr;
    effect->m_startPos = startPos;
    effect->m_endPos = endPos;
    effect->m_callBack = std::move(callBack);
    if (engine::GameObject* bg = effect->m_goBgk.get()) bg->SetActive(false);
    if (engine::RectTransform* rt = effect->m_rtBg.get()) {
        rt->gameObject()->SetActive(isShowBg);
        // Sized from the object's rect before the reparenting below, which could change the rect
        // of an object that stretches with its parent. A plain Transform leaves the panel at its
        // template size.
        if (auto* given = dynamic_cast<engine::RectTransform*>(tr)) rt->set_sizeDelta(given->rect().size());
    }
    if (tr && effect->m_trBgk) {
        // Passing false drops the old world placement; the resets then centre the object in the
        // box at its natural scale, and the last sibling place puts it after both backgrounds.
        tr->SetParent(effect->m_trBgk.get(), false);
        tr->set_localPosition(engine::Vector3::zero());
        tr->set_localScale({1, 1, 1});
        tr->SetAsLastSibling();
    }
    effect->StartAnimation();
    return effect;
}

void NotificationBgEffect::StartAnimation() {
    engine::Transform* box = m_trBgk.get();
    if (!box) return;
    if (m_seq) m_seq->Kill();
    box->set_localScale({0, 0, 0});
    const bool atOrigin = m_startPos.x == 0 && m_startPos.y == 0 && m_startPos.z == 0;
    // A start at the world origin counts as "no place given" and becomes a point m_offsetY above
    // the effect's centre. Other points are converted to the effect's local space, which the box
    // uses as its direct child.
    box->set_localPosition(atOrigin ? engine::Vector3{0, m_offsetY, 0} : transform()->InverseTransformPoint(m_startPos));
    const engine::Vector3 e = transform()->InverseTransformPoint(m_endPos);
    const float canvasW = Utils::GetCanvasSize().x;
    // The inner control points bend the curve to the left and depend on the end's height, not on
    // the start. With a canvas 1000 wide and an end at (400, 500) they are (-100, 150) and (-200,
    // 400).
    m_pathPos = BezierPath::Points(box->localPosition(), {-0.1f * canvasW, 0.3f * e.y, 0}, {-0.2f * canvasW, 0.8f * e.y, 0}, e);
    m_seq = engine::Tweens::NewSequence();
    m_seq->SetTarget(this);
    // Timeline: grow until 0.3 s, wait until 0.6 s, fly until 1.1 s. The joined shrink starts 0.3
    // s into the flight, at 0.9 s, and ends at 1.4 s, so the box reaches its goal while still
    // visible and vanishes there.
    m_seq->Append(engine::Tweens::Scale(box, 1, 0.3f));
    m_seq->AppendInterval(0.3f);
    m_seq->Append(engine::Tweens::LocalPath(box, m_pathPos, 0.5f)->SetEase(engine::Ease::OutCirc));
    m_seq->Join(engine::Tweens::Scale(box, 0, 0.5f)->SetDelay(0.3f));
    const engine::Ref<NotificationBgEffect> self(this);
    m_seq->AppendCallback([self] {
        if (NotificationBgEffect* e = self.get()) e->Finish();
    });
}

void NotificationBgEffect::Finish() {
    if (m_seq) m_seq->Kill();
    m_seq.reset();
    // Moved out before the call, so that a second Finish could not run it again, and called before
    // the destroy so the effect still exists while the caller reacts.
    std::function<void()> callBack = std::move(m_callBack);
    m_callBack = nullptr;
    if (callBack) callBack();
    engine::Destroy(gameObject());
}

// An effect destroyed early stops its sequence here and does not run callBack.
void NotificationBgEffect::OnDestroy() {
    if (m_seq) m_seq->Kill();
    m_seq.reset();
    engine::Tweens::KillTarget(this);
}

engine::GameObject* NotificationBgEffect::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("NotificationBgEffect");
    // Lower than the 900 of TokensFlyEffect, so flying tokens sort above a notification.
    root->GetComponent<engine::Canvas>()->sortingOrder = 890;
    engine::GameObject* go = root->gameObject();
    auto* effect = go->AddComponent<NotificationBgEffect>();
    // The box has no size of its own; it serves as the shared pivot that StartAnimation scales and
    // moves.
    engine::RectTransform* box = TemplateRect("Bgk", root, {0, 0}, {0, 0});
    effect->m_trBgk = box;
    engine::RectTransform* behind = TemplateRect("BgObject", box, {200, 200}, {0, 0});
    auto* behindImage = behind->gameObject()->AddComponent<engine::Image>();
    behindImage->set_sprite(engine::Sprite::Load("art/ui/panel.png"));
    behindImage->set_type(engine::Image::Type::Sliced);
    behindImage->raycastTarget = false;
    effect->m_rtBg = behind;
    engine::RectTransform* bg = TemplateRect("BgIcon", box, {260, 260}, {0, 0});
    auto* bgImage = bg->gameObject()->AddComponent<engine::Image>();
    bgImage->set_sprite(engine::Sprite::Load("art/ui/panel.png"));
    bgImage->set_type(engine::Image::Type::Sliced);
    bgImage->raycastTarget = false;
    effect->m_goBgk = bg->gameObject();
    auto* icon = TemplateRect("ImageTarget", bg, {160, 160}, {0, 20})->gameObject()->AddComponent<engine::Image>();
    icon->raycastTarget = false;
    effect->m_imageTarget = icon;
    effect->m_textNum = TemplateLabel(TemplateRect("TextNum", bg, {240, 90}, {0, -90}), "", kTextSize, kInk, true);
    return go;
}
