/*
 * Shows the day's goals with an activity bar and chests, and claims finished goals one after
 * another. Awake takes a snapshot of what is unclaimed, Start fills the view, and ClaimAll marks
 * and pays everything before any animation. Each goal then passes through ClaimNext,
 * OnTokensArrived, OpenChest and OnChestDone, which calls ClaimNext for the next one until
 * AutoCloseSelf ends the chain. Goal k of the snapshot belongs to chest m_finishCount + k, so
 * m_finishCount must keep its Awake value throughout.
 */
#include "tasks/ui/DailyGoalDialog.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/ad/ADMgr.h"
#include "tasks/ui/DailyGoalCell.h"
#include "tasks/ui/DailyGoalRewardDialog.h"
#include "tasks/ui/DailyGoalsUI.h"
#include "tasks/ui/EntryButtonHooks.h"

namespace {

int BaseReward() {
    GameDefines* defines = GameDefines::S();
    return defines ? defines->kDailyGoalBaseReward : GameDefines::kDefaultDailyGoalBaseReward;
}

void RefreshGoalButton() {
    EntryButtonHooks::RefreshDailyGoalIcon();
}

}  // namespace

// Opens the dialog or, when it is already open, adds to its settings. An autoOpen of false doesn't
// undo an earlier true. If no dialog results, closeCallback runs at once, so a caller waiting for
// the close isn't left hanging.
void DailyGoalDialog::Show(bool autoOpen, float delayTime, CloseCallback closeCallback) {
    bool given = false;
    // The lambda captures locals by reference and sets given, so it has to run before OpenUIDialog
    // returns.
    UIMgr::S().OpenUIDialog(UIDialogName::DailyGoalDialog, [&](engine::GameObject* go) {
        DailyGoalDialog* dialog = go ? go->GetComponent<DailyGoalDialog>() : nullptr;
        if (!dialog) return;
        if (autoOpen) dialog->m_autoOpen = true;
        dialog->m_showingDelayTime = delayTime;
        // Asked again while open: whoever waited before still hears back, then the new caller.
        if (CloseCallback before = std::move(dialog->m_closeCallback); before && closeCallback)
            dialog->m_closeCallback = [before, after = std::move(closeCallback)] {
                before();
                after();
            };
        else
            dialog->m_closeCallback = before ? std::move(before) : std::move(closeCallback);
        given = true;
    });
    if (!given && closeCallback) closeCallback();
}

void DailyGoalDialog::Awake() {
    TaskDailyGoals* task = TaskDailyGoals::S();
    if (!task) return;
    // Keeps the types rather than the Goal pointers; later steps look each goal up again and cope
    // with one that is gone.
    for (TaskDailyGoals::Goal* goal : task->unclaimedDailyGoals()) m_unclaimedDailyGoals.push_back(goal->conditionType);
    m_goalCount = static_cast<int>(task->GetAllDailyGoals().size());
    m_finishCount = task->finishedAndClaimedCount();
    // Unclaimed goals turn on the claim run even when the caller didn't ask for it.
    if (!m_unclaimedDailyGoals.empty()) m_autoOpen = true;
}

void DailyGoalDialog::Start() {
    if (m_autoOpen) {
        // During a claim run the player can't close the dialog by this button; the chain closes it
        // at its end.
        if (engine::Button* b = m_buttonClose.get()) b->gameObject()->SetActive(false);
    }
    ADMgr::S().PauseBbanner();
    // Remembered so that OnDestroy resumes the banner only if Start has paused it.
    m_bannerPaused = true;
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &DailyGoalDialog::OnClickClose);
    if (engine::Slider* s = m_sliderActive.get())
        s->SetValueWithoutNotify(m_goalCount > 0 ? static_cast<float>(m_finishCount) / m_goalCount : 0.f);
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    SetBoxes();
    // The rows must be built before ClaimAll marks the goals as claimed. Otherwise they would
    // appear already stamped, with their points hidden, and there would be nothing left to
    // animate.
    BuildCells();
    if (m_autoOpen) ClaimAll();
}

void DailyGoalDialog::OnDestroy() {
    engine::Tweens::KillTarget(this);
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Remove(this, &DailyGoalDialog::OnClickClose);
    if (m_bannerPaused) ADMgr::S().ResumeBbanner();
}

