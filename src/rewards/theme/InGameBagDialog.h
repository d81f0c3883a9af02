#pragma once
// The bag over the game page (dialog 60): it always slides, opens on the page last shown there and
// stores each page change, follows the orientation, jumps its grid at once and starts the theme guide
// once its panel has slid in: a guide lifts its target where it stands at that moment.
#include <functional>

#include "rewards/theme/BagDialog.h"

class InGameBagDialog : public BagDialog {
public:
    static void Show();
    // TaskGuide::CheckAndShowThemeGuide; set by the tasks.
    static inline std::function<void()> checkThemeGuide;

    bool isGame() const override { return true; }

    void OnDestroy() override;

protected:
    float jumpTime() const override { return 0; }
    bool ownsTopBarSwitch() const override { return false; }
    int startPage() const override;
    void OnPageShown(int page) override;
    void OnStarted() override;
    void OnSlidIn() override;

private:
    void OnOrientationChangeCallback(bool isPortrait);
    bool m_orientationRegistered = false;
};
