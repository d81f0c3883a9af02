#pragma once
// The timer's callback type: timed callbacks get the tick count, per-frame ones the scaled delta.
#include <functional>

namespace Tessel {

template <class T>
using Run = std::function<void(T)>;

}  // namespace Tessel