// Returns null for a chest number out of range, a lost chest or a missing child. Callers test for
// that, so a goal without a chest of its own still passes through the chain.
engine::Image* DailyGoalDialog::BoxImage(int box, const char* child) const {
    if (box < 0 || box >= static_cast<int>(m_goRewardBoxs.size())) return nullptr;
    engine::GameObject* go = m_goRewardBoxs[box].get();
    engine::Transform* t = go ? go->transform()->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
}

// Draws the state from before this claim run. With 1 goal claimed and 1 unclaimed, chest 0 is open
// and chests 1 and 2 are closed; OnChestDone opens chest 1 later.
void DailyGoalDialog::SetBoxes() {
    const int unclaimed = static_cast<int>(m_unclaimedDailyGoals.size());
    auto sprite = [](const std::vector<std::shared_ptr<engine::Sprite>>& list, int a) {
        return a < static_cast<int>(list.size()) ? list[a] : nullptr;
    };
    for (int a = 0; a < static_cast<int>(m_goRewardBoxs.size()); ++a) {
        if (engine::Image* box = BoxImage(a, "ImageBox")) box->set_sprite(sprite(m_resDailyGoalBox, a));
        engine::Image* open = BoxImage(a, "ImageBoxOpen");
        engine::Image* close = BoxImage(a, "ImageBoxClose");
        if (a < m_finishCount) {
            if (open) {
                open->set_sprite(sprite(m_resDailyGoalBoxOpen, a));
                open->gameObject()->SetActive(true);
            }
            if (close) close->gameObject()->SetActive(false);
        } else {
            if (close) {
                close->set_sprite(sprite(m_resDailyGoalBoxClose, a));
                close->gameObject()->SetActive(true);
            }
            if (open) {
                // Chests due to open in this run get their open picture now, while hidden, because
                // OnChestDone merely switches the image on.
                if (a < m_finishCount + unclaimed) open->set_sprite(sprite(m_resDailyGoalBoxOpen, a));
                open->gameObject()->SetActive(false);
            }
        }
        if (engine::Image* can = BoxImage(a, "ImageBoxCanOpen")) can->gameObject()->SetActive(false);
    }
}

void DailyGoalDialog::BuildCells() {
    TaskDailyGoals* task = TaskDailyGoals::S();
    engine::GameObject* content = m_goTaskCellContent.get();
    if (!task || !content || !m_goTaskCell) return;
    for (const auto& goal : task->GetAllDailyGoals()) {
        engine::GameObject* go = m_goTaskCell();
        if (!go) continue;
        go->transform()->SetParent(content->transform(), false);
        // Rows go down from the top in steps of 240: three goals stand at 240, 0 and -240, which
        // fills the 720 high content.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform()))
            rt->set_anchoredPosition({0, DailyGoalCell::kRowStep * (1 - static_cast<float>(m_cells.size()))});
        auto* cell = go->GetComponent<DailyGoalCell>();
        if (cell) {
            cell->topBarExpImage = m_imageTopExp;
            cell->SetCellData(goal->conditionType, m_autoOpen, goal->isFinishedAndClaimed());
        }
        // Added even when the component is missing, so later rows keep their index; ClaimNext
        // finds a row by goalID - 1.
        m_cells.emplace_back(cell);
        go->SetActive(true);
    }
}

// Marks all goals and credits the base coins in one go, so an interrupted animation costs the
// player nothing of them. With nothing unclaimed, levels stays 0 and ClaimNext goes straight to
// the closing step.
void DailyGoalDialog::ClaimAll() {
    TaskDailyGoals* task = TaskDailyGoals::S();
    if (!task) return;
    int levels = 0;
    for (size_t i = 0; i < m_unclaimedDailyGoals.size(); ++i) {
        if (TaskDailyGoals::Goal* goal = task->GetDailyGoalByType(m_unclaimedDailyGoals[i])) goal->set_isClaimed(true);
        // Each chest pays its own number times the base reward. With 1 goal already claimed and 2
        // unclaimed, the levels are 2 + 3 = 5.
        levels += m_finishCount + static_cast<int>(i) + 1;
    }
    m_claimedLevels = levels;
    Player& player = DataMgr::S().player();
    player.AddCoins(BaseReward() * levels);
    m_animationIndex = 0;
    ClaimNext();
}

