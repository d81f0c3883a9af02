/*
 * Reads and writes clipboard text through SDL once its video subsystem is up, and falls back to a
 * string held in the process.
 */
#include "engine/ui/GUIUtility.h"

#include <SDL.h>

namespace engine {

namespace {
std::string& Held() {
    static std::string* s = new std::string();
    return *s;
}
}  // namespace

std::string GUIUtility::systemCopyBuffer() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
    }
    return Held();
}

void GUIUtility::set_systemCopyBuffer(const std::string& text) {
    // Stored before the SDL call, so the text can still be read back without video.
    Held() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
