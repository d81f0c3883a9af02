#pragma once
// A template of the interface: builds a fresh object tree (page, dialog, control, effect) at the
// scene root and hands back its root. An empty template counts as "not set".
#include <functional>

namespace engine {
class GameObject;
}

using UITemplate = std::function<engine::GameObject*()>;
