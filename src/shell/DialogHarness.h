#pragma once
// A developer scene with one button per shell dialog (and the challenge calendar), so each can be opened and tried by hand.
// `spider --dialogs` opens it; a language switch from the picker comes back to it while the
// game has no loading scene of its own.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

class DialogHarness : public engine::Component {
public:
    static constexpr const char* kSceneName = "dialog harness";

    struct Entry {
        std::string label;
        void (*open)();
    };
    // In button order.
    static const std::vector<Entry>& Entries();
    // Registers the scene (and the loading scene's stand-in when the game has none).
    static void Register();
    // Opens the entry whose label matches (case-insensitive); false when none does.
    static bool OpenByLabel(const std::string& label);

    // A dialog label to open on the harness's first frame (the command line's --open).
    static inline std::string openOnStart;

    std::vector<engine::Ref<engine::Button>> buttons;  // in Entries() order

    void Update() override;

private:
    static void BuildScene();
};
