#include "foundation/core/DefaultPoolStrategy.h"

#include "engine/core/GameObject.h"

namespace Tessel {

// Switches the given container inactive; a null container is passed over.
void DefaultPoolStrategy::ProcessContainer(engine::GameObject* container) {
    if (container) container->SetActive(false);
}

}  // namespace Tessel
