/*
 * Registers both clip events by name and passes each to its callback; an event whose callback is
 * empty does nothing.
 */
#include "shell/MagicWandBehaviour.h"

MagicWandBehaviour::MagicWandBehaviour() {
    RegisterMethod("OnMagicWandKnock", [this](const std::string&) { OnMagicWandKnock(); });
    RegisterMethod("OnMagicWandOver", [this](const std::string&) { OnMagicWandOver(); });
}

void MagicWandBehaviour::OnMagicWandKnock() {
    if (knockOnCallback) knockOnCallback();
}

void MagicWandBehaviour::OnMagicWandOver() {
    if (destoryCallback) destoryCallback();
}
