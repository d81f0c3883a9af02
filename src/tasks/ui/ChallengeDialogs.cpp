/*
 * Ties the challenge's dialog names to the functions that build their templates, passing each
 * function's address rather than a built object.
 */
#include "tasks/ui/ChallengeDialogs.h"

#include "foundation/services/GameDefines.h"
#include "tasks/ui/DailyChallengeDateDialog.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/InGameDailyChallengeDialog.h"
#include "tasks/ui/MedalRoomDialog.h"

void RegisterChallengeDialogs() {
    GameDefines::RegisterDialog(UIDialogName::DailyChallenge, &DailyChallengeDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::InGameDailyChallengeDialog, &InGameDailyChallengeDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::MedalRoomDailog, &MedalRoomDialog::BuildTemplate);
    // Registered as a notification because DailyChallengeDateDialog::Show opens it through
    // OpenUINotification.
    GameDefines::RegisterNotification(UINotificationName::DailyChallengeDateNotification,
                                      &DailyChallengeDateDialog::BuildTemplate);
}
