#pragma once
// Where the facade is found: null until the UI manager has been created.
#include "foundation/ui/CommonUIMgrDelegate.h"

class CommonUIMgr {
public:
    static CommonUIMgrDelegate* S() { return s_delegate; }
    static void set_S(CommonUIMgrDelegate* d) { s_delegate = d; }

private:
    static inline CommonUIMgrDelegate* s_delegate = nullptr;
};
