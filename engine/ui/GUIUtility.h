#pragma once
// The system clipboard: the desktop's when a window is open, else a copy in the process (offscreen
// runs and tests read back what was put there).
#include <string>

namespace engine {

class GUIUtility {
public:
    static std::string systemCopyBuffer();
    static void set_systemCopyBuffer(const std::string& text);
};

}  // namespace engine
