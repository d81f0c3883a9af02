#pragma once
// The receiver under its object's name; adds nothing, and the game never makes one itself.
#include "platform/bridge/HbVessaMessenger.h"

class VessaMessenger : public HbVessaMessenger {};
