/*
 * Holds a borrowed pointer to the installed services; Get falls back to one shared default object
 * while that pointer is null.
 */
#include "foundation/services/PlatformServices.h"

namespace {

PlatformServices* s_installed = nullptr;

}  // namespace

PlatformServices& PlatformServices::Get() {
    static PlatformServices defaults;
    return s_installed ? *s_installed : defaults;
}

void PlatformServices::Install(PlatformServices* services) { s_installed = services; }

PlatformServices* PlatformServices::installed() { return s_installed; }
