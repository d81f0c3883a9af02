/*
 * Shows a player's level and the progress within it, and animates gains. ShowExp copies the
 * player's total to the display at once and records what is shown; a gain is then worked out from
 * that recorded state, not from the player's current total. ExpTokensFly starts the token flight,
 * whose callback hands the remaining time to IncreaseExpAnimated, so the slider moves while tokens
 * land. The finished callback is passed along this chain and is also called when there is nothing
 * to animate or the bar has gone meanwhile.
 */
#include "shell/ExpBar.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/ui/PopupTemplate.h"
#include "rewards/coin/TokensFlyEffect.h"
#include "rewards/theme/ThemeColor.h"
#include "shell/ButtonTrophy.h"

// Takes a lifetime total, not the experience within a level. If the total lies 30 into a level
// that spans 120, the result is 0.25.
float ExpBar::ProgressOf(int totalExp) {
    const Player& player = DataMgr::S().player();
    const int span = player.GetNextLevelNeededExp(totalExp);
    // Without a level table a level spans nothing; show it empty rather than dividing by zero.
    return span > 0 ? static_cast<float>(player.GetCurrentLevelExp(totalExp)) / static_cast<float>(span) : 0.f;
}

void ExpBar::SetLevelText(int level) {
    if (engine::Text* t = m_textLevel.get()) t->set_text("Lv." + std::to_string(level));
}

void ExpBar::SetSlider(float v) {
    if (engine::Slider* s = m_sliderExp.get()) s->set_value(v);
}

float ExpBar::SliderValue() const {
    engine::Slider* s = m_sliderExp.get();
    return s ? s->value() : 0.f;
}

void ExpBar::TweenSlider(float to, float duration, std::function<void()> onComplete) {
    // The tween calls back over later frames, so its callbacks hold a checked reference instead of
    // a bare pointer to the bar.
    engine::Ref<ExpBar> self(this);
    engine::Tweens::To([self] { return self ? self->SliderValue() : 0.f; },
                       [self](float v) {
                           if (self) self->SetSlider(v);
                       },
                       to, duration)
        ->SetTarget(this)
        ->OnComplete(std::move(onComplete));
}

// Enabling the bar brings it up to date with experience gained while it was hidden.
void ExpBar::OnEnable() { ShowExp(); }

void ExpBar::OnDestroy() { engine::Tweens::KillTarget(this); }

void ExpBar::ShowExp() {
    const Player& player = DataMgr::S().player();
    const int total = player.totalExp();
    m_currentDisplayedExp = total;
    m_currentDisplayedLevel = player.GetLevelOfExp(total);
    SetLevelText(m_currentDisplayedLevel);
    m_currentExpProgress = ProgressOf(total);
    SetSlider(m_currentExpProgress);
    if (ButtonTrophy* trophy = m_buttonTrophy.get()) trophy->SetData(m_currentDisplayedLevel);
}

// Handles three cases: a gain within the level slides straight to the new progress, one level
// crossed slides in two parts, and two or more levels jump to the result without a slide.
void ExpBar::IncreaseExpAnimated(int exp, float duration, std::function<void()> finishedCallback) {
    const Player& player = DataMgr::S().player();
    const int total = m_currentDisplayedExp + exp;
    const int level = player.GetLevelOfExp(total);
    const float q = ProgressOf(total);
    const int up = level - m_currentDisplayedLevel;
    // An empty std::function throws when called, so the optional callback is wrapped once and the
    // paths below can call it freely.
    auto done = [finishedCallback] {
        if (finishedCallback) finishedCallback();
    };
    if (up <= 0) {
        TweenSlider(q, duration, done);
        return;
    }
    engine::Ref<ExpBar> self(this);
    auto newLevel = [self, level] {
        if (!self) return;
        self->SetLevelText(level);
        if (ButtonTrophy* trophy = self->m_buttonTrophy.get()) trophy->SetData(level);
    };
    // The callback runs before this method returns here, unlike in the sliding cases, so a caller
    // must not count on a delay.
    if (up >= 2) {
        newLevel();
        SetSlider(q);
        done();
        return;
    }
    const float p = m_currentExpProgress;
    // Splits the time by distance so that both parts run at one speed. From p = 0.75 to q = 0.5 in
    // the next level over 1.5 s, the distances are 0.25 and 0.5, so the first part gets 0.5 s and
    // the second 1.0 s.
    const float d1 = duration * (1 - p) / (1 - p + q);
    TweenSlider(1, d1, [self, newLevel, q, duration, d1, done] {
        if (!self) return done();
        // The slider is emptied and the level changed at the moment the bar is full, so the new
        // level's part starts from 0.
        self->SetSlider(0);
        newLevel();
        self->TweenSlider(q, duration - d1, done);
    });
}

void ExpBar::ExpTokensFly(int exp, engine::Vector3 startPositon, std::function<void()> finishedCallback) {
    if (exp <= 0) {
        if (finishedCallback) finishedCallback();
        return;
    }
    // Without a trophy the tokens end where they start.
    engine::Vector3 end = startPositon;
    if (ButtonTrophy* trophy = m_buttonTrophy.get()) end = trophy->transform()->position();
    engine::Vector2 size;
    // Without a sprite the token size keeps its default value.
    if (m_sprExp) size = {m_sprExp->rect().width, m_sprExp->rect().height};
    engine::Ref<ExpBar> self(this);
    TokensFlyEffect::Show(TokensFlyEffect::TextType::EXP, exp, m_sprExp, startPositon, end, size, nullptr,
                          [self, exp, finishedCallback](float remainDuration) {
                              if (self)
                                  self->IncreaseExpAnimated(exp, remainDuration, finishedCallback);
                              else if (finishedCallback)
                                  finishedCallback();
                          },
                          {0, 0}, EffectSound::AddExp, false);
}

ExpBar* ExpBar::Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos) {
    engine::RectTransform* root = TemplateRect("ExpBar", parent, size, pos);
    auto* bar = root->gameObject()->AddComponent<ExpBar>();
    bar->m_sprExp = engine::Sprite::Load("art/ui/icon_exp.png");
    const float h = size.y;

    // The slider: a dark track right of the trophy, its light fill tinted with the chosen
    // background's experience colour.
    const float trackW = size.x - h * 1.1f;
    // The track leaves 1.1 h for the trophy at the left and is moved right by half of that, so its
    // right end meets the bar's. For 600 by 100 it is 490 wide around x = 55, from -190 to 300,
    // with the trophy centred at -250.
    bar->m_sliderExp = TemplateBar("SliderExp", root, {trackW, h * 0.42f}, {h * 0.55f, -h * 0.18f}, "art/ui/bar_fill_tint.png");
    if (engine::RectTransform* fill = bar->m_sliderExp->fillRect.get())
        ThemeColor::Place(fill->gameObject(), UITheme::ThemeType::ExpProgressBar);

    engine::RectTransform* levelRect = TemplateRect("TextLevel", root, {trackW, h * 0.5f}, {h * 0.55f, h * 0.26f});
    auto* level = levelRect->gameObject()->AddComponent<engine::Text>();
    level->set_fontSize(static_cast<int>(h * 0.38f));
    level->set_fontStyle(engine::FontStyle::Bold);
    level->set_alignment(engine::TextAnchor::MiddleLeft);
    level->set_color(engine::Color::white());
    level->raycastTarget = false;
    level->set_text("Lv.1");
    bar->m_textLevel = level;

    ButtonTrophy* trophy = ButtonTrophy::Build(root, {-size.x / 2 + h * 0.5f, 0});
    bar->m_buttonTrophy = trophy;
    return bar;
}
