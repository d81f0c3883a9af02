#pragma once
// Star progress and chests. Its rewards, chest dialogs and popups come with the star chest's own
// work; the progress the star chest button shows is here.
#include <algorithm>
#include <array>

#include "tasks/BasicTaskCreator.h"

class TaskStarChest : public BasicTaskCreator<TaskStarChest> {
public:
    // Stars each chest needs, by the chests opened before it; the last entry holds for all later ones.
    static constexpr std::array<int, 11> kStarChestOpenRequires = {2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 9};

    TaskStarChest() {
        taskId = TaskID::StarChest;
        taskName = "StarChest";
        taskAppLaunchPriority = TaskAppLaunchPriority::StarChest;
    }

    int realStars() const { return GetSettingInt("RealStars", 0); }
    void set_realStars(int v) { SetSettingInt("RealStars", v, false, true); }
    int displayedStars() const { return GetSettingInt("DisplayedStars", 0); }
    void set_displayedStars(int v) { SetSettingInt("DisplayedStars", v, false, true); }
    int openStarChestCount() const { return GetSettingInt("openStarChestCount", 0); }
    void set_openStarChestCount(int v) { SetSettingInt("openStarChestCount", v, false, true); }
    int targetStars() const {
        const int opened = std::clamp(openStarChestCount(), 0, static_cast<int>(kStarChestOpenRequires.size()) - 1);
        return kStarChestOpenRequires[static_cast<size_t>(opened)];
    }
    // No new star waits to be shown on a bar.
    bool isStartChestFull() const { return displayedStars() == realStars(); }
    // Opens the chest when it is full; its rewards come with the chest's own work.
    void OpenOnce() {
        if (realStars() < targetStars()) return;
        set_realStars(0);
        set_displayedStars(0);
        set_openStarChestCount(openStarChestCount() + 1);
    }
};
