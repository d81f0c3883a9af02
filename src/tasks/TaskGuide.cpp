/*
 * Decides whether a tutorial guide is due and shows it, as a free finger on a registered target or
 * as a chain of dialogs. The CheckAndShow methods build a short-lived guide item, ask
 * startedStatus and call DoGuide only on isWorking; DoGuide does not look at the stored step
 * itself, so that order matters. The step stored under the guide's name is the state that outlives
 * the item, and the dialog callbacks write it as the player moves on. Those callbacks can run
 * after the item is gone, so they capture copies and call static functions.
 */
#include "tasks/TaskGuide.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "rewards/theme/BagBaseCell.h"
#include "rewards/theme/Theme.h"
#include "tasks/framework/TasksMgr.h"
#include "tasks/VersionNumber.h"
#include "tasks/ui/GuideButton.h"
#include "tasks/ui/GuideDialog.h"

namespace {

// A null item counts as not owned, so the result of SecondBackground or SecondEffect can be passed
// in unchecked.
bool Owned(const ThemeItem* item) {
    return item && (item->status == ThemeItem::ItemStatus::Normal || item->status == ThemeItem::ItemStatus::Selected);
}

template <class T>
const ThemeItem* Second(const Theme::ItemList<T>& list) {
    // A list with fewer than two items gives null instead of an access past its end. The pointer
    // is borrowed, so each part of the walk looks the item up again rather than keeping it in a
    // callback.
    return list.size() > 1 ? list[1].get() : nullptr;
}

const ThemeItem* SecondBackground() { return Second(DataMgr::S().theme().GetAllBackgrounds()); }
const ThemeItem* SecondEffect() { return Second(DataMgr::S().theme().GetAllEffects()); }

// A target whose theme bag cell shows the item at list position 1.
bool IsSecondItemCell(GuideButton* button) {
    // Searches upwards from the target for its cell. A null target or one outside a bag cell is
    // refused, and index 1 matches the list position that Second reads.
    const BagBaseCell* cell = button ? button->gameObject()->GetComponentInParent<BagBaseCell>() : nullptr;
    return cell && cell->index == 1;
}

// For callbacks and static parts, which have no guide item whose set_step they could call.
void SetThemeStep(int step) { TaskGuide::SetGuideStep(TaskGuide::kThemeGuideName, step); }

}  // namespace

int TaskGuide::GetGuideStep(const std::string& guideName) {
    // A guide with nothing stored reads as 0, which differs from -1, so a new tag needs no set-up
    // to count as unfinished.
    return TasksMgr::GetTaskSettingInt(TaskID::Guide, guideName, 0, false);
}

void TaskGuide::SetGuideStep(const std::string& guideName, int step) {
    TasksMgr::SetTaskSettingInt(TaskID::Guide, guideName, step, false, true);
}

// ---- registry

void TaskGuide::RegistGuideButton(GuideButton* button) {
    if (!button) return;
    // Entries of destroyed targets go, so the list does not grow with every page built.
    std::erase_if(m_guideButtons, [](const engine::Ref<GuideButton>& b) { return !b; });
    m_guideButtons.emplace_back(button);
}

void TaskGuide::UnRegistGuideButton(GuideButton* button) {
    auto it = std::find_if(m_guideButtons.begin(), m_guideButtons.end(),
                           [button](const engine::Ref<GuideButton>& b) { return b.get() == button; });
    // Takes out one entry only: a target registered twice stays findable until it is unregistered
    // twice.
    if (it != m_guideButtons.end()) m_guideButtons.erase(it);
}

GuideButton* TaskGuide::FindGuideButton(const std::string& tag, const FindeMethod& method) const {
    for (const engine::Ref<GuideButton>& ref : m_guideButtons) {
        GuideButton* button = ref.get();
        // A handle can go dead between registrations, because the clean-up runs only when a target
        // is added.
        if (!button || button->guideTag != tag) continue;
        if (method && !method(button)) continue;
        return button;
    }
    return nullptr;
}

// ---- questions

bool TaskGuide::IsSingleTimeGuideWorking(const std::string& tag, int targetLevel) {
    // The force flag has no influence here, since startedStatus does not read it. Asking is not
    // free of effects, though: a level already passed is stored as finished.
    GuideItemSingleTime item(tag, targetLevel, false);
    return item.startedStatus() == GuideItem::Status::isWorking;
}

void TaskGuide::CheckAndShowSingleTimeGuide(const std::string& tag, int targetLevel, bool isForce) {
    GuideItemSingleTime item(tag, targetLevel, isForce);
    if (item.startedStatus() == GuideItem::Status::isWorking) item.DoGuide([] {});
}

void TaskGuide::CheckAndShowThemeGuide() {
    GuideItemChangeTheme item;
    if (item.startedStatus() == GuideItem::Status::isWorking) item.DoGuide([] {});
}

// Writes the step without asking for the status, so a guide that was never shown is closed for
// good as well.
void TaskGuide::ForceFinishSingleTimeGuide(const std::string& tag) { SetGuideStep(tag, -1); }

