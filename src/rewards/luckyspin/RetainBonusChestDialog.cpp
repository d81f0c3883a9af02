/*
 * Shows a returning player the coins of a held chest reward and pays them. Awake hides the hint
 * and the button and checks the reward. Start either closes at once or runs a coroutine that fills
 * one or two chest boxes, credits the player two seconds later and sets isUploaded, which OnClaim
 * waits for. OnClaim then hands the reward's id to ZuRewardMgr and closes the dialog.
 */
#include "rewards/luckyspin/RetainBonusChestDialog.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/luckyspin/LuckySpinWheel.h"

void RetainBonusChestBehaviour::Start() {
    if (engine::InlineText* t = m_textPicReward.get()) t->set_text("#coin#+" + std::to_string(coinNum));
}

// Returned inactive so that the caller can set coinNum before activating it; Start writes that
// number into the label.
engine::GameObject* RetainBonusChestBehaviour::BuildTemplate() {
    engine::GameObject* go = engine::GameObject::Create("RetainBonusChest");
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->set_sizeDelta({300, 320});
    auto* chest = go->AddComponent<RetainBonusChestBehaviour>();
    engine::RectTransform* picture = TemplateRect("Picture", rt, {220, 220}, {0, 40});
    auto* image = picture->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(engine::Sprite::Load("art/flipcard/reward_4.png"));
    image->raycastTarget = false;
    auto* text = TemplateLabel<engine::InlineText>(TemplateRect("Reward", rt, {300, 80}, {0, -120}), "", 48, PopupColors::kInk, true);
    // The name has to match the #coin# mark that Start puts in this label's text.
    text->SetPicture("coin", engine::Sprite::Load("art/ui/icon_coin_small.png"));
    chest->m_textPicReward = text;
    return go;
}

RetainBonusChestDialog::RetainBonusChestDialog() {
    RegisterMethod("Close", [this](const std::string&) { Close(); });
}

void RetainBonusChestDialog::Awake() {
    if (engine::Text* hint = m_hintText.get()) {
        hint->set_alpha(0);
        hint->gameObject()->SetActive(false);
    }
    if (engine::Button* claim = m_claimButton.get()) {
        // Zero scale is where the grow animation in Start's coroutine begins.
        claim->transform()->set_localScale({0, 0, 1});
        claim->gameObject()->SetActive(false);
        claim->onClick.Add(this, &RetainBonusChestDialog::OnClaim);
    }
    m_reward = ZuRewardMgr::S().reward();
    const auto coins = LuckySpinWheel::RetainChestCoins(m_reward);
    // A reward that RetainChestCoins refuses leaves this false, and Start then closes the dialog
    // without paying.
    m_usable = coins.has_value();
    if (m_usable) m_coins = *coins;
}

void RetainBonusChestDialog::Start() {
    if (!m_usable) {
        // Nothing to give: it goes at once.
        Close();
        return;
    }
    // self is a parameter rather than a capture: the coroutine frame keeps its parameters, while
    // captures would die with this temporary lambda while the coroutine is still suspended.
    StartCoroutine([](RetainBonusChestDialog* self) -> engine::Routine {
        co_await engine::NextFrame{};
        std::vector<engine::RectTransform*> boxes;
        if (self->m_coins.size() == 1) boxes = {self->m_oneChestContainer.get()};
        else boxes = {self->m_twoChest1stContainer.get(), self->m_twoChest2ndContainer.get()};
        for (size_t i = 0; i < boxes.size() && i < self->m_coins.size(); ++i) {
            // A chest whose box is missing is neither shown nor added to m_totalCoins, so the
            // total matches the chests on screen.
            if (!boxes[i]) continue;
            engine::GameObject* chest = RetainBonusChestBehaviour::BuildTemplate();
            chest->transform()->SetParent(boxes[i], false);
            chest->GetComponent<RetainBonusChestBehaviour>()->coinNum = self->m_coins[i];
            chest->SetActive(true);
            self->m_totalCoins = Tessel::SaturatingAdd(self->m_totalCoins, self->m_coins[i]);
        }
        co_await engine::WaitForSeconds{2};
        if (engine::Text* hint = self->m_hintText.get()) {
            hint->gameObject()->SetActive(true);
            // Fades up from the alpha 0 set in Awake and is fully visible 0.7 s after this step.
            engine::Tweens::Fade(hint, 1, 0.3f)->SetDelay(0.4f);
        }
        if (engine::Button* claim = self->m_claimButton.get()) {
            claim->gameObject()->SetActive(true);
            engine::Tweens::Scale(claim->transform(), 1.0f, 0.5f)->SetEase(engine::Ease::OutBack);
        }
        Player& player = DataMgr::S().player();
        player.AddCoins(self->m_totalCoins);
        // Raised only once the balance is credited. No co_await lies between showing the button
        // and this line, so both happen in the same resumption.
        self->isUploaded = true;
    }(this));
}

void RetainBonusChestDialog::OnClaim() {
    // Taps before the credit or after the first claim do nothing.
    if (m_claimed || !isUploaded) return;
    m_claimed = true;
    if (engine::Button* claim = m_claimButton.get()) claim->set_interactable(false);
    ZuRewardMgr::S().GetReward(m_reward.rewardId);
    UIMgr::S().AddCoins(m_totalCoins, {0, 0, 0}, nullptr, true);
    Close();
}

void RetainBonusChestDialog::Close() {
    // The callback is moved out and the member cleared before the dialog closes, so a second Close
    // finds nothing to run, and the final call uses only a local in case closing destroys this
    // object.
    CloseCallback callback = std::move(closeCallback);
    closeCallback = nullptr;
    UIMgr::S().CloseUIDialog(UIDialogName::RetainChestDialog);
    if (callback) callback();
}

void RetainBonusChestDialog::OnDestroy() {
    // Undoes the listener added in Awake.
    if (engine::Button* claim = m_claimButton.get()) claim->onClick.Remove(this, &RetainBonusChestDialog::OnClaim);
}

engine::GameObject* RetainBonusChestDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("RetainChestDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {900, 900});
    auto* dialog = go->AddComponent<RetainBonusChestDialog>();
    TemplateLabel(TemplateRect("Title", panel, {800, 100}, {0, 360}), Loc::Get("Welcome Back"), 56, kInk, true);
    // The single box overlaps the pair, but Start fills only one of the two layouts. The pair's
    // 300-wide boxes, centred at -180 and 180, span -330 to -30 and 30 to 330, leaving a gap of
    // 60.
    dialog->m_oneChestContainer = TemplateRect("OneChest", panel, {300, 320}, {0, 60});
    dialog->m_twoChest1stContainer = TemplateRect("TwoChest1st", panel, {300, 320}, {-180, 60});
    dialog->m_twoChest2ndContainer = TemplateRect("TwoChest2nd", panel, {300, 320}, {180, 60});
    dialog->m_hintText = TemplateLabel(TemplateRect("Hint", panel, {800, 80}, {0, -180}), Loc::Get("Claim"), 40, kInk, false);
    dialog->m_claimButton = TemplateCaptionButton("ButtonClaim", panel, {420, 130}, {0, -320}, kGreen, Loc::Get("Claim"), 48);
    return go;
}
