/*
 * Runs a round of picking one card out of five for coins. Awake chooses the rewards from today's
 * count, and Start places the cards and launches timed coroutines that deal them, show their
 * faces, gather them face down, shuffle, spread and finally accept taps. OnClickedCard fixes the
 * reward and reveals the rest, after which OnClickClaim pays it; OnClickClose leaves without a
 * pick. The flags m_chosen, m_claimed and m_closed keep these exits from running twice or
 * together. The coroutines depend on each other only through their start times, so changing one
 * delay means checking the others.
 */
#include "rewards/flipcard/UIFlipCardDialog.h"

#include <atomic>
#include <utility>

#include "engine/anim/Tweens.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/UnsetHook.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/ADMgr.h"
#include "platform/ad/AdInfo.h"
#include "platform/config/Q5Config.h"
#include "rewards/flipcard/UIAdRewardCard.h"

namespace {
// Slot centres measured from the middle of the screen: two above, one in the centre and two below
// in portrait, a shallow arch in landscape. Only x and y are used.
constexpr engine::Vector3 kPortrait[5] = {{-300, 230, 0}, {300, 230, 0}, {0, 0, 0}, {-300, -230, 0}, {300, -230, 0}};
constexpr engine::Vector3 kLandscape[5] = {{-600, -130, 0}, {-300, -50, 0}, {0, 0, 0}, {300, -50, 0}, {600, -130, 0}};
// The height of the line each card turns about while gathering, as a share of the card: 0.9 is
// near the top edge, 0.1 near the bottom.
constexpr float kGatherPivot[5] = {0.5f, 0.9f, 0.1f, 0.1f, 0.9f};

engine::RectTransform* RectOf(UIAdRewardCard* card) { return card ? card->GetComponent<engine::RectTransform>() : nullptr; }

// Switches the object on at once, even with a delay. It stays unseen until the tween starts only
// because InitUI left its scale at 0.
void ScaleIn(engine::Transform* t, float delay) {
    if (!t) return;
    t->gameObject()->SetActive(true);
    engine::Tweens::Scale(t, 1.0f, 0.3f)->SetDelay(delay)->SetEase(engine::Ease::InOutQuad);
}
}  // namespace

// The three order tables take turns with the count: 0, 1, 2, 3 give 0, 1, 2, 0. A negative count
// is read as 0, since % would otherwise yield a negative index.
int UIFlipCardDialog::OrderTableOf(int todayFlipCardCount) { return todayFlipCardCount < 0 ? 0 : todayFlipCardCount % 3; }

std::array<int, UIFlipCardDialog::kCardCount> UIFlipCardDialog::RewardsOf(int todayFlipCardCount) {
    std::array<int, kCardCount> rewards{};
    const auto& order = kAdRewardOrderDefine[OrderTableOf(todayFlipCardCount)];
    // The order table holds a reward level for each card, and the level picks the coins.
    for (int i = 0; i < kCardCount; ++i) rewards[i] = kAdRewardValueDefine[order[i]];
    return rewards;
}

bool UIFlipCardDialog::Show(int adId, CloseCallback closeCallback) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::FlipCardDialog);
    UIFlipCardDialog* dialog = go ? go->GetComponent<UIFlipCardDialog>() : nullptr;
    // On failure the closing callback is dropped without being run, so the caller has to carry on
    // by itself when it gets false.
    if (!dialog) return false;
    // Set once the dialog is already open, so code that runs during opening must not count on
    // either value. They are read on later taps.
    dialog->interstitialADID = adId;
    dialog->closeCallback = std::move(closeCallback);
    return true;
}

void UIFlipCardDialog::Awake() {
    const int today = DataMgr::S().adInfo().todayFlipCardCount();
    const auto& order = kAdRewardOrderDefine[OrderTableOf(today)];
    m_adRewards = RewardsOf(today);
    // Uses the same order table as the coins, so icon and amount agree. A level without a sprite
    // leaves that card's icon unset.
    for (int i = 0; i < kCardCount; ++i)
        if (order[i] < static_cast<int>(m_spriteAdRewards.size())) m_usingSpriteAdRewards[i] = m_spriteAdRewards[order[i]];
    for (int i = 0; i < kCardCount; ++i) {
        m_posPortrait[i] = kPortrait[i];
        m_posLandScape[i] = kLandscape[i];
    }
}

