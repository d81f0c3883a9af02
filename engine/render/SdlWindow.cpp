#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SystemAllocations.h"
#include "engine/input/Input.h"
#include "engine/render/PixelSpans.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

KeyCode MapKey(SDL_Keycode k, SDL_Scancode sc) {
    if (sc == SDL_SCANCODE_AC_BACK) return KeyCode::Escape;  // a phone's back key
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}

bool Forced(bool& portrait) {
    const ScreenOrientation o = Screen::requestedOrientation();
    if (o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown) { portrait = true; return true; }
    if (o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight) { portrait = false; return true; }
    return false;
}

// Whether an accelerated renderer is worth trying. Creating one loads the GL driver, which on a
// display without a GPU is Mesa's software rasteriser (some 60 MB resident) drawing no faster than
// our own software path. An X server that can hand a client the GPU offers DRI3 or DRI2 (Mesa) or
// NV-GLX (NVIDIA's driver); a virtual one (Xvfb) offers none of them. SDL_RENDER_DRIVER decides
// when set.
bool AcceleratedWorthTrying() {
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER); hint && *hint) return SDL_strcasecmp(hint, "software") != 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return true;
    // SDL has loaded the X library already; ask it through its own symbols, as SDL does.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!x11) return true;
    using OpenFn = void* (*)(const char*);
    using CloseFn = int (*)(void*);
    using QueryFn = int (*)(void*, const char*, int*, int*, int*);
    auto open = reinterpret_cast<OpenFn>(dlsym(x11, "XOpenDisplay"));
    auto close = reinterpret_cast<CloseFn>(dlsym(x11, "XCloseDisplay"));
    auto query = reinterpret_cast<QueryFn>(dlsym(x11, "XQueryExtension"));
    bool gpu = true;
    if (open && close && query) {
        if (void* display = open(nullptr)) {
            int op = 0, ev = 0, err = 0;
            gpu = query(display, "DRI3", &op, &ev, &err) || query(display, "DRI2", &op, &ev, &err) ||
                  query(display, "NV-GLX", &op, &ev, &err);
            close(display);
        }
    }
    dlclose(x11);
    return gpu;
}

}  // namespace