void TaskGuide::OnVersionUpgrade(const std::string& oldVersion) {
    // The comparison is strict: coming from 1.0.2 closes the guide, coming from 1.0.3 leaves its
    // step alone.
    if (VersionNumberOrZero(oldVersion) < VersionNumberOrZero("1.0.3")) ForceFinishSingleTimeGuide("LuckySpin");
}

// ---- single-time guides

TaskGuide::GuideItem::Status TaskGuide::GuideItemSingleTime::startedStatus() {
    if (step() == -1) return Status::isFinished;
    if (m_level == 0) return Status::isWorking;
    // With m_level 5, three wins give 4 (NotReach), four wins give 5 (isWorking) and five wins
    // give 6 (finished). The saturating add keeps a huge win count at the maximum; a wrapped
    // negative sum would look like a level not yet reached.
    const int next = Tessel::SaturatingAdd(DataMgr::S().player().totalWinCount(), 1);
    if (next > m_level) {
        // A level that has passed can never be shown again.
        set_step(-1);
        return Status::isFinished;
    }
    return next == m_level ? Status::isWorking : Status::NotReach;
}

void TaskGuide::GuideItemSingleTime::DoGuide(FinishedCallback finished) {
    // The item is dropped after the question: the callbacks hold copies, never the item.
    const std::string tag = name;
    auto done = [tag, finished] {
        SetGuideStep(tag, -1);
        if (finished) finished();
    };
    if (m_isForce) {
        GuideDialog::Show(tag, done, nullptr);
        return;
    }
    // Without a current task there is no registry to search, which is treated like a missing
    // target.
    TaskGuide* task = TaskGuide::S();
    GuideButton* target = task ? task->FindGuideButton(tag, nullptr) : nullptr;
    // Not on screen: nothing happens and the guide stays due.
    if (target) target->ShowFreeGuide(done);
}

// ---- the theme guide

TaskGuide::GuideItem::Status TaskGuide::GuideItemChangeTheme::startedStatus() {
    if (step() == -1) return Status::isFinished;
    const ThemeItem* background = SecondBackground();
    const ThemeItem* effect = SecondEffect();
    // Must come before the status checks below, which dereference both items.
    if (!background || !effect) return Status::NotReach;
    if (Owned(background) && Owned(effect)) {
        set_step(-1);
        return Status::isFinished;
    }
    // The walk begins with the background, so a locked one holds the guide back even when the
    // effect is available.
    if (background->status == ThemeItem::ItemStatus::Locked) return Status::NotReach;
    if (background->status == ThemeItem::ItemStatus::NewAvailable ||
        effect->status == ThemeItem::ItemStatus::NewAvailable) {
        // Steps 1 to 3 left by an interrupted walk go back to 0. Where the walk starts again
        // depends on which items are owned, not on the step.
        set_step(0);
        return Status::isWorking;
    }
    return Status::NotReach;
}

void TaskGuide::GuideItemChangeTheme::DoGuide(FinishedCallback finished) { DoBackgroundPart(std::move(finished)); }

void TaskGuide::GuideItemChangeTheme::DoBackgroundPart(FinishedCallback finished) {
    // An owned background needs no pointing at, so a player who lacks only the effect starts with
    // the effect part.
    if (Owned(SecondBackground())) {
        SetThemeStep(2);
        DoEffectPart(std::move(finished));
        return;
    }
    // Kept as a copyable callback because it runs either at once or after the tab dialog, when
    // this function has long returned.
    auto pointAtCell = [finished] {
        GuideDialog::Show(
            "BackgroundItem",
            [finished] {
                SetThemeStep(2);
                DoEffectPart(finished);
            },
            &IsSecondItemCell);
    };
    // Page 0 needs no tab hint. When both parts need their tab hint, the step goes 0, 1 after the
    // background tab, 2 after its cell, 3 after the effect tab and -1 after the effect cell.
    if (DataMgr::S().theme().lastThemePageIndex() != 0) {
        GuideDialog::Show(
            "BackgroundTab",
            [pointAtCell] {
                SetThemeStep(1);
                pointAtCell();
            },
            nullptr);
    } else {
        pointAtCell();
    }
}

void TaskGuide::GuideItemChangeTheme::DoEffectPart(FinishedCallback finished) {
    if (Owned(SecondEffect())) {
        // Finished is stored before the closing hint, so leaving the game during that hint does
        // not bring the guide back.
        SetThemeStep(-1);
        DoClosePart(std::move(finished));
        return;
    }
    auto pointAtCell = [finished] {
        GuideDialog::Show(
            "EffectItem",
            [finished] {
                SetThemeStep(-1);
                DoClosePart(finished);
            },
            &IsSecondItemCell);
    };
    if (DataMgr::S().theme().lastThemePageIndex() == 1) {
        pointAtCell();
    } else {
        GuideDialog::Show(
            "EffectTab",
            [pointAtCell] {
                SetThemeStep(3);
                pointAtCell();
            },
            nullptr);
    }
}

void TaskGuide::GuideItemChangeTheme::DoClosePart(FinishedCallback finished) {
    // The caller's callback is handed to this last dialog, so it does not run between the earlier
    // parts.
    GuideDialog::Show("CloseTheme", std::move(finished), nullptr);
}
