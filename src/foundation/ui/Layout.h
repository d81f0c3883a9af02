#pragma once
// The axis a list scrolls along.

namespace Tessel {

enum class Layout { Vertical = 0, Horizontal = 1 };

}  // namespace Tessel
