#pragma once
#include "engine/core/Delegate.h"

namespace CardGame {

// Callback types of the card table. Notifications may have several listeners, removable by identity.
template <class... Args>
using ActionVoid = engine::Delegate<void(Args...)>;

// A callback with a result (a time bonus from seconds; the host playing an external animation). Multicast as
// well: every listener runs and the last one called gives the answer.
template <class R, class... Args>
using ActionTemplate = engine::Delegate<R(Args...)>;

} // namespace CardGame