void UIFlipCardDialog::Start() {
    // The cards start face down and keep i as their index. That index leads back to m_adRewards
    // after the shuffle has changed their order in m_cards.
    for (int i = 0; i < kCardCount && i < static_cast<int>(m_cards.size()); ++i)
        if (UIAdRewardCard* card = m_cards[i].get())
            card->SetData(i, false, m_adRewards[i], m_usingSpriteAdRewards[i], [this](UIAdRewardCard* c) { OnClickedCard(c); });
    bool portrait = true;
    if (AdaptMgr* adapt = AdaptMgr::S()) {
        m_subscribed = adapt->onOrientationChanged.Add(this, &UIFlipCardDialog::OnOrientationChanged);
        portrait = adapt->isPortrait();
    }
    // Must run before InitUI, which takes its starting columns from the slot positions recorded
    // here and then moves the cards away from them.
    ApplyOrientation(portrait);
    InitUI();

    // The dialog is passed as an argument instead of captured: a coroutine's arguments are copied
    // into its frame, while a lambda's captures would vanish with the temporary closure at the
    // first wait.
    StartCoroutine([](UIFlipCardDialog* self) -> engine::Routine {  // title
        co_await engine::WaitForSeconds{1.4f};
        if (engine::RectTransform* title = self->m_rtTitle.get()) {
            title->gameObject()->SetActive(true);
            title->set_localScale({0.5f, 1, 1});
            engine::Tweens::AnchorPos(title, self->m_titleOriginalPisition, 0.5f)->SetEase(engine::Ease::OutBack);
            // While the title drops in, it is still a narrow 260 wide; 0.4 s into the drop it
            // stretches to its full 600.
            engine::Tweens::Size(title, {600, 123}, 0.35f)->SetDelay(0.4f)->SetEase(engine::Ease::InOutSine);
            engine::Tweens::Scale(title, 1.0f, 0.45f)->SetDelay(0.4f)->SetEase(engine::Ease::OutBack);
        }
        // Waits another second, so the close button starts growing about 2.4 s after the start.
        if (engine::Button* close = self->m_closeButton.get()) ScaleIn(close->transform(), 1);
    }(this));
    StartCoroutine([](UIFlipCardDialog* self) -> engine::Routine {  // deal
        co_await engine::WaitForSeconds{0.1f};
        for (int i = 0; i < kCardCount && i < static_cast<int>(self->m_cards.size()); ++i) {
            UIAdRewardCard* card = self->m_cards[i].get();
            engine::RectTransform* rt = RectOf(card);
            if (!rt) continue;
            const float delay = m_cardAppearDelay[i];
            engine::Tweens::Scale(rt, self->m_cardOriginalScales[i], 0.5f)->SetDelay(delay)->SetEase(engine::Ease::InOutSine);
            engine::Tweens::AnchorPos(rt, self->m_cardOriginalPositions[i], 0.55f)->SetDelay(delay)->SetEase(engine::Ease::InOutSine);
            engine::Ref<UIAdRewardCard> ref(card);
            // Once a card has turned upright it flips for the first time, from back to face, so
            // the player sees the rewards before the shuffle.
            engine::Tweens::LocalRotate(rt, {0, 0, 0}, 0.5f)->SetDelay(delay)->SetEase(engine::Ease::InOutSine)->OnComplete([ref] {
                if (UIAdRewardCard* c = ref.get()) c->Filp(0.5f, 0);
            });
        }
    }(this));
    StartCoroutine([](UIFlipCardDialog* self) -> engine::Routine {  // gather
        co_await engine::WaitForSeconds{3};
        for (int i = 0; i < kCardCount && i < static_cast<int>(self->m_cards.size()); ++i) {
            UIAdRewardCard* card = self->m_cards[i].get();
            engine::RectTransform* rt = RectOf(card);
            if (!rt) continue;
            engine::Ref<UIAdRewardCard> ref(card);
            const float pivot = kGatherPivot[i];
            // The second flip turns the card face down again as it slides to the centre. It starts
            // with the slide, so the cards are hidden on their way to the pile.
            engine::Tweens::AnchorPos(rt, {0, 0}, 0.5f)->SetDelay(m_cardCombineDelay[i])->SetEase(engine::Ease::InOutSine)->OnStart([ref, pivot] {
                if (UIAdRewardCard* c = ref.get()) c->Filp(pivot, 0);
            });
        }
    }(this));
    StartCoroutine([](UIFlipCardDialog* self) -> engine::Routine {  // shuffle and spread
        co_await engine::WaitForSeconds{4.3f};
        auto& cards = self->m_cards;
        const int n = static_cast<int>(cards.size());
        // Reorders the list alone; no card changes its index or reward. The swap needs a Range
        // that leaves out its upper bound, since n would be past the end.
        for (int i = 0; i < n; ++i) std::swap(cards[i], cards[engine::Random::Range(0, n)]);
        for (int j = 0; j < n && j < kCardCount; ++j) {
            UIAdRewardCard* card = cards[j].get();
            engine::RectTransform* rt = RectOf(card);
            if (!rt) continue;
            engine::Ref<UIAdRewardCard> ref(card);
            // From here on j is the slot a card lies in, not its index. Drift starts only on
            // arrival.
            engine::Tweens::AnchorPos(rt, self->m_cardOriginalPositions[j], 0.6f)
                ->SetDelay(m_cardSeparateDelay[j])
                ->SetEase(engine::Ease::InOutQuart)
                ->OnComplete([ref] {
                    if (UIAdRewardCard* c = ref.get()) c->Drift();
                });
        }
        SFXMgr::S().Effect(EffectSound::DealADCards);
    }(this));
    StartCoroutine([](UIFlipCardDialog* self) -> engine::Routine {  // ready
        // Taps open 1.1 s after the shuffle begins, time for the cards to travel back to their
        // slots.
        co_await engine::WaitForSeconds{5.4f};
        if (engine::Text* hint = self->m_textClickHint.get()) ScaleIn(hint->transform(), 0);
        for (auto& ref : self->m_cards)
            if (UIAdRewardCard* card = ref.get()) card->ActiveClick(true);
    }(this));
}