void DailyGoalDialog::ClaimNext() {
    // Copied into the callbacks, so each later step knows its goal without reading
    // m_animationIndex again.
    const int k = m_animationIndex;
    if (k >= static_cast<int>(m_unclaimedDailyGoals.size())) {
        AutoCloseSelf();
        return;
    }
    TaskDailyGoals* task = TaskDailyGoals::S();
    TaskDailyGoals::Goal* goal = task ? task->GetDailyGoalByType(m_unclaimedDailyGoals[k]) : nullptr;
    // Goal ids count from 1, rows from 0. A missing goal gives -1 and thus no row.
    const int row = goal ? goal->goalID - 1 : -1;
    DailyGoalCell* cell = row >= 0 && row < static_cast<int>(m_cells.size()) ? m_cells[row].get() : nullptr;
    const engine::Ref<DailyGoalDialog> self(this);
    auto arrived = [self, k](float d) {
        if (self) self->OnTokensArrived(k, d);
    };
    if (cell) cell->DoCellClaimBonusAnimation(arrived);
    else arrived(0);  // no row to stamp: the chest still opens
}

// The bar waits for duration and then fills for twice as long, so an arrival with 0.5 s opens the
// chest after 1.5 s. The setter skips a slider that has gone meanwhile.
void DailyGoalDialog::OnTokensArrived(int k, float duration) {
    SFXMgr::S().Effect(EffectSound::AddDailyGoalExp);
    const engine::Ref<DailyGoalDialog> self(this);
    // With 1 of 3 goals claimed before, the first new one (k = 0) moves the bar to 2/3 and the
    // next to 3/3.
    const float to = m_goalCount > 0 ? static_cast<float>(m_finishCount + k + 1) / m_goalCount : 1.f;
    engine::Ref<engine::Slider> slider = m_sliderActive;
    auto done = [self, k] {
        if (self) self->OpenChest(k);
    };
    if (!slider) {
        done();
        return;
    }
    engine::Tweens::To([slider] { return slider ? slider->value() : 0.f; },
                       [slider](float v) {
                           if (slider) slider->SetValueWithoutNotify(v);
                       },
                       to, 2 * duration)
        ->SetDelay(duration)
        ->SetTarget(this)
        ->OnComplete(done);
}

// Brightens the dimmed box and lid, then opens the reward dialog. Only the lid's tween carries the
// chain on; without a lid the reward dialog opens immediately.
void DailyGoalDialog::OpenChest(int k) {
    const int box = m_finishCount + k;
    const engine::Ref<DailyGoalDialog> self(this);
    auto open = [self, k] {
        if (!self) return;
        // The reward dialog gets the chest number counted from 1: with m_finishCount 1 and k 0,
        // chest index 1 becomes 2.
        DailyGoalRewardDialog::Show(self->m_finishCount + k + 1, [self, k](int coins) {
            if (self) self->OnChestDone(k, coins);
        });
    };
    engine::Image* lid = BoxImage(box, "ImageBoxClose");
    if (engine::Image* image = BoxImage(box, "ImageBox")) engine::Tweens::ColorTo(image, engine::Color::white(), kBoxTint)->SetTarget(this);
    if (!lid) {
        open();
        return;
    }
    engine::Tweens::ColorTo(lid, engine::Color::white(), kBoxTint)->SetTarget(this)->OnComplete(open);
}

void DailyGoalDialog::OnChestDone(int k, int coins) {
    const int box = m_finishCount + k;
    if (engine::Image* open = BoxImage(box, "ImageBoxOpen")) open->gameObject()->SetActive(true);
    if (engine::Image* close = BoxImage(box, "ImageBoxClose")) close->gameObject()->SetActive(false);
    // A paid video's extra goes into the balance now: the goals were stored as claimed before the
    // chests opened, so coins kept back for the end would be lost with the process.
    if (coins > 0) {
        Player& player = DataMgr::S().player();
        player.AddCoins(coins);
    }
    // Summed only for the amount AutoCloseSelf passes on; the balance already has these coins.
    m_totalRewardCoins += coins;
    m_animationIndex = k + 1;
    ClaimNext();
}

