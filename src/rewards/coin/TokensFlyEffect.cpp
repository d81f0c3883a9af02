/*
 * Flies up to a pool's worth of token images from one point to another and reports the landings
 * through two callbacks. Show fills the fields, then Start reads them, reveals the tokens and lays
 * out every tween up front with delays, so no later step schedules the next one. The first landing
 * hands over the time left until the last, and the last landing finishes and destroys the effect.
 * ForceClose, reached by timer or message, cuts this short; the flags m_arrived, m_finished and
 * m_closing keep the two paths from reporting twice.
 */
#include "rewards/coin/TokensFlyEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

namespace {

engine::Color Rgba(int r, int g, int b, int a) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

// A size of {0, 0} stands for "keep the current size"; the tolerance absorbs float rounding.
bool NearZero(engine::Vector2 v) { return std::abs(v.x) < 1e-5f && std::abs(v.y) < 1e-5f; }

engine::RectTransform* RectOf(engine::GameObject* go) { return go ? go->GetComponent<engine::RectTransform>() : nullptr; }

}  // namespace

TokensFlyEffect::TokensFlyEffect() {
    m_dicColor[TextType::COIN] = {Rgba(253, 255, 91, 255), Rgba(204, 91, 0, 255), Rgba(106, 60, 0, 255)};
    m_dicColor[TextType::TASK] = {Rgba(255, 216, 132, 255), Rgba(215, 85, 3, 255), Rgba(166, 15, 0, 255)};
    m_dicColor[TextType::EXP] = {Rgba(139, 251, 255, 255), Rgba(65, 104, 236, 255), Rgba(0, 50, 177, 255)};
    // Invoke finds its method by name, so this string must stay equal to the one used in Start.
    RegisterMethod("ForceClose", [this](const std::string&) { ForceClose(); });
}

// The lambda writes to a local and moves from the parameters by reference, so this relies on
// OpenEffect running it before returning. The fields must be filled before Start, which picks the
// colours, token count and timing from them once.
TokensFlyEffect* TokensFlyEffect::Show(TextType textType, int tokensNum, std::shared_ptr<engine::Sprite> tokenSprite,
                                       engine::Vector3 startPt, engine::Vector3 endPt,
                                       engine::Vector2 targetSizeOfRectTransform, FinishedCallback finishedCallback,
                                       TokenArrivedCallback tokenArrivedCallback,
                                       engine::Vector2 originalSizeOfRectTransform, EffectSound effectSound,
                                       bool bShowText) {
    TokensFlyEffect* effect = nullptr;
    UIMgr::S().OpenEffect(UIEffectName::TokensFlyEffect, [&](engine::GameObject* go) {
        effect = go ? go->GetComponent<TokensFlyEffect>() : nullptr;
        if (!effect) return;
        effect->textType = textType;
        effect->tokensNum = tokensNum;
        effect->tokenSprite = std::move(tokenSprite);
        effect->startPosition = startPt;
        effect->endPosition = endPt;
        effect->endRectTransformSize = targetSizeOfRectTransform;
        effect->finishedCallback = std::move(finishedCallback);
        effect->tokenArrivedCallback = std::move(tokenArrivedCallback);
        effect->startRectTransformSize = originalSizeOfRectTransform;
        effect->effectSound = effectSound;
        effect->bShowText = bShowText;
    });
    return effect;
}

