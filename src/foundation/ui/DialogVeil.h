#pragma once
// Keeps a dialog that opened during a frame out of the picture until its components have started: a
// dialog sets its switches, rows and opening scales in its first frame, and the template drawn before
// that is not the dialog. Added last, it starts after the dialog's own components and lifts itself.
#include "engine/ui/CanvasGroup.h"

class DialogVeil : public engine::CanvasGroup {
public:
    DialogVeil() { alpha = 0; }
    void Start() override;
};
