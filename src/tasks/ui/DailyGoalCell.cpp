/*
 * Shows one daily goal as a row, sends the player to where that goal advances, and plays the claim
 * animation. The dialog builds the row hidden, gives it the token target and calls SetCellData
 * before showing it. For a claim, DoCellClaimBonusAnimation keeps the dialog's callback in
 * m_arrivedCallback until StartTokenFlight hands it to the token effect, or calls it directly when
 * there is no effect. The Go button branches on the stored goal type; the video branch comes back
 * through OnVideoDismiss.
 */
#include "tasks/ui/DailyGoalCell.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/Format.h"
#include "foundation/core/GameMessage.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/coin/TokensFlyEffect.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/DailyGoalsUI.h"

using DailyGoalType = TaskDailyGoals::DailyGoalType;

void DailyGoalCell::Start() {
    if (engine::Button* b = m_buttonGo.get()) b->onClick.Add(this, &DailyGoalCell::OnClickButtonGo);
}

void DailyGoalCell::OnDestroy() {
    // The claim sequence has this row as its target, so this stops it before its steps can touch a
    // destroyed row.
    engine::Tweens::KillTarget(this);
    if (engine::Button* b = m_buttonGo.get()) b->onClick.Remove(this, &DailyGoalCell::OnClickButtonGo);
    ADMgr::S().RemoveRewardVideoListener(kVideoAdId);
}

// Stores the type before looking up the goal, since OnClickButtonGo branches on it. When the task
// or the goal is missing, the row's texts and visibility stay as they were.
void DailyGoalCell::SetCellData(DailyGoalType eDailyGoalType, bool isAutoOpen, bool isFinishTask) {
    m_eDailyGoalType = eDailyGoalType;
    TaskDailyGoals* task = TaskDailyGoals::S();
    TaskDailyGoals::Goal* goal = task ? task->GetDailyGoalByType(eDailyGoalType) : nullptr;
    if (!goal) return;
    if (engine::Text* t = m_textTaskReward.get()) t->set_text(std::to_string(goal->rewardValue));
    // The Go button also stays hidden on an unfinished row while the dialog claims by itself, so
    // the player can't leave in the middle of the claim chain.
    if (engine::Button* b = m_buttonGo.get()) b->gameObject()->SetActive(!isFinishTask && !isAutoOpen);
    if (engine::Image* i = m_imageFinish.get()) i->gameObject()->SetActive(isFinishTask);
    if (engine::Image* i = m_cellBgImage.get()) i->gameObject()->SetActive(false);
    if (engine::GameObject* g = m_goExpReward.get()) g->SetActive(!isFinishTask);
    if (engine::Text* t = m_textTaskContent.get()) t->set_text(Tessel::Format(Loc::Get(goal->title), goal->conditionValue));
    if (engine::Text* t = m_textTaskCondition.get())
        t->set_text(std::to_string(goal->progress()) + "/" + std::to_string(goal->conditionValue));
    // A goal that needs nothing is done from the start of the day: a full bar, not a division by 0.
    const float fill = goal->conditionValue > 0 ? static_cast<float>(goal->progress()) / goal->conditionValue : 1.f;
    if (engine::Slider* s = m_sliderTaskCondition.get()) s->SetValueWithoutNotify(fill);
}

