#pragma once
// A component without fields or behaviour, kept so that scenes naming it load.
#include "engine/core/Component.h"

class TestCompression : public engine::Component {};