void UIFlipCardDialog::ApplyOrientation(bool isPortrait) {
    for (int i = 0; i < kCardCount && i < static_cast<int>(m_cards.size()); ++i) {
        engine::RectTransform* rt = RectOf(m_cards[i].get());
        if (!rt) continue;
        // Moves still running on the card would overwrite the new position, so they are stopped
        // first.
        engine::Tweens::KillTarget(rt);
        const engine::Vector3 p = isPortrait ? m_posPortrait[i] : m_posLandScape[i];
        rt->set_anchoredPosition({p.x, p.y});
        // Recorded for InitUI's starting columns and for the deal and spread, which move cards to
        // these positions.
        m_cardOriginalPositions[i] = rt->anchoredPosition();
    }
}

void UIFlipCardDialog::OnOrientationChanged(bool isPortrait) { ApplyOrientation(isPortrait); }

void UIFlipCardDialog::InitUI() {
    const float H = Utils::GetCanvasSize().y;
    // Scales are noted before the cards are shrunk to zero below, as the deal grows them back to
    // these values.
    for (int i = 0; i < kCardCount && i < static_cast<int>(m_cards.size()); ++i) {
        engine::RectTransform* rt = RectOf(m_cards[i].get());
        m_cardOriginalScales[i] = rt ? rt->localScale().x : 1;
    }
    // Card 0 starts in the centre, the others at the top or bottom edge in the column of an outer
    // slot. On a portrait canvas 1920 high, card 1 starts at (-300, 960).
    const engine::Vector2 start[kCardCount] = {{0, 0},
                                                 {m_cardOriginalPositions[0].x, H / 2},
                                                 {m_cardOriginalPositions[3].x, -H / 2},
                                                 {m_cardOriginalPositions[4].x, -H / 2},
                                                 {m_cardOriginalPositions[1].x, H / 2}};
    for (int i = 0; i < kCardCount && i < static_cast<int>(m_cards.size()); ++i) {
        engine::RectTransform* rt = RectOf(m_cards[i].get());
        if (!rt) continue;
        rt->set_anchoredPosition(start[i]);
        rt->set_localScale({0, 0, 1});
        rt->set_localEulerAngles({0, 0, 180});
    }
    if (engine::RectTransform* title = m_rtTitle.get()) {
        title->gameObject()->SetActive(false);
        // The resting place is saved before the title is lifted out of view. With a height of 123
        // on a canvas 1920 high it waits at y = 960 + 61.5, just above the top edge.
        m_titleOriginalPisition = title->anchoredPosition();
        title->set_anchoredPosition({m_titleOriginalPisition.x, H / 2 + title->sizeDelta().y / 2});
        title->set_sizeDelta({260, 123});
    }
    // Hidden twice over: inactive, and at scale 0 so that they can later grow from nothing.
    for (engine::Transform* t : {m_closeButton ? m_closeButton->transform() : nullptr, m_claimButton ? m_claimButton->transform() : nullptr,
                                 m_textClickHint ? m_textClickHint->transform() : nullptr}) {
        if (!t) continue;
        t->gameObject()->SetActive(false);
        t->set_localScale({0, 0, 1});
    }
    if (engine::GameObject* removeAds = m_buttonRemoveAds.get()) {
        removeAds->SetActive(false);
        removeAds->transform()->set_localScale({0, 0, 1});
    }
    if (engine::Image* mask = m_imageClaimMask.get()) {
        mask->gameObject()->SetActive(false);
        mask->set_color({0, 0, 0, 0});
    }
    if (engine::Button* b = m_closeButton.get()) b->onClick.Add(this, &UIFlipCardDialog::OnClickClose);
    if (engine::Button* b = m_claimButton.get()) b->onClick.Add(this, &UIFlipCardDialog::OnClickClaim);
}

