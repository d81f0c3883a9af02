#pragma once
// The suit guide (accepted from the start): after the third win it offers two suits, and after the
// next finished game asks whether to keep them, through the suit guide dialog in the app-launch and
// back-to-home flows. Its lowest priority puts it after every other task in both flows.
//
// Steps ("Task_18_Step", backed up): -2 not started, 0 offer, 3 trying two suits, 1 ask whether to
// go on, 2 the closing hint on screen, -1 finished.
#include "tasks/framework/BasicTaskCreator.h"

class TaskGuideSuit : public BasicTaskCreator<TaskGuideSuit> {
public:
    TaskGuideSuit() {
        taskId = TaskID::GuideSuit;
        taskName = "GuideSuit";
        taskMinLevel = 0;
    }

    int step() const;
    void set_step(int value);

    void OnGameWin() override { OnGameEnd(); }
    void OnGameFailed() override { OnGameEnd(); }
    bool hasAppLaunchNotificationUI() const override { return IsDue(); }
    bool hasBackToHomeNotificationUI() const override { return IsDue(); }
    void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) override;
    void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) override;

private:
    void OnGameEnd();
    bool IsDue() const;
    // No dialog could open in this start: the flows pass the guide by instead of asking again and
    // again (flow A walks until every flag is false). The step is kept for the next start.
    bool m_noDialog = false;
    void ShowDialog(ProcessType type);
    // Calls the flow callback kept for that flow once and forgets it.
    void FinishFlow(ProcessType type);
};
