#pragma once
// Registers the daily challenge's templates: the calendar (53), the win dialog (42), the medal
// room (37) and the date banner (notification 0). Calling it again changes nothing.
void RegisterChallengeDialogs();
