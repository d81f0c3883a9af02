/*
 * Drives the bar from messages on the event bus: show and hide slide the container, a coin refresh
 * counts or flies coins to the counter, and an experience refresh goes to the experience bar.
 * Payloads are positional lists of boxed values, read through helpers that fall back on a missing
 * or mistyped entry. Overlapping coin flies share m_showCount, so the first slides the bar in and
 * the last to land slides it out. On the coin path the completion action still runs when the
 * counter or the container is absent.
 */
#include "shell/TopBar.h"

#include <any>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/EventSystem.h"
#include "foundation/ui/PopupTemplate.h"
#include "rewards/coin/CoinBar.h"
#include "shell/ExpBar.h"

namespace {

using Action = std::function<void()>;

// An optional action boxed in a payload; anything else counts as none.
Action ActionAt(const Tessel::Args& args, size_t i) {
    // any_cast matches the exact stored type, so a sender has to box a std::function<void()>; a
    // bare lambda or function pointer in the slot reads as no action.
    if (i >= args.size()) return {};
    if (const auto* a = std::any_cast<Action>(&args[i])) return *a;
    return {};
}

template <class T>
T ValueAt(const Tessel::Args& args, size_t i, T fallback) {
    if (i >= args.size()) return fallback;
    if (const auto* v = std::any_cast<T>(&args[i])) return *v;
    return fallback;
}

void Run(const Action& a) {
    if (a) a();
}

}  // namespace

void TopBar::Start() {
    auto& bus = Tessel::EventSystem::S();
    bus.Register(UICommonMessage::TopBarShow, this, &TopBar::OnTopBarShow);
    bus.Register(UICommonMessage::TopBarHide, this, &TopBar::OnTopBarHide);
    bus.Register(UICommonMessage::RefreshCoins, this, &TopBar::OnRefreshCoins);
    bus.Register(UICommonMessage::RefreshExp, this, &TopBar::OnRefreshExp);
    // Placed out of view at y 400, x kept, before a dialog's copy slides down to 0; the page's
    // copy stays there until a message moves it.
    if (engine::RectTransform* c = m_rtContainer.get()) c->set_anchoredPosition({c->anchoredPosition().x, kHiddenY});
    if (bDialog) SlideIn(nullptr);
}

void TopBar::OnDestroy() {
    engine::Tweens::KillTarget(this);
    auto& bus = Tessel::EventSystem::S();
    bus.UnRegister(UICommonMessage::TopBarShow, this, &TopBar::OnTopBarShow);
    bus.UnRegister(UICommonMessage::TopBarHide, this, &TopBar::OnTopBarHide);
    bus.UnRegister(UICommonMessage::RefreshCoins, this, &TopBar::OnRefreshCoins);
    bus.UnRegister(UICommonMessage::RefreshExp, this, &TopBar::OnRefreshExp);
}

void TopBar::Slide(float y, Action action) {
    engine::RectTransform* c = m_rtContainer.get();
    if (!c) return Run(action);
    engine::Tweens::AnchorPosY(c, y, kSlideDuration)->SetTarget(this)->OnComplete([action] { Run(action); });
}

void TopBar::SlideIn(Action action) { Slide(kShownY, std::move(action)); }
void TopBar::SlideOut(Action action) { Slide(kHiddenY, std::move(action)); }

void TopBar::OnTopBarShow(int, const Tessel::Args& args) {
    if (!bDialog) SlideIn(ActionAt(args, 0));
}

void TopBar::OnTopBarHide(int, const Tessel::Args& args) {
    if (!bDialog) SlideOut(ActionAt(args, 0));
}

