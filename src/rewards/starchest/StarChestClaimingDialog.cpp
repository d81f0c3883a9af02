/*
 * Plays the leaving of the three reward slots once a chest is claimed. Show opens the dialog and
 * passes the slots to Take, which makes them children of this dialog and starts one timed sequence
 * per slot plus one that closes the dialog. A slot's sequence ends in SendAway, which looks up the
 * reward with the same index in TaskStarChest, so slot order and reward order must agree. The
 * times are tuned to each other: the last slot finishes just as the dialog closes.
 */
#include "rewards/starchest/StarChestClaimingDialog.h"

#include <atomic>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/core/UnsetHook.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/effects/NotificationBgEffect.h"
#include "rewards/starchest/TaskStarChest.h"

// The lambda writes to a local by reference, so it has to run inside the OpenUIDialog call. If it
// gets no dialog, the flag stays false and the close message is sent from here instead.
void StarChestClaimingDialog::Show(const std::vector<engine::GameObject*>& rewards, int mults) {
    bool given = false;
    UIMgr::S().OpenUIDialog(UIDialogName::StarChestClaimingDialog, [&](engine::GameObject* go) {
        StarChestClaimingDialog* dialog = go ? go->GetComponent<StarChestClaimingDialog>() : nullptr;
        if (!dialog) return;
        dialog->Take(rewards, mults);
        given = true;
    });
    if (!given) Tessel::EventSystem::S().Send(UICommonMessage::StarChestClose, Tessel::Args{});
}

void StarChestClaimingDialog::Take(const std::vector<engine::GameObject*>& rewards, int mults) {
    m_mults = mults;
    m_rewards.clear();
    for (engine::GameObject* slot : rewards) {
        // Keeps the slot's world place. The move must happen before the opener closes its own
        // dialog, or the slots would go with it.
        if (slot) slot->transform()->SetParent(transform(), true);
        // A null slot is stored too, so that index i still means reward i in SendAway.
        m_rewards.emplace_back(slot);
    }
    const engine::Ref<StarChestClaimingDialog> self(this);
    // Slot 0 shrinks from 0.3 to 0.6 s, slot 2 from 0.7 to 1.0 s. Slots past the third get no
    // sequence.
    for (size_t i = 0; i < m_rewards.size() && i < kSlotDelays.size(); ++i) {
        auto* rt = m_rewards[i] ? dynamic_cast<engine::RectTransform*>(m_rewards[i]->transform()) : nullptr;
        if (!rt) continue;
        engine::SequencePtr seq = engine::Tweens::NewSequence();
        seq->AppendInterval(kSlotDelays[i]);
        // Size, not scale: a zero scale would shrink the icon child as well, and SendAway still
        // has to fly it.
        seq->Append(engine::Tweens::Size(rt, {0, 0}, kShrinkTime)->SetEase(engine::Ease::InOutCirc));
        seq->AppendCallback([self, i] {
            if (StarChestClaimingDialog* d = self.get()) d->SendAway(i);
        });
        // The slot is a child of this dialog now, so the run dies with either.
        seq->SetTarget(rt);
    }
    engine::SequencePtr close = engine::Tweens::NewSequence();
    close->AppendInterval(kCloseTime);
    close->AppendCallback([self] {
        if (!self) return;
        Tessel::EventSystem::S().Send(UICommonMessage::StarChestClose, Tessel::Args{});
        UIMgr::S().CloseUIDialog(UIDialogName::StarChestClaimingDialog);
    });
    close->SetTarget(this);
}

void StarChestClaimingDialog::SendAway(size_t i) {
    engine::GameObject* slot = i < m_rewards.size() ? m_rewards[i].get() : nullptr;
    TaskStarChest* task = TaskStarChest::S();
    // The rewards are read from the task only now, so both lists are checked against the index.
    if (!slot || !task || i >= task->m_rewardInfos.size()) return;
    const TaskStarChest::RewardInfo& reward = task->m_rewardInfos[i];
    if (reward.rewardType == TaskStarChest::RewardType::Coin) {
        UIMgr::S().AddCoins(reward.coins * m_mults, slot->transform()->position(), {}, true);
        return;
    }
    engine::Transform* icon = slot->transform()->Find("ImageRewardIcon");
    if (!icon) return;
    static std::atomic_flag told = ATOMIC_FLAG_INIT;
    if (!themeButtonWorldPos) Tessel::LogUnsetHookOnce(told, "StarChestClaimingDialog::themeButtonWorldPos is not set");
    const std::optional<engine::Vector3> to = themeButtonWorldPos ? themeButtonWorldPos() : std::nullopt;
    const bool cardBack = reward.item && reward.item->itemType() == ThemeItem::ItemType::CardBack;
    // A flight that Show turns down also falls through to the shrink below. For slot 2 that runs
    // from 1.0 to 1.1 s, up to the close.
    if (to && NotificationBgEffect::Show(icon, !cardBack, icon->position(), *to, {})) return;
    // No theme button on screen: the item shrinks away where it stands, before the dialog goes.
    engine::Tweens::Scale(icon, 0, kStandingShrinkTime)->SetTarget(icon);
}

void StarChestClaimingDialog::OnDestroy() {
    engine::Tweens::KillTarget(this);
}

engine::GameObject* StarChestClaimingDialog::BuildTemplate() {
    engine::RectTransform* root = PopupTemplateRoot("StarChestClaimingDialog");
    engine::GameObject* go = root->gameObject();
    go->AddComponent<StarChestClaimingDialog>();
    return go;
}