void UIFlipCardDialog::OnClickedCard(UIAdRewardCard* chosen) {
    // The first tap settles the round; further taps, or taps after closing, change nothing.
    if (m_chosen || m_closed || !chosen) return;
    m_chosen = chosen;
    if (engine::Text* hint = m_textClickHint.get()) {
        engine::Ref<engine::Text> ref(hint);
        engine::Tweens::Scale(hint->transform(), 0.0f, 0.3f)->SetEase(engine::Ease::InOutQuad)->OnComplete([ref] {
            if (engine::Text* h = ref.get()) h->gameObject()->SetActive(false);
        });
    }
    for (int i = 0; i < static_cast<int>(m_cards.size()); ++i) {
        UIAdRewardCard* card = m_cards[i].get();
        if (!card) continue;
        card->ActiveClick(false);
        if (card == chosen) {
            const int index = card->index();
            // Looked up by the card's own index, as i is its shuffled place and would give another
            // card's coins.
            m_reward = index >= 0 && index < kCardCount ? m_adRewards[index] : 0;
        } else {
            // The rest open one after another following the chosen one: 0.65 s for place 0, up to
            // 1.25 s for place 4. Their pivot is already 0.5 after Drift, so they do not shift.
            card->Filp(0.5f, 0.5f + 0.15f * (i + 1));
        }
    }
    if (engine::Image* mask = m_imageClaimMask.get()) {
        mask->gameObject()->SetActive(true);
        engine::Tweens::ColorTo(mask, {0, 0, 0, 0.5f}, 0.3f);
        if (engine::RectTransform* rt = RectOf(chosen)) {
            // The chosen card leaves its group and becomes the last child beside the mask, so it
            // is drawn above the darkening. Keeping its world position avoids a jump.
            rt->SetParent(mask->transform()->parent(), true);
            rt->SetAsLastSibling();
            // Ends a spread move that may still be running, which would pull against the move to
            // (0, 60), where the claim light sits.
            engine::Tweens::KillTarget(rt);
            engine::Tweens::AnchorPos(rt, {0, 60}, 0.3f)->SetDelay(0.2f)->SetEase(engine::Ease::InOutSine);
            engine::Tweens::Scale(rt, 1.2f, 0.3f)->SetDelay(0.2f)->SetEase(engine::Ease::InOutSine);
        }
    }
    chosen->Filp(0.5f, 0);
    chosen->Flash();
    if (engine::Button* claim = m_claimButton.get()) {
        // Needed because the chosen card has just become the last child and would cover the
        // button.
        claim->transform()->SetAsLastSibling();
        claim->gameObject()->SetActive(true);
        // Copied so that the lambda does not need the dialog. The ad is requested when the button
        // starts to grow, 0.6 s after the pick and so after the card's 0.5 s flip.
        const int adId = interstitialADID;
        engine::Tweens::Scale(claim->transform(), 1.0f, 0.3f)->SetDelay(0.6f)->SetEase(engine::Ease::InOutQuad)->OnStart([adId] {
            ADMgr::S().ShowInterstitialAD(adId, 0.3f, false);
        });
    }
    // Offered only to players without the ad-free purchase, and only if the configuration switches
    // it on.
    if (!PnJni::IsIAPNoAD() && DataMgr::S().q5Config().GetRemoveAdsButtonIsActive())
        if (engine::GameObject* removeAds = m_buttonRemoveAds.get()) {
            removeAds->transform()->SetAsLastSibling();
            ScaleIn(removeAds->transform(), 1.1f);
        }
    if (engine::Image* light = m_imageClaimLight.get()) {
        light->gameObject()->SetActive(true);
        light->set_color({1, 1, 1, 0});
        engine::Tweens::Fade(light, 1, 0.5f)->SetDelay(0.4f);
    }
    // After a pick the way out is through claiming; OnClickClose refuses as well once m_chosen is
    // set.
    if (engine::Button* close = m_closeButton.get()) close->gameObject()->SetActive(false);
}

