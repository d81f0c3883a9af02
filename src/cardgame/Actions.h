#pragma once
#include <functional>

namespace CardGame {

// Callback types of the card table. A plain function object is enough for the model; the views that need
// several listeners hold their own lists.
template <class... Args>
using ActionVoid = std::function<void(Args...)>;

template <class R, class... Args>
using ActionTemplate = std::function<R(Args...)>;

} // namespace CardGame
