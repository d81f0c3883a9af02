#pragma once
// The calendar lives with the challenge task's dialogs.
#include "tasks/ui/DailyChallengeDialog.h"
