#pragma once
// The return-to-app pause screen. So far only its opening rule (not while open, not before the first
// win); the screen itself comes with the play controls' own work.
class PausePanel {
public:
    enum class PanelType : int { Pause = 0, Quit = 1 };

    static void Show(PanelType panelType);
    static void ForceClose();

    static bool isOpen() { return s_isOpen; }
    // How many times the screen opened.
    static inline int s_openCount = 0;

private:
    static inline bool s_isOpen = false;
};
