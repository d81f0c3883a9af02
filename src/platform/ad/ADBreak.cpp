#include "platform/ad/ADBreak.h"

#include "foundation/ui/UIMgr.h"

void ADBreak::Show(float, std::function<void()>) { UIMgr::S().OpenGlobalControl(UIGlobalControlName::ADBreak); }

void ADBreak::Hide() { UIMgr::S().CloseGlobalControl(UIGlobalControlName::ADBreak, false); }
