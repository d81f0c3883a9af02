#include "engine/render/WindowLoop.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/FramePacer.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SystemAllocations.h"
#include "engine/core/Time.h"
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
    bool quiet = false;  // the last frame drew nothing
    bool atOnce = false;  // the last frame came after a rest, drew, and asked for nothing sooner
    int drawnSinceTrim = 0;
    Result r;
    while (Application::isPlaying()) {
        if (Application::targetFrameRate != rate) pacer = FramePacer(rate = Application::targetFrameRate, seconds());
        // What changed at a wake (a clock's second, a due call, an event) is most often done: the
        // frame after runs at once to see, so at rest a change costs no second wake at the rate.
        // One that goes on every frame makes that frame draw too, and the rate holds.
        double wait = atOnce ? 0 : pacer.WaitBefore(seconds());
        // After a frame that drew nothing, with nothing due before the next frame, wait for an
        // event or the due moment instead. A frame that drew may be one of a change made every
        // frame, so the rate holds until a frame comes out quiet.
        bool rest = false;
        if (quiet) {
            const double until = last + std::min(PlayerLoop::restAllowed(), kLongestRest) - seconds();
            if (until > wait) {
                wait = until;
                rest = true;
            }
        }
        // What the busy frames before (a scene's load, a deal, a page) freed goes back while the
        // loop has nothing else to do.
        if (rest && drawnSinceTrim >= kTrimAfterDrawn) {
            GiveBackFreedHeap();
            drawnSinceTrim = 0;
            ++r.trims;
        }
        if (!window.WaitEvents(wait, rest)) Application::Quit();
        const double now = seconds();
        pacer.FrameStarted(now);
        // What counts time sees the whole rest in this one frame.
        PlayerLoop::Tick(now - last, rest ? now - last : Time::maximumDeltaTime);
        last = now;
        ++r.frames;
        if (rest) ++r.rests;
        if (atOnce) ++r.atOnce;
        quiet = true;
        if (UISystem::S().RenderIfChanged(window, clear)) {
            window.PresentAreas(UISystem::S().drawnAreas());
            ++r.drawn;
            quiet = false;
            ++drawnSinceTrim;
        }
        atOnce = rest && !quiet && PlayerLoop::restAllowed() > 0;
        if (r.frames == frames) break;
    }
    return r;
}

}  // namespace engine