void TokensFlyEffect::Start() {
    Tessel::EventSystem::S().Register(UICommonMessage::CloseTokensFlyEffect, this, &TokensFlyEffect::OnCloseTokensFlyEffect);
    // A gain with no place of its own (the world origin) rises from the middle of the view, where the
    // effect's own origin lies, not from the screen's corner.
    if (startPosition.x == 0 && startPosition.y == 0 && startPosition.z == 0) startPosition = transform()->position();
    if (engine::GameObject* content = m_contentObj.get()) content->transform()->set_position(startPosition);
    const TextColors& colors = m_dicColor[textType];
    if (engine::Text* text = m_tokensNumText.get()) {
        text->set_color(colors.text);
        text->set_text("+" + std::to_string(tokensNum));
    }
    if (engine::Shadow* shadow = m_textShadow.get()) shadow->set_effectColor(colors.shadow);
    if (engine::Outline* outline = m_textOutline.get()) outline->set_effectColor(colors.outline);
    for (auto& token : m_tokenObjs)
        if (token) token->SetActive(false);
    // Backstop for flights that never report a landing, as with an empty token pool.
    Invoke("ForceClose", kSafetyClose);

    // Without this exit a count of 0 would launch no token, and the effect would linger until the
    // safety close.
    if (tokensNum <= 0) {
        CallFinished();
        engine::Destroy(gameObject());
        return;
    }

    const int pool = static_cast<int>(m_tokenObjs.size());
    // The pool limits the images, not the number in the text: 100 coins fly as 15 tokens under
    // "+100". Smaller counts take the end of the pool, so 4 tokens use indices 11 to 14, the same
    // range StartFlight walks.
    m_count = std::min(tokensNum, pool);
    for (int k = 0; k < m_count; ++k) {
        engine::GameObject* token = m_tokenObjs[pool - m_count + k].get();
        if (!token) continue;
        token->SetActive(true);
        auto* image = token->GetComponent<engine::Image>();
        if (image && tokenSprite) image->set_sprite(tokenSprite);
        if (engine::RectTransform* rt = RectOf(token); rt && !NearZero(startRectTransformSize))
            rt->set_sizeDelta(startRectTransformSize);
        if (!image) continue;
        // Made transparent first, so a token stays unseen during its stagger delay instead of
        // showing at full strength before its fade.
        image->set_color({1, 1, 1, 0});
        engine::Tweens::Fade(image, 1, kFadeIn)->SetDelay(kFadeStagger * k)->SetTarget(this);
    }
    // The flight starts 0.01 s after the last token's fade ends; its tweens are laid out now, so
    // no frame is lost between the steps and 15 tokens land before the safety close.
    StartFlight(kFadeStagger * static_cast<float>(m_count - 1) + kFadeIn + kFlightDelay);

    if (engine::Text* text = m_tokensNumText.get()) {
        // A single token flies without a number, whatever bShowText says.
        const bool shown = tokensNum > 1 && bShowText;
        text->gameObject()->SetActive(shown);
        if (shown) {
            text->transform()->set_localScale({0, 0, 1});
            engine::Tweens::Scale(text->transform(), engine::Vector3{1, 1, 1}, 0.3f)
                ->SetEase(engine::Ease::OutBack)
                ->SetDelay(0.05f)
                ->SetTarget(this);
        }
    }
}

// With 15 tokens `at` is 0.28 + 0.3 + 0.01 = 0.59 s, the last launch comes 14 gaps later at 1.08 s
// and lands at 1.48 s, just inside the 1.5 s safety close. A 16th would land at 1.535 s, so the
// timing constants and kMaxTokens must be changed together.
void TokensFlyEffect::StartFlight(float at) {
    const int pool = static_cast<int>(m_tokenObjs.size());
    const int first = pool - m_count;
    engine::Ref<TokensFlyEffect> self(this);
    // The highest index flies first; the lowest used one lands last.
    for (int i = pool - 1, j = 0; i >= first; --i, ++j) {
        engine::GameObject* token = m_tokenObjs[i].get();
        if (!token) continue;
        engine::Ref<engine::GameObject> tokenRef(token);
        // The start position and size are read in OnStart, when the flight really begins, and not
        // now while it is only being laid out. Shared pointers let OnStart hand them to the update
        // lambda, since both outlive this call.
        auto from = std::make_shared<engine::Vector3>();
        auto fromSize = std::make_shared<engine::Vector2>();
        const bool isFirst = i == pool - 1, isLast = i == first;
        engine::Tweens::Float(0, 1, kFlight, [self, tokenRef, from, fromSize](float t) {
            if (!self || !tokenRef) return;
            tokenRef->transform()->set_position(engine::Vector3::Lerp(*from, self->endPosition, t));
            if (engine::RectTransform* rt = RectOf(tokenRef.get()); rt && !NearZero(self->endRectTransformSize)) {
                // InBack takes t below 0 early on and nothing clamps it here, so the size first
                // moves away from its target: going from 80 to 40, t = -0.1 gives 84.
                const engine::Vector2 s = *fromSize + (self->endRectTransformSize - *fromSize) * t;
                rt->set_sizeDelta(s);
            }
        })
            ->SetEase(engine::Ease::InBack)
            ->SetDelay(at + kLaunchGap * static_cast<float>(j))
            ->SetTarget(this)
            ->OnStart([self, tokenRef, from, fromSize, isFirst] {
                if (!tokenRef) return;
                *from = tokenRef->transform()->position();
                if (engine::RectTransform* rt = RectOf(tokenRef.get())) *fromSize = rt->sizeDelta();
                if (isFirst && self) self->OnFlightStart();
            })
            ->OnComplete([self, tokenRef, isFirst, isLast] {
                if (tokenRef) tokenRef->SetActive(false);
                if (!self) return;
                // A lone token is both first and last, so its arrival has to be reported before
                // OnLastArrived destroys the effect.
                if (isFirst) self->OnFirstArrived();
                if (isLast) self->OnLastArrived();
            });
    }
}