SdlWindow::~SdlWindow() {
    if (Screen::resizeRequest) Screen::resizeRequest = nullptr;
    for (auto& [id, t] : m_textures) SDL_DestroyTexture(t.texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Nothing else of SDL in use: shut it down wholly, which also closes its D-Bus link.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

bool SdlWindow::Open(const std::string& title, int width, int height, bool vsync) {
    ENGINE_SYSTEM_ALLOCATIONS(systemLibraries);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("SdlWindow: no display available (") + SDL_GetError() + ")");
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        Debug::LogError(std::string("SdlWindow: cannot open a window (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (!AcceleratedWorthTrying() || !OpenRenderer(vsync)) {
        // Draw in memory and show the picture on the window surface. Asked for the surface, SDL
        // would by default back it with a renderer of its own (and load the GL driver): no.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(m_window)) {
            Debug::LogError(std::string("SdlWindow: no renderer and no window surface (") + SDL_GetError() + ")");
            SDL_DestroyWindow(m_window);
            m_window = nullptr;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        m_software = std::make_unique<SoftwareRenderer>(width, height);
        m_vsync = false;
    }
    SyncSize();
    Screen::resizeRequest = [this](int w, int h) { ResizeOnDisplay(w, h); };
    KeepForcedAspect();
    return true;
}

bool SdlWindow::OpenRenderer(bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    m_renderer = SDL_CreateRenderer(m_window, -1, flags);
    SDL_RendererInfo info;
    if (m_renderer && (SDL_GetRendererInfo(m_renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0)) {
        // SDL's own software renderer (chosen through SDL_RENDER_DRIVER): the surface path draws instead.
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (!m_renderer) return false;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
#ifdef ENGINE_SANITIZED
    // A first textured draw and read-back, so the driver's one-time set-up happens here too.
    if (SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        const SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}}, {{1, 0}, {255, 255, 255, 255}, {1, 0}},
                                 {{0, 1}, {255, 255, 255, 255}, {0, 1}}};
        SDL_RenderGeometry(m_renderer, t, v, 3, nullptr, 0);
        uint32_t pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(m_renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        SDL_DestroyTexture(t);
    }
#endif
    return true;
}

std::string SdlWindow::rendererName() const {
    if (m_software) return "surface";
    SDL_RendererInfo info;
    if (!m_renderer || SDL_GetRendererInfo(m_renderer, &info) != 0) return "none";
    return info.name;
}

void SdlWindow::ResizeOnDisplay(int w, int h) {
    int ww = static_cast<int>(w / m_pixelRatio + 0.5f), wh = static_cast<int>(h / m_pixelRatio + 0.5f);
    // A turned window stays whole on its display: smaller, keeping its shape, where the display is too
    // small for it, and moved back inside it where it would stick out.
    SDL_Rect room{};
    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (display >= 0 && SDL_GetDisplayUsableBounds(display, &room) == 0 && room.w > 0 && room.h > 0 && ww > 0 && wh > 0) {
        const float fit = std::min({1.f, static_cast<float>(room.w) / ww, static_cast<float>(room.h) / wh});
        ww = std::max(1, static_cast<int>(ww * fit));
        wh = std::max(1, static_cast<int>(wh * fit));
        int x = 0, y = 0;
        SDL_GetWindowPosition(m_window, &x, &y);
        x = std::clamp(x, room.x, room.x + room.w - ww);
        y = std::clamp(y, room.y, room.y + room.h - wh);
        SDL_SetWindowPosition(m_window, x, y);
    }
    SDL_SetWindowSize(m_window, ww, wh);
    SyncSize();
}

void SdlWindow::SyncSize() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height);
    else SDL_GetWindowSizeInPixels(m_window, &m_width, &m_height);
    if (m_width <= 0 || m_height <= 0) { m_width = ww; m_height = wh; }
    if (m_software) m_software->Resize(m_width, m_height);
    m_pixelRatio = ww > 0 ? static_cast<float>(m_width) / ww : 1.f;
    Screen::SetSize(m_width, m_height);
}

void SdlWindow::KeepForcedAspect() {
    bool portrait = true;
    if (!Forced(portrait)) return;
    if (portrait != (m_height >= m_width) && m_width != m_height) Screen::resizeRequest(m_height, m_width);
}

void SdlWindow::SyncTextInput() {
    if (Input::textInputWanted() == m_textInput) return;
    m_textInput = Input::textInputWanted();
    if (m_textInput) SDL_StartTextInput(); else SDL_StopTextInput();
}

bool SdlWindow::PumpEvents() {
    if (!m_window) return false;
    SyncTextInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    // A forced orientation chosen since the last frame turns the window.
    KeepForcedAspect();
    return !Application::isQuitRequested();
}

bool SdlWindow::WaitEvents(double seconds, bool untilEvent) {
    if (!m_window) return false;
    if (!untilEvent) {
        // What comes meanwhile is read when the time is up, all at once: nothing acts on it before
        // the frame, and waking for each event (a drag's pointer moves) costs a round of system calls.
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return PumpEvents();
    }
    SyncTextInput();
    const Uint64 start = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        const double left = seconds - static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
        if (left <= 0 || Application::isQuitRequested()) break;
        // Whole milliseconds, rounded up: a zero time-out would spin.
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(left * 1000) + 1)) {
            Handle(e);
            if (untilEvent) break;
            continue;
        }
        // Timed out: the queue was just read empty, so no second look is needed (it costs a system call).
        KeepForcedAspect();
        return !Application::isQuitRequested();
    }
    return PumpEvents();
}

