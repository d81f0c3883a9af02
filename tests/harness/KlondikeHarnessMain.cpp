// klondike_harness: the Klondike table in a window, for trying it by hand.
//   klondike_harness [--seed N] [--draw3] [--size WxH] [--frames N]
// Keys: see tests/harness/KlondikeHarness.h (U undo, H hint, M magic, S shuffle, N new deal, D draw mode,
// O orientation, L hand, C card size, A speed, 1..5 themes, W developer win).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WindowLoop.h"
#include "harness/KlondikeHarness.h"

int main(int argc, char** argv)
{
    int width = 540, height = 960, frames = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--seed" && more) KlondikeHarness::options.seed = std::atoi(argv[++i]);
        else if (a == "--draw3") KlondikeHarness::options.mode = CardGame::Solitaire::GameMode::Draw3Cards;
        else if (a == "--size" && more) std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (a == "--frames" && more) frames = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: klondike_harness [--seed N] [--draw3] [--size WxH] [--frames N]\n");
            return 2;
        }
    }
    engine::SdlWindow window;
    if (!window.Open("Klondike harness", width, height)) {
        std::fprintf(stderr, "klondike_harness: no display available; try xvfb-run\n");
        return 2;
    }
    KlondikeHarness::Register();
    engine::SceneManager::LoadScene(KlondikeHarness::kSceneName);
    engine::WindowLoop::Run(window, {0.05f, 0.25f, 0.16f, 1}, frames);
    return 0;
}
