#pragma once
// Registers the rewards library's templates in GameDefines' tables. Wiring calls it at start-up;
// later calls do nothing.
void RegisterRewardsTemplates();
