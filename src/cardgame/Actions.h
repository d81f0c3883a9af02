#pragma once
#include <functional>

#include "engine/core/Delegate.h"

namespace CardGame {

// Callback types of the card table. Notifications may have several listeners, removable by identity.
template <class... Args>
using ActionVoid = engine::Delegate<void(Args...)>;

// A callback with a result (a time bonus from seconds; the host playing an external animation): one answers.
template <class R, class... Args>
using ActionTemplate = std::function<R(Args...)>;

} // namespace CardGame
