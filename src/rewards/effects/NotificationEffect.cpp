/*
 * Plays a one-shot flourish of a picture and a number, in one of two directions. Show opens the
 * effect object, stores the inputs on it and calls StartEffect, which dresses the copy, works out
 * m_scale and picks InAnimation or OutAnimation. Both build one sequence in m_seq whose last step
 * calls Finish, and Finish hands control back through the stored callback. BuildTemplate has to
 * wire the image and the label, since StartEffect stops without them.
 */
#include "rewards/effects/NotificationEffect.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/effects/BezierPath.h"

NotificationEffect* NotificationEffect::Show(bool isIn, const std::string& num, engine::Image* targetImage, float scaleW,
                                             std::function<void()> callBack) {
    NotificationEffect* effect = nullptr;
    // The lambda fills the local by reference, so the check below relies on it having run by the
    // time OpenEffect returns. If no component arrives, callBack is dropped without being run.
    UIMgr::S().OpenEffect(UIEffectName::NotificationEffect, [&](engine::GameObject* go) {
        effect = go ? go->GetComponent<NotificationEffect>() : nullptr;
    });
    if (!effect) return nullptr;
    effect->m_isIn = isIn;
    effect->m_Num = num;
    effect->m_target = targetImage;
    effect->m_scaleW = scaleW;
    effect->m_callBack = std::move(callBack);
    effect->StartEffect();
    return effect;
}

float NotificationEffect::ScaleFor(float scaleW, float width) {
    // The negated test also turns away a NaN width, along with zero and negative ones. With a
    // width of 80, a scaleW of 200 gives floor(2.5) = 2, while 50 gives 0.
    if (!(width > 0)) return 0;
    const float scale = std::floor(scaleW / width);
    return std::isfinite(scale) && scale > 0 ? scale : 0;
}

void NotificationEffect::StartEffect() {
    engine::Image* copy = m_imageTarget.get();
    engine::Text* text = m_textNum.get();
    if (!copy || !text) return;
    if (engine::Image* target = m_target.get()) {
        copy->set_sprite(target->sprite());
        copy->set_color(target->color());
    }
    // Has to come after the sprite is set and before the width is read, because ScaleFor divides
    // by the width of the picture now shown.
    copy->SetNativeSize();
    m_scale = ScaleFor(m_scaleW, copy->rectTransform()->rect().width);
    text->set_text(m_Num);
    if (m_isIn) InAnimation();
    else OutAnimation();
}

void NotificationEffect::InAnimation() {
    if (m_seq) m_seq->Kill();
    engine::Image* copy = m_imageTarget.get();
    engine::Text* text = m_textNum.get();
    engine::Transform* ct = copy->transform();
    // Placed in world space, then read back as a local position to start the path. For p = (300,
    // -200) and an offset of 120 the points are (300, -200), (-30, -200), (-60, -160) and (0,
    // 120).
    if (engine::Image* target = m_target.get()) ct->set_position(target->transform()->position());
    engine::Vector3 textPos = text->transform()->localPosition();
    textPos.y += m_offsetY;
    text->transform()->set_localPosition(textPos);
    text->set_alpha(0);

    const engine::Vector3 p = ct->localPosition();
    m_pathPos = BezierPath::Points(p, {-0.1f * p.x, p.y, 0}, {-0.2f * p.x, 0.8f * p.y, 0}, {0, m_offsetY, 0});
    m_seq = engine::Tweens::NewSequence();
    m_seq->SetTarget(this);
    // Join runs beside the step appended before it. Flight and scaling take 0 to 0.4 s, the hold
    // lasts to 0.7, the number fades in by 1.0, and both fade out by 1.3, when Finish is called.
    m_seq->Append(engine::Tweens::LocalPath(ct, m_pathPos, 0.4f)->SetEase(engine::Ease::Linear));
    m_seq->Join(engine::Tweens::Scale(ct, m_scale, 0.4f)->SetEase(engine::Ease::Linear));
    m_seq->AppendInterval(0.3f);
    m_seq->Append(engine::Tweens::Fade(text, 1, 0.3f));
    m_seq->Append(engine::Tweens::Fade(copy, 0, 0.3f));
    m_seq->Join(engine::Tweens::Fade(text, 0, 0.3f));
    const engine::Ref<NotificationEffect> self(this);
    m_seq->AppendCallback([self] {
        if (NotificationEffect* e = self.get()) e->Finish();
    });
}

