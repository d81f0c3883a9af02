#pragma once
// A reduced copy of the settings dialog that slides in from below (dialog 61). No flow opens it.
#include "shell/SettingDialog.h"

class InGameSettingDialog : public SettingDialog {
public:
    InGameSettingDialog() { m_reduced = true; }
    static void Show();
    int currMode() const { return 1; }
    static engine::GameObject* BuildTemplate();
};
