#pragma once
// The goals dialog lives with its task; the shell's callers reach it through this name.
#include "tasks/ui/DailyGoalDialog.h"
