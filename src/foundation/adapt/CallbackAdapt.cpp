/*
 * Raises the config's event with its text, provided the component is there.
 */
#include "foundation/adapt/CallbackAdapt.h"

namespace ScreenAdapt {

void CallbackAdapt::ApplyConfig(std::shared_ptr<CallbackAdaptConfig> config) {
    if (config && mComponent()) config->changeCallback.Invoke(config->param);
}

}  // namespace ScreenAdapt