// Passes on the whole run's sum, extras plus base reward times levels, without touching Player,
// since ClaimAll and OnChestDone have credited both parts. The goal icon is refreshed even if the
// dialog is gone by then.
void DailyGoalDialog::AutoCloseSelf() {
    const engine::Ref<DailyGoalDialog> self(this);
    UIMgr::S().AddCoins(m_totalRewardCoins + BaseReward() * m_claimedLevels, engine::Vector3::zero(),
                        [self] {
                            RefreshGoalButton();
                            if (self) self->CloseAndCallBack();
                        },
                        true);
}

void DailyGoalDialog::CloseAndCallBack() {
    // Keeps a second call from closing again or reporting twice.
    if (m_closed) return;
    m_closed = true;
    // Taken out of the member first, because closing may destroy the dialog while its callback is
    // still to run.
    CloseCallback callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
    if (callback) callback();
}

void DailyGoalDialog::OnClickClose() {
    RefreshGoalButton();
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
}

engine::GameObject* DailyGoalDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("DailyGoalDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {960, 1240});
    auto* dialog = go->AddComponent<DailyGoalDialog>();
    TemplateLabel(TemplateRect("Title", panel, {760, 100}, {0, 540}), Loc::Get("Daily Goals"), 58, kInk, true);
    TemplateLabel(TemplateRect("Hint", panel, {840, 70}, {0, 460}), Loc::Get("DailyGoalsHint"), 36, kInk, false);

    // The activity bar with its icon at the left end, the three chests above their places on it.
    dialog->m_sliderActive = TemplateBar("SliderActive", panel, {640, 40}, {20, 200});
    dialog->m_imageTopExp = DailyGoalsUI::Picture("ImageTopExp", panel, {96, 96}, {-350, 200}, "ui/goals/token.png");
    for (int a = 0; a < 3; ++a) {
        const std::string n = std::to_string(a + 1);
        // The bar is 640 wide around x = 20, so it runs from -300 to 340. The chests stand at its
        // thirds, about -87, 127 and 340, where the fill ends after one, two and three of three
        // goals.
        engine::RectTransform* box = TemplateRect("RewardBox" + n, panel, {150, 150}, {20 - 320 + 640.f * (a + 1) / 3, 320});
        // BoxImage finds these children by name, so a renamed picture would silently drop out of
        // the chest's display.
        DailyGoalsUI::Picture("ImageBox", box, {150, 150}, {0, 0}, "");
        engine::Image* close = DailyGoalsUI::Picture("ImageBoxClose", box, {120, 120}, {0, 0}, "");
        engine::Image* open = DailyGoalsUI::Picture("ImageBoxOpen", box, {120, 120}, {0, 0}, "");
        engine::Image* can = DailyGoalsUI::Picture("ImageBoxCanOpen", box, {150, 150}, {0, 0}, "ui/spark.png");
        // The box and its lid are drawn dimmed until their chest opens.
        const engine::Color dim{0.8f, 0.8f, 0.8f, 1};
        box->Find("ImageBox")->gameObject()->GetComponent<engine::Image>()->set_color(dim);
        close->set_color(dim);
        open->gameObject()->SetActive(false);
        can->gameObject()->SetActive(false);
        dialog->m_goRewardBoxs.emplace_back(box->gameObject());
        dialog->m_resDailyGoalBox.push_back(engine::Sprite::Load("art/ui/goals/box_" + n + ".png"));
        dialog->m_resDailyGoalBoxClose.push_back(engine::Sprite::Load("art/ui/goals/box_close_" + n + ".png"));
        dialog->m_resDailyGoalBoxOpen.push_back(engine::Sprite::Load("art/ui/goals/box_open_" + n + ".png"));
    }

    engine::RectTransform* content = TemplateRect("TaskCellContent", panel, {880, 720}, {0, -200});
    dialog->m_goTaskCellContent = content->gameObject();
    // Every call builds a fresh row, and BuildCells calls it once per goal.
    dialog->m_goTaskCell = [] { return DailyGoalCell::BuildTemplate(); };
    dialog->m_buttonClose = TemplateCloseButton(panel, {420, 560});
    return go;
}