void UIFlipCardDialog::OnClickClaim() {
    if (m_claimed || m_closed || !m_chosen) return;
    // Set before anything is paid, so a second tap cannot pay again.
    m_claimed = true;
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    AdInfo& info = DataMgr::S().adInfo();
    // A stored negative count is treated as 0, so -3 becomes 1, and the largest int stays as it
    // is. The count rises here and not on closing, so leaving without a pick does not move on to
    // the next order table.
    info.set_todayFlipCardCount(Tessel::SaturatingAdd(std::max(0, info.todayFlipCardCount()), 1));
    Player& player = DataMgr::S().player();
    player.AddCoins(m_reward);
    // Reward, callback and card position are taken into locals because the dialog may be gone
    // after CloseUIDialog; nothing below that call reads a member.
    const int reward = m_reward;
    CloseCallback callback = std::move(closeCallback);
    closeCallback = nullptr;
    const engine::Vector3 from = m_chosen ? m_chosen->transform()->position() : engine::Vector3{0, 0, 0};
    UIMgr::S().CloseUIDialog(UIDialogName::FlipCardDialog);
    UIMgr::S().AddCoins(reward, from, nullptr, true);
    if (callback) callback();
}

void UIFlipCardDialog::OnClickClose() {
    if (m_claimed || m_closed || m_chosen) return;
    m_closed = true;
    CloseCallback callback = std::move(closeCallback);
    closeCallback = nullptr;
    // Here the callback runs before the dialog is closed, while OnClickClaim runs it afterwards.
    // The count and the coins stay untouched.
    if (callback) callback();
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::FlipCardDialog);
}