void SdlWindow::Handle(const SDL_Event& e) {
    auto toScreen = [&](float x, float y) { return Vector2{x * m_pixelRatio, m_height - y * m_pixelRatio}; };
    switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: SyncSize(); KeepForcedAspect(); m_lost = true; break;
                case SDL_WINDOWEVENT_EXPOSED: m_lost = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED: m_lost = true; if (Application::isPaused()) Application::SetPaused(false); break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::PointerDown(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::PointerUp(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::PointerMove(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            // One notch scrolls about a short line of a list.
            Input::Scroll(Input::mousePosition(), {e.wheel.preciseX * 60.f, e.wheel.preciseY * 60.f});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vector2 p{e.tfinger.x * m_width, m_height - e.tfinger.y * m_height};
            int& id = m_fingers[static_cast<long long>(e.tfinger.fingerId)];
            if (e.type == SDL_FINGERDOWN) {
                id = static_cast<int>(m_fingers.size());
                Input::PointerDown(p, id);
            } else if (e.type == SDL_FINGERMOTION) {
                Input::PointerMove(p, id);
            } else {
                Input::PointerUp(p, id);
                m_fingers.erase(static_cast<long long>(e.tfinger.fingerId));
            }
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat)
                if (KeyCode k = MapKey(e.key.keysym.sym, e.key.keysym.scancode); k != KeyCode::None) Input::KeyDown(k);
            break;
        case SDL_KEYUP:
            if (KeyCode k = MapKey(e.key.keysym.sym, e.key.keysym.scancode); k != KeyCode::None) Input::KeyUp(k);
            break;
        case SDL_TEXTINPUT: Input::TypeText(e.text.text); break;
        default: break;
    }
}

SdlWindow::CachedTexture* SdlWindow::Upload(const std::shared_ptr<Texture2D>& t) {
    CachedTexture& c = m_textures[t->id()];
    if (c.texture && c.version == t->version()) return &c;
    if (!c.texture) {
        c.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
        if (!c.texture) return nullptr;
        SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
        c.source = t;
    }
    const Texture2D& src = *t;  // reading only: a picture read from a file stays reloadable
    SDL_UpdateTexture(c.texture, nullptr, src.data(), t->width() * 4);
    c.version = t->version();
    c.opaque = true;
    const uint8_t* px = src.data();
    for (size_t i = 3, n = static_cast<size_t>(t->width()) * t->height() * 4; i < n && c.opaque; i += 4) c.opaque = px[i] == 255;
    // The GPU holds the picture now: no second full-size copy in memory.
    t->DropPixels();
    return &c;
}

void SdlWindow::Clear(const Color& c) {
    if (m_software) { m_software->Clear(c); return; }
    if (!m_renderer) return;
    const Color32 k = Color32::From(c);
    SDL_SetRenderDrawColor(m_renderer, k.r, k.g, k.b, 255);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_RenderClear(m_renderer);
}

void SdlWindow::Draw(const DrawList& list) {
    if (m_software) { m_software->Draw(list); return; }
    if (!m_renderer) return;
    static_assert(sizeof(SDL_Vertex) == 20, "SDL_Vertex layout");
    thread_local std::vector<SDL_Vertex> verts;
    verts.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& v = list.vertices[i];
        verts[i] = SDL_Vertex{{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}};
    }
    bool clipOn = false;
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.count == 0) continue;
        if (cmd.clipped) {
            const SDL_Rect r{static_cast<int>(cmd.clip.x), static_cast<int>(cmd.clip.y), static_cast<int>(cmd.clip.width + 0.5f),
                             static_cast<int>(cmd.clip.height + 0.5f)};
            SDL_RenderSetClipRect(m_renderer, &r);
            clipOn = true;
        } else if (clipOn) {
            SDL_RenderSetClipRect(m_renderer, nullptr);
            clipOn = false;
        }
        CachedTexture* ct = cmd.texture ? Upload(cmd.texture) : nullptr;
        SDL_Texture* tex = ct ? ct->texture : nullptr;
        if (tex) {
            // Opaque pictures drawn fully opaque skip blending: the big backgrounds cost far less.
            bool solid = ct->opaque;
            for (uint32_t i = cmd.first; solid && i < cmd.first + cmd.count; ++i) solid = list.vertices[i].color.a == 255;
            SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(m_renderer, tex, verts.data() + cmd.first, static_cast<int>(cmd.count), nullptr, 0);
    }
    if (clipOn) SDL_RenderSetClipRect(m_renderer, nullptr);
}