// Runs one timeline: 1 s pause, 0.5 s for the stamp, 0.6 s for the points, then the tokens leave
// about 2.1 s after the call. Missing images are replaced by intervals of the same length, so the
// callback step is still reached at the same time.
void DailyGoalCell::DoCellClaimBonusAnimation(TokenArrivedCallback expFlyArrivedCallback) {
    m_arrivedCallback = std::move(expFlyArrivedCallback);
    engine::Image* stamp = m_imageFinish.get();
    auto* stampRt = stamp ? dynamic_cast<engine::RectTransform*>(stamp->transform()) : nullptr;
    engine::SequencePtr seq = engine::Tweens::NewSequence();
    seq->SetTarget(this);
    // 1: the stamp hides, then a pause of 1 s.
    if (stamp) stamp->gameObject()->SetActive(false);
    // An empty tween serves as the pause: 0.5 s delay plus 0.5 s run.
    seq->Append(engine::Tweens::Float(0, 1, 0.5f, [](float) {})->SetDelay(0.5f)->SetEase(engine::Ease::InOutSine));
    // 2: knocked on from above, larger and turned.
    if (stampRt) {
        // The resting pose is read now, before the callback below moves the stamp to its raised
        // start; the three tweens then lead back to it. With a rest height of 0 the stamp starts
        // at 160.
        const engine::Vector3 restScale = stampRt->localScale();
        const engine::Vector2 restPos = stampRt->anchoredPosition();
        const engine::Ref<engine::RectTransform> rt(stampRt);
        seq->AppendCallback([rt, restScale, restPos] {
            if (!rt) return;
            rt->gameObject()->SetActive(true);
            rt->set_localScale(restScale * 1.5f);
            rt->set_localEulerAngles({0, 0, -20});
            rt->set_anchoredPosition({restPos.x, restPos.y + kStampRise});
        });
        // Scale, turn and position are joined, so all three land together after 0.5 s, just when
        // the knock sounds.
        seq->Append(engine::Tweens::Scale(stampRt, restScale, 0.5f)->SetEase(engine::Ease::InCirc));
        seq->Join(engine::Tweens::LocalRotate(stampRt, {0, 0, 0}, 0.5f)->SetEase(engine::Ease::InCirc));
        seq->Join(engine::Tweens::AnchorPos(stampRt, restPos, 0.5f)->SetEase(engine::Ease::InCirc));
    } else {
        seq->AppendInterval(0.5f);
    }
    // 3: the seal's knock, the points settle.
    seq->AppendCallback([] { SFXMgr::S().Effect(EffectSound::KnockSeal); });
    if (engine::Text* points = m_textTaskReward.get()) seq->Append(engine::Tweens::Scale(points->transform(), 1.f, 0.6f));
    else seq->AppendInterval(0.6f);
    // 4: the points leave as tokens.
    const engine::Ref<DailyGoalCell> self(this);
    seq->AppendCallback([self] {
        if (self) self->StartTokenFlight();
    });
    // Comes after the flight has started, because StartTokenFlight reads the icon's position, and
    // the icon is a child of the group that shrinks to nothing here.
    if (engine::GameObject* group = m_goExpReward.get()) seq->Append(engine::Tweens::Scale(group->transform(), 0.f, 0.1f));
}

void DailyGoalCell::StartTokenFlight() {
    // Moving the callback into a local and clearing the field means one claim reports its arrival
    // from one place; a second call would find nothing to run.
    TokenArrivedCallback arrived = std::move(m_arrivedCallback);
    m_arrivedCallback = nullptr;
    engine::Image* icon = m_imageTaskRewardIcon.get();
    engine::Image* target = topBarExpImage.get();
    TokensFlyEffect* effect = nullptr;
    if (icon && target) {
        auto* iconRt = dynamic_cast<engine::RectTransform*>(icon->transform());
        auto* targetRt = dynamic_cast<engine::RectTransform*>(target->transform());
        // The effect gets the callback by name, not by move, so it is still intact for the
        // fallback below when Show returns null.
        effect = TokensFlyEffect::Show(TokensFlyEffect::TextType::TASK, kTokens, m_spriteExp, icon->transform()->position(),
                                       target->transform()->position(),
                                       targetRt ? targetRt->rect().size() : engine::Vector2{0, 0}, nullptr, arrived,
                                       iconRt ? iconRt->rect().size() : engine::Vector2{0, 0}, EffectSound::None, true);
    }
    // Without the effect the claim goes on as if the tokens had landed.
    if (!effect && arrived) arrived(0);
}

void DailyGoalCell::OnClickButtonGo() {
    SFXMgr::S().Basic(BasicSound::Tap);
    switch (m_eDailyGoalType) {
        case DailyGoalType::Play:
            StartNewGame();
            break;
        case DailyGoalType::Challenge:
            DailyChallengeDialog::Show();
            UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
            UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
            break;
        case DailyGoalType::PlayOrWatchVideo:
            // A true result means the video is on its way, and its outcome arrives later through
            // the listener. On false the button still does something useful, as a new game
            // advances this goal type too.
            if (ADMgr::S().ShowVideoAD(kVideoAdId, false)) {
                const engine::Ref<DailyGoalCell> self(this);
                // The listener may fire after the row is gone, so it holds a Ref and checks it.
                // OnDestroy removes the listener under the same id.
                ADMgr::S().AddRewardVideoListener(kVideoAdId, this, [self](bool result, ADMgr::AdType adType) {
                    if (self) self->OnVideoDismiss(result, adType);
                });
            } else {
                StartNewGame();
            }
            break;
        case DailyGoalType::None:
            break;
    }
}