void TokensFlyEffect::OnFlightStart() {
    if (effectSound != EffectSound::None && tokensNum > 0) SFXMgr::S().Effect(effectSound);
    // The number shrinks away as the tokens leave. Even with 2 tokens the flight starts at 0.33 s
    // and this tween at 0.43 s, after the pop-in has ended at 0.35 s, so the two never fight over
    // the scale. An EXP text stays until the effect is destroyed.
    if (tokensNum > 1 && textType != TextType::EXP)
        if (engine::Text* text = m_tokensNumText.get())
            engine::Tweens::Scale(text->transform(), engine::Vector3{0, 0, 1}, 0.3f)
                ->SetEase(engine::Ease::InBack)
                ->SetDelay(0.1f)
                ->SetTarget(this);
}

// The last token lands one launch gap per remaining token later: 0.49 s for 15 tokens, 0 for one.
void TokensFlyEffect::OnFirstArrived() { CallArrived(kLaunchGap * static_cast<float>(m_count - 1)); }

void TokensFlyEffect::OnLastArrived() {
    CallFinished();
    engine::Destroy(gameObject());
}

void TokensFlyEffect::ForceClose() {
    // The callbacks below may run code that asks for a close again; the flag turns such a nested
    // call into a no-op. Tweens and the timer are stopped before the callbacks, so no landing can
    // follow them.
    if (m_closing) return;
    m_closing = true;
    engine::Tweens::KillTarget(this);
    CancelInvoke();
    // A counter whose tokens never landed still jumps to its end, and its caller still finishes.
    if (tokensNum > 0 && !m_arrived) CallArrived(0);
    CallFinished();
    engine::Destroy(gameObject());
}

void TokensFlyEffect::CallArrived(float remainDuration) {
    if (m_arrived) return;
    m_arrived = true;
    // The flag is set and the callback moved out before the call, so re-entry cannot run it twice
    // and it stays valid if the member changes meanwhile. The explicit null is needed because a
    // moved-from std::function has an unspecified state. CallFinished follows the same pattern.
    auto callback = std::move(tokenArrivedCallback);
    tokenArrivedCallback = nullptr;
    if (callback) callback(remainDuration);
}

void TokensFlyEffect::CallFinished() {
    if (m_finished) return;
    m_finished = true;
    auto callback = std::move(finishedCallback);
    finishedCallback = nullptr;
    if (callback) callback();
}

void TokensFlyEffect::OnCloseTokensFlyEffect(int, const Tessel::Args&) { ForceClose(); }

// Destruction from outside runs neither callback; only the landings, ForceClose and the empty case
// in Start do. The unregistering pairs with Start, so the event system keeps no handler to a dead
// effect.
void TokensFlyEffect::OnDestroy() {
    m_closing = true;
    engine::Tweens::KillTarget(this);
    CancelInvoke();
    Tessel::EventSystem::S().UnRegister(UICommonMessage::CloseTokensFlyEffect, this,
                                        &TokensFlyEffect::OnCloseTokensFlyEffect);
}

// ---- template (reference units)

engine::GameObject* TokensFlyEffect::BuildTemplate() {
    // Its own canvas high on the popup layer, so tokens fly over a dialog's bar as well.
    engine::RectTransform* root = PopupTemplateRoot("TokensFlyEffect");
    root->GetComponent<engine::Canvas>()->sortingOrder = 900;
    engine::GameObject* go = root->gameObject();
    auto* effect = go->AddComponent<TokensFlyEffect>();

    engine::RectTransform* content = TemplateRect("Content", root, {0, 0}, {0, 0});
    effect->m_contentObj = content->gameObject();
    const auto coin = engine::Sprite::Load("art/ui/icon_coin.png");
    // A loose cluster around the start point, so the tokens read as a handful rather than one.
    for (int i = 0; i < kMaxTokens; ++i) {
        // Each token turns 2.4 radians further and sits 5 units further out: token 0 at (14, 0),
        // token 14 at radius 84. Since effects draw from the end of the pool, small counts use the
        // outer places.
        const float a = static_cast<float>(i) * 2.4f, r = 14.f + 5.f * static_cast<float>(i);
        engine::RectTransform* t = TemplateRect("Token" + std::to_string(i), content, {80, 80},
                                                {r * std::cos(a), r * std::sin(a)});
        auto* image = t->gameObject()->AddComponent<engine::Image>();
        // Default picture, kept when Show is given no sprite.
        image->set_sprite(coin);
        image->raycastTarget = false;
        t->gameObject()->SetActive(false);
        // The order of this list is the launch order, counted from the back.
        effect->m_tokenObjs.emplace_back(t->gameObject());
    }
    engine::RectTransform* textRect = TemplateRect("TextNum", content, {360, 110}, {0, 110});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(72);
    text->set_fontStyle(engine::FontStyle::Bold);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    text->raycastTarget = false;
    auto* shadow = textRect->gameObject()->AddComponent<engine::Shadow>();
    shadow->effectDistance = {0, -5};
    auto* outline = textRect->gameObject()->AddComponent<engine::Outline>();
    outline->effectDistance = {3, 3};
    effect->m_tokensNumText = text;
    effect->m_textShadow = shadow;
    effect->m_textOutline = outline;
    return go;
}
