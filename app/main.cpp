// The spider executable: opens the window and runs the frame loop on the wall clock.
#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "spider: no display available (%s)\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("Spider Solitaire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "spider: cannot open a window (%s)\n", SDL_GetError());
        SDL_Quit();
        return 2;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);

    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (engine::Application::isPlaying()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) engine::Application::Quit();
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::Application::SetFocus(false);
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine::Application::SetFocus(true);
        }
        const auto now = clock::now();
        engine::PlayerLoop::Tick(std::chrono::duration<double>(now - last).count());
        last = now;
        SDL_SetRenderDrawColor(renderer, 22, 96, 60, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (!renderer) SDL_Delay(16);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