// The message goes out before the dialogs close. Closing the goals dialog can take this row with
// it, so no member is used after that.
void DailyGoalCell::StartNewGame() {
    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
    UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
}

void DailyGoalCell::OnVideoDismiss(bool result, ADMgr::AdType) {
    // A video that did not end in a reward leaves everything as it is, with the dialog still open.
    if (!result) return;
    // The goals task has counted the video already. The dialog closes first; nothing after this
    // reads the row.
    UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
    GameDefines* defines = GameDefines::S();
    const int reward = defines ? defines->kWatchAdReward : GameDefines::kDefaultWatchAdReward;
    Player& player = DataMgr::S().player();
    // The balance is credited before UIMgr gets the same amount, so the coins don't depend on any
    // display finishing.
    player.AddCoins(reward);
    UIMgr::S().AddCoins(reward, engine::Vector3::zero(), nullptr, true);
    if (TaskDailyGoals* task = TaskDailyGoals::S()) task->ProcessDailyGoals(kProcessDelay, nullptr);
}

engine::GameObject* DailyGoalCell::BuildTemplate() {
    using namespace PopupColors;
    engine::GameObject* go = engine::GameObject::Create("DailyGoalCell");
    // Stays inactive until DailyGoalDialog::BuildCells has parented, placed and filled the row.
    go->SetActive(false);
    auto* root = go->AddComponent<engine::RectTransform>();
    // With a height of 220 and a kRowStep of 240, neighbouring rows are 20 apart.
    root->set_sizeDelta({860, 220});
    auto* cell = go->AddComponent<DailyGoalCell>();

    engine::RectTransform* bgRt = TemplateFill("RowBg", root);
    auto* bg = bgRt->gameObject()->AddComponent<engine::Image>();
    bg->set_color(kTab);
    bg->raycastTarget = false;
    engine::Image* cellBg = DailyGoalsUI::Picture("CellBg", root, {860, 220}, {0, 0}, "");
    cellBg->set_color(kLine);
    cell->m_cellBgImage = cellBg;

    engine::Text* content = TemplateLabel(TemplateRect("TextTaskContent", root, {560, 70}, {-130, 50}), "", 34, kInk, true);
    content->set_alignment(engine::TextAnchor::MiddleLeft);
    cell->m_textTaskContent = content;
    cell->m_sliderTaskCondition = TemplateBar("SliderTaskCondition", root, {340, 36}, {-240, -35});
    engine::Text* condition = TemplateLabel(TemplateRect("TextTaskCondition", root, {120, 50}, {20, -35}), "", 34, kInk, false);
    cell->m_textTaskCondition = condition;

    // Icon and number share this group, so SetCellData can hide them and the claim can shrink them
    // as one.
    engine::RectTransform* group = TemplateRect("ExpReward", root, {150, 70}, {165, -35});
    cell->m_goExpReward = group->gameObject();
    cell->m_imageTaskRewardIcon = DailyGoalsUI::Picture("ImageTaskRewardIcon", group, {56, 56}, {-40, 0}, "ui/goals/token.png");
    cell->m_textTaskReward = TemplateLabel(TemplateRect("TextTaskReward", group, {90, 60}, {30, 0}), "", 36, kInk, true);

    cell->m_buttonGo = TemplateCaptionButton("ButtonGo", root, {170, 100}, {335, 0}, kGreen, Loc::Get("Go"), 44);
    // The stamp sits on the same spot as the Go button. SetCellData shows the one only for a
    // finished goal and the other only for an unfinished one, so they don't overlap.
    cell->m_imageFinish = DailyGoalsUI::Picture("ImageFinish", root, {150, 150}, {335, 0}, "ui/goals/stamp.png");
    cell->m_imageFinish->gameObject()->SetActive(false);
    cell->m_spriteExp = engine::Sprite::Load("art/ui/goals/token.png");
    return go;
}