void UIFlipCardDialog::OnDestroy() {
    // Removes the handler only if it was added, and allows for the manager being gone already.
    if (m_subscribed)
        if (AdaptMgr* adapt = AdaptMgr::S()) adapt->onOrientationChanged.Remove(this, &UIFlipCardDialog::OnOrientationChanged);
    m_subscribed = false;
    if (engine::Button* b = m_closeButton.get()) b->onClick.Remove(this, &UIFlipCardDialog::OnClickClose);
    if (engine::Button* b = m_claimButton.get()) b->onClick.Remove(this, &UIFlipCardDialog::OnClickClaim);
}

engine::GameObject* UIFlipCardDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("FlipCardDialog");
    engine::GameObject* go = root->gameObject();
    auto* dim = root->gameObject()->AddComponent<engine::Image>();
    dim->set_color({0.05f, 0.08f, 0.16f, 0.85f});
    auto* dialog = go->AddComponent<UIFlipCardDialog>();
    for (int level = 0; level < kCardCount; ++level)
        dialog->m_spriteAdRewards.push_back(engine::Sprite::Load("art/flipcard/reward_" + std::to_string(level) + ".png"));

    // Low enough for a landscape screen too.
    engine::RectTransform* title = TemplateRect("Title", root, {600, 123}, {0, 475});
    auto* titleImage = title->gameObject()->AddComponent<engine::Image>();
    titleImage->set_color({0.85f, 0.35f, 0.25f, 1});
    titleImage->raycastTarget = false;
    TemplateLabel(TemplateFill("Text", title), Loc::Get("Flip Card"), 56, {1, 1, 1, 1}, true);
    dialog->m_rtTitle = title;

    dialog->m_textClickHint = TemplateLabel(TemplateRect("ClickHint", root, {900, 80}, {0, -520}), Loc::Get("Tap a card"), 46, {1, 1, 1, 1}, false);
    engine::RectTransform* lightRt = TemplateRect("ClaimLight", root, {700, 700}, {0, 60});
    auto* light = lightRt->gameObject()->AddComponent<engine::Image>();
    light->set_sprite(engine::Sprite::Load("art/luckyspin/light.png"));
    light->raycastTarget = false;
    lightRt->gameObject()->SetActive(false);
    // A zero-sized parent in the centre, so card positions count from the middle of the screen. It
    // is created before the mask, which therefore darkens the cards.
    engine::RectTransform* cards = TemplateRect("Cards", root, {0, 0}, {0, 0});
    for (int i = 0; i < kCardCount; ++i) {
        engine::GameObject* card = UIAdRewardCard::BuildTemplate(i);
        card->transform()->SetParent(cards, false);
        // The list starts in index order, which Start relies on when it hands out rewards.
        dialog->m_cards.push_back(card->GetComponent<UIAdRewardCard>());
    }
    engine::RectTransform* maskRt = TemplateFill("ClaimMask", root);
    auto* mask = maskRt->gameObject()->AddComponent<engine::Image>();
    mask->set_color({0, 0, 0, 0});
    dialog->m_imageClaimMask = mask;
    // The light shines over the mask, behind the chosen card.
    lightRt->SetAsLastSibling();
    dialog->m_imageClaimLight = light;
    dialog->m_claimButton = TemplateCaptionButton("ButtonClaim", root, {440, 140}, {0, -420}, kGreen, Loc::Get("Claim"), 52);
    dialog->m_closeButton = TemplateCloseButton(root, {440, 475});
    engine::Button* removeAds =
        TemplateCaptionButton("ButtonRemoveAds", root, {440, 110}, {0, -600}, {0.20f, 0.45f, 0.75f, 1}, Loc::Get("Remove Ads"), 40);
    dialog->m_buttonRemoveAds = removeAds->gameObject();
    // Static, so a missing hook is logged once for the whole run, not for each template built. The
    // button itself exists either way.
    static std::atomic_flag told;
    if (addRemoveAdsButton) addRemoveAdsButton(removeAds->gameObject());
    else Tessel::LogUnsetHookOnce(told, "UIFlipCardDialog: addRemoveAdsButton is not installed");
    return go;
}
