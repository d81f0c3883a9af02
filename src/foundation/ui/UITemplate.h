#pragma once
// A template of the interface: builds a fresh object tree (page, dialog, control, effect) at the
// scene root, its root inactive, and hands back the root. Whoever instantiates it parents it first
// and then activates it, so its components wake where they belong (a nested canvas that woke at
// the root would be placed as a screen canvas). An empty template counts as "not set".
#include <functional>

namespace engine {
class GameObject;
}

using UITemplate = std::function<engine::GameObject*()>;