void TopBar::OnRefreshCoins(int, const Tessel::Args& args) {
    // The entries are coins, start position, finished action and text flag; a shorter payload is
    // ignored whole, its action included.
    if (args.size() < 4) return;
    const int coins = ValueAt<int>(args, 0, 0);
    const engine::Vector3 start = ValueAt<engine::Vector3>(args, 1, engine::Vector3::zero());
    const Action finished = ActionAt(args, 2);
    const bool bShowText = ValueAt<bool>(args, 3, true);
    CoinBar* coinBar = m_coinBar.get();
    if (!coinBar) return Run(finished);

    // Nothing flies for a loss or for zero: -50 changes the counter in place over 0.3 s and the
    // bar does not slide.
    if (coins <= 0) {
        coinBar->IncreaseCoinAnimated(coins, kCountDuration, finished);
        return;
    }
    if (!bShow) {
        if (bDialog)
            coinBar->CoinTokensFly(coins, bShowText, start, finished);
        else
            coinBar->IncreaseCoinAnimated(coins, kCountDuration, finished);
        return;
    }
    // Counted before the slide, so a second gain that comes while the bar is still sliding in sees
    // 2 and flies at once.
    ++m_showCount;
    engine::Ref<TopBar> self(this);
    auto fly = [self, coins, start, finished, bShowText] {
        if (self) self->FlyCoins(coins, start, finished, bShowText);
    };
    if (m_showCount > 1)
        fly();
    else
        SlideIn(fly);
}

void TopBar::FlyCoins(int coins, engine::Vector3 start, Action finished, bool bShowText) {
    CoinBar* coinBar = m_coinBar.get();
    engine::Ref<TopBar> self(this);
    // Two overlapping gains count 2, 1, 0: the first to land runs its finished action at once, the
    // second slides the bar out and runs its own after the slide.
    auto arrived = [self, finished] {
        if (!self) return Run(finished);
        if (--self->m_showCount > 0)
            Run(finished);
        else
            self->SlideOut(finished);
    };
    // With no counter the landing step is called directly; otherwise the count would stay raised
    // and the bar would not slide back.
    if (!coinBar) return arrived();
    coinBar->CoinTokensFly(coins, bShowText, start, arrived);
}

void TopBar::OnRefreshExp(int, const Tessel::Args& args) {
    ExpBar* expBar = m_expBar.get();
    if (!expBar) return;
    // A short payload, an empty one for instance, asks for ShowExp without tokens; the full form
    // is amount, start position and finished action.
    if (args.size() < 3) {
        expBar->ShowExp();
        return;
    }
    expBar->ExpTokensFly(ValueAt<int>(args, 0, 0), ValueAt<engine::Vector3>(args, 1, engine::Vector3::zero()),
                         ActionAt(args, 2));
}

// ---- template (reference units)

engine::GameObject* TopBar::BuildTemplate(bool bDialog) {
    engine::GameObject* go = engine::GameObject::Create("TopBar");
    go->SetActive(false);
    auto* root = go->AddComponent<engine::RectTransform>();
    // Across the top of the parent; the container slides up out of it.
    root->SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top centre the bar hangs 170 units down from the parent's top edge, so
    // the hidden offset of 400 clears its height.
    root->set_pivot({0.5f, 1});
    root->set_sizeDelta({0, 170});
    auto* bar = go->AddComponent<TopBar>();
    bar->bDialog = bDialog;

    engine::RectTransform* container = TemplateRect("Container", root, {0, 0}, {0, 0});
    container->SetAnchors({0, 0}, {1, 1});
    auto* bg = container->gameObject()->AddComponent<engine::Image>();
    bg->set_sprite(engine::Sprite::Load("art/ui/bar_top.png"));
    bg->set_type(engine::Image::Type::Sliced);
    bg->raycastTarget = false;
    bar->m_rtContainer = container;

    engine::RectTransform* expSlot = TemplateRect("ExpSlot", container, {520, 110}, {0, 0});
    expSlot->SetAnchors({0, 0.5f}, {0, 0.5f});
    expSlot->set_anchoredPosition({300, -6});
    bar->m_expBar = ExpBar::Build(expSlot, {520, 110}, {0, 0});

    engine::RectTransform* coinSlot = TemplateRect("CoinSlot", container, {340, 96}, {0, 0});
    coinSlot->SetAnchors({1, 0.5f}, {1, 0.5f});
    coinSlot->set_anchoredPosition({-210, -6});
    bar->m_coinBar = CoinBar::Build(coinSlot, {340, 96}, {0, 0});
    return go;
}