void NotificationEffect::OutAnimation() {
    if (m_seq) m_seq->Kill();
    engine::Image* copy = m_imageTarget.get();
    engine::Text* text = m_textNum.get();
    engine::Transform* ct = copy->transform();
    // Replaces the tint copied in StartEffect with clear white, so the copy can fade in; the
    // sprite stays.
    copy->set_color({1, 1, 1, 0});
    // The shift must precede the path below, which starts from the copy's raised position.
    for (engine::Transform* t : {ct, text->transform()}) {
        engine::Vector3 pos = t->localPosition();
        pos.y += m_offsetY;
        t->set_localPosition(pos);
    }
    text->set_alpha(0);
    // The target's world position is brought into this object's space, to which the path's end
    // belongs; without a target the copy flies to the origin.
    const engine::Vector3 v =
        m_target ? transform()->InverseTransformPoint(m_target->transform()->position()) : engine::Vector3::zero();
    const float canvasW = Utils::GetCanvasSize().x;
    m_pathPos = BezierPath::Points(ct->localPosition(), {-0.1f * canvasW, 0.3f * v.y, 0}, {-0.2f * canvasW, 0.8f * v.y, 0}, v);
    m_seq = engine::Tweens::NewSequence();
    m_seq->SetTarget(this);
    m_seq->Append(engine::Tweens::Scale(ct, m_scale, 0.3f));
    m_seq->Join(engine::Tweens::Fade(copy, 1, 0.3f));
    m_seq->AppendInterval(0.3f);
    m_seq->Append(engine::Tweens::Fade(text, 1, 0.3f));
    m_seq->Append(engine::Tweens::Fade(text, 0, 0.3f));
    m_seq->Append(engine::Tweens::LocalPath(ct, m_pathPos, 0.5f)->SetEase(engine::Ease::OutCirc));
    // The shrink waits 0.3 s into the flight, so the copy is still full size for the first part of
    // its way.
    m_seq->Join(engine::Tweens::Scale(ct, 0, 0.5f)->SetDelay(0.3f));
    const engine::Ref<NotificationEffect> self(this);
    m_seq->AppendCallback([self] {
        if (NotificationEffect* e = self.get()) e->Finish();
    });
}

void NotificationEffect::Finish() {
    if (m_seq) m_seq->Kill();
    m_seq.reset();
    // The faded copy stays where it ended; only the callback runs.
    std::function<void()> callBack = std::move(m_callBack);
    // A moved-from std::function has no specified content, so it is cleared by hand. Working from
    // the local lets the callback replace m_callBack or start another effect freely.
    m_callBack = nullptr;
    if (callBack) callBack();
}

void NotificationEffect::OnDestroy() {
    // Stops the sequence without calling Finish, so an effect destroyed midway does not run its
    // callback.
    if (m_seq) m_seq->Kill();
    m_seq.reset();
    engine::Tweens::KillTarget(this);
}

engine::GameObject* NotificationEffect::BuildTemplate() {
    engine::RectTransform* root = PopupTemplateRoot("NotificationEffect");
    root->GetComponent<engine::Canvas>()->sortingOrder = 880;
    engine::GameObject* go = root->gameObject();
    auto* effect = go->AddComponent<NotificationEffect>();
    engine::RectTransform* copy = TemplateRect("ImageTarget", root, {80, 80}, {0, 0});
    auto* image = copy->gameObject()->AddComponent<engine::Image>();
    image->raycastTarget = false;
    effect->m_imageTarget = image;
    effect->m_textNum = TemplateLabel(TemplateRect("TextNum", root, {240, 90}, {0, 0}), "", 64, {1, 0.35f, 0.3f, 1}, true);
    return go;
}
