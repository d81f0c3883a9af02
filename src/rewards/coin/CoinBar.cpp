/*
 * Shows a coin count and animates changes to it. The first flying token to land on the icon starts
 * the count, which then runs for the time the remaining tokens still need. The stored number jumps
 * to the target as soon as a count begins while the text catches up, and m_runId decides which
 * count may write that text. Build adds the Button before the bar, so Awake can find it on the
 * same object even while the field is empty.
 */
#include "rewards/coin/CoinBar.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/ui/PopupTemplate.h"
#include "rewards/coin/TokensFlyEffect.h"

void CoinBar::Awake() {
    if (!m_butttonCoin) m_butttonCoin = GetComponent<engine::Button>();
    if (engine::Button* b = m_butttonCoin.get()) b->onClick.Add(this, &CoinBar::OnClickCoin);
}

// Re-reads the stored balance at each enable, which also silences a count still in progress.
void CoinBar::OnEnable() { ShowCoin(DataMgr::S().player().coins()); }

void CoinBar::OnDestroy() {
    engine::Tweens::KillTarget(this);
    if (engine::Button* b = m_butttonCoin.get()) b->onClick.Remove(this, &CoinBar::OnClickCoin);
}

void CoinBar::OnClickCoin() {
    if (onOpenCoinShop) onOpenCoinShop();
}

void CoinBar::WriteText(int value) {
    if (engine::Text* t = m_textCoins.get()) t->set_text(std::to_string(value));
}

void CoinBar::ShowCoin(int coins) {
    ++m_runId;  // a run in progress no longer writes
    m_currentDisplayedCoins = coins;
    WriteText(coins);
}

// Example: at 100, +50 starts a run to 150; +20 during that run starts from 150, not from the
// number on screen, and ends at 170. The first run stops writing but still calls its own
// finishedCallback when it completes.
void CoinBar::IncreaseCoinAnimated(int coins, float duration, std::function<void()> finishedCallback) {
    const int from = m_currentDisplayedCoins;
    const int to = from + coins;
    m_currentDisplayedCoins = to;
    const int run = ++m_runId;
    engine::Ref<CoinBar> self(this);
    engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), duration,
                          [self, run](float v) {
                              if (self && self->m_runId == run) self->WriteText(static_cast<int>(v));
                          })
        ->SetTarget(this)
        ->OnComplete([self, run, to, finishedCallback] {
            // The exact target is written last because the steps are cut to whole numbers and a
            // float cannot hold every int above 16,777,216.
            if (self && self->m_runId == run) self->WriteText(to);
            if (finishedCallback) finishedCallback();
        });
}

void CoinBar::CoinTokensFly(int coins, bool bShowText, engine::Vector3 startPositon,
                            std::function<void()> finishedCallback) {
    engine::Vector3 end = startPositon;
    // Without an icon the tokens end where they start.
    if (engine::Image* icon = m_imageCoin.get()) end = icon->transform()->position();
    engine::Ref<CoinBar> self(this);
    // The caller's callback travels inside the arrival callback, not as the effect's own
    // finishedCallback, so it runs after the count. If the bar is gone when the first token lands,
    // it runs at once. Both {0, 0} sizes leave the tokens at their template size.
    TokensFlyEffect::Show(TokensFlyEffect::TextType::COIN, coins, m_sprCoin, startPositon, end, {0, 0}, nullptr,
                          [self, coins, finishedCallback](float remainDuration) {
                              if (self)
                                  self->IncreaseCoinAnimated(coins, remainDuration, finishedCallback);
                              else if (finishedCallback)
                                  finishedCallback();
                          },
                          {0, 0}, coins > 0 ? EffectSound::AddCoin : EffectSound::ReduceCoin, bShowText);
}

CoinBar* CoinBar::Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos) {
    engine::RectTransform* root = TemplateRect("CoinBar", parent, size, pos);
    auto* bg = root->gameObject()->AddComponent<engine::Image>();
    bg->set_sprite(engine::Sprite::Load("art/ui/bar_counter.png"));
    bg->set_type(engine::Image::Type::Sliced);
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = bg;
    auto* bar = root->gameObject()->AddComponent<CoinBar>();
    bar->m_butttonCoin = button;
    bar->m_sprCoin = engine::Sprite::Load("art/ui/icon_coin.png");

    const float h = size.y;
    // For a 200 x 60 bar the icon is 66 x 66 at x = -73 and the text is 128 wide at x = 30.
    engine::RectTransform* icon = TemplateRect("ImageCoin", root, {h * 1.1f, h * 1.1f}, {-size.x / 2 + h * 0.45f, 0});
    auto* iconImage = icon->gameObject()->AddComponent<engine::Image>();
    iconImage->set_sprite(bar->m_sprCoin);
    iconImage->raycastTarget = false;
    bar->m_imageCoin = iconImage;

    engine::RectTransform* textRect = TemplateRect("TextCoins", root, {size.x - h * 1.2f, h}, {h * 0.5f, 0});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(static_cast<int>(h * 0.55f));
    text->set_fontStyle(engine::FontStyle::Bold);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    text->set_color(engine::Color::white());
    text->raycastTarget = false;
    text->set_text("0");
    bar->m_textCoins = text;
    return bar;
}