void SdlWindow::DrawArea(const DrawList& list, const Color& clear, const Rect& area) {
    if (!m_software) { Renderer::DrawArea(list, clear, area); return; }
    m_software->DrawArea(list, clear, area);
}

namespace {

// Copies a block of the RGBA picture into the window surface, in the surface's format. The
// surfaces X gives are B, G, R, then alpha or unused: those are swapped here, four pixels at a
// time, at a third of what the general conversion costs.
void CopyToSurface(const uint8_t* rgba, int stride, SDL_Surface* surface, int x0, int y0, int w, int h) {
    const int bpp = surface->format->BytesPerPixel;
    uint8_t* out = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y0) * surface->pitch + static_cast<size_t>(x0) * bpp;
    const Uint32 format = surface->format->format;
    if (SDL_BYTEORDER == SDL_LIL_ENDIAN && (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888)) {
        for (int y = 0; y < h; ++y) pixels::SwapRedBlue(rgba + static_cast<size_t>(y) * stride, out + static_cast<size_t>(y) * surface->pitch, w);
        return;
    }
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, stride, format, out, surface->pitch);
}

}  // namespace

void SdlWindow::PresentAreas(const std::vector<Rect>& areas) {
    SDL_Surface* surface = m_software ? SDL_GetWindowSurface(m_window) : nullptr;
    const Texture2D* picture = m_software ? m_software->ReadPixels().get() : nullptr;
    if (!surface || !picture || surface->w != picture->width() || surface->h != picture->height()) { Present(); return; }
    thread_local std::vector<SDL_Rect> rects;
    rects.clear();
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (const Rect& area : areas) {
        const int x0 = std::clamp(static_cast<int>(std::floor(area.xMin())), 0, surface->w);
        const int x1 = std::clamp(static_cast<int>(std::ceil(area.xMax())), 0, surface->w);
        const int y0 = std::clamp(static_cast<int>(std::floor(area.yMin())), 0, surface->h);
        const int y1 = std::clamp(static_cast<int>(std::ceil(area.yMax())), 0, surface->h);
        if (x0 >= x1 || y0 >= y1) continue;
        CopyToSurface(picture->data() + (static_cast<size_t>(y0) * picture->width() + x0) * 4, picture->width() * 4, surface, x0, y0,
                      x1 - x0, y1 - y0);
        rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(m_window, rects.data(), static_cast<int>(rects.size()));
}

void SdlWindow::Present() {
    if (m_software) {
        // The surface is made again after a resize; until the size is known again, skip the frame.
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        const Texture2D& picture = *m_software->ReadPixels();
        if (!surface || surface->w != picture.width() || surface->h != picture.height()) { m_lost = true; return; }
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        CopyToSurface(picture.data(), picture.width() * 4, surface, 0, 0, picture.width(), picture.height());
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(m_window);
        return;
    }
    if (!m_renderer) return;
    SDL_RenderPresent(m_renderer);
    // Drop the GPU copies of textures nobody holds any more.
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<Texture2D> SdlWindow::ReadPixels() {
    auto out = std::make_shared<Texture2D>(m_width, m_height, "window");
    if (m_software) {
        const Texture2D& picture = *m_software->ReadPixels();
        if (picture.width() == m_width && picture.height() == m_height)
            std::memcpy(out->data(), picture.data(), static_cast<size_t>(m_width) * m_height * 4);
        return out;
    }
    if (m_renderer) SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->data(), m_width * 4);
    return out;
}

}  // namespace engine
