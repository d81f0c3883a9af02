#include "engine/render/WindowLoop.h"

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/FramePacer.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/SdlWindow.h"
#include "engine/ui/UISystem.h"

namespace engine {

WindowLoop::Result WindowLoop::Run(SdlWindow& window, const Color& clear, int frames) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(clock::now() - start).count(); };
    int rate = Application::targetFrameRate;
    FramePacer pacer(rate, 0);
    double last = 0;
    Result r;
    while (Application::isPlaying()) {
        if (Application::targetFrameRate != rate) pacer = FramePacer(rate = Application::targetFrameRate, seconds());
        if (!window.WaitEvents(pacer.WaitBefore(seconds()))) Application::Quit();
        const double now = seconds();
        pacer.FrameStarted(now);
        PlayerLoop::Tick(now - last);
        last = now;
        ++r.frames;
        if (UISystem::S().RenderIfChanged(window, clear)) {
            window.PresentAreas(UISystem::S().drawnAreas());
            ++r.drawn;
        }
        if (r.frames == frames) break;
    }
    return r;
}

}  // namespace engine
