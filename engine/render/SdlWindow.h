#pragma once
// The window backend: a resizable SDL2 window whose size is the screen. Its aspect is the
// device's orientation (taller than wide is portrait); a forced Portrait or Landscape turns the
// window to that aspect. Window, mouse, touch and keyboard events go to Input and Application.
// With a GPU it draws through SDL's accelerated renderer. Without one (a virtual display, or
// SDL_RENDER_DRIVER=software) it draws with the offscreen SoftwareRenderer and shows that picture on
// the window's own surface: no GL driver is loaded, and SDL's software triangle fill, which crashes
// on large pictures drawn smaller, is never used.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SdlWindow : public Renderer {
public:
    SdlWindow() = default;
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window (size in window units); false, with the reason logged, without a display.
    bool Open(const std::string& title, int width, int height, bool vsync = true);
    bool isOpen() const { return m_window != nullptr; }
    SDL_Window* sdlWindow() const { return m_window; }
    // Handles pending window and input events; false once the window has been closed.
    bool PumpEvents();
    // Sleeps until `seconds` have passed, then handles the events that came; false once the window
    // has been closed. `untilEvent`: wakes as soon as an event comes, handles it, and returns.
    bool WaitEvents(double seconds, bool untilEvent = false);
    // Whether presenting waits for the display's refresh (the driver may refuse it).
    bool vsync() const { return m_vsync; }

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void Clear(const Color& c) override;
    void Draw(const DrawList& list) override;
    void Present() override;
    // Without a GPU the window's picture is kept in memory, and a frame changed in one place is
    // drawn and shown again only there.
    bool KeepsPicture() const override { return m_software != nullptr; }
    void DrawArea(const DrawList& list, const Color& clear, const Rect& area) override;
    void PresentArea(const Rect& area) override { PresentAreas({area}); }
    void PresentAreas(const std::vector<Rect>& areas) override;
    std::shared_ptr<Texture2D> ReadPixels() override;
    bool TakeLostFrame() override { const bool lost = m_lost; m_lost = false; return lost; }
    // What draws (for logs): the SDL renderer's name ("opengl", ...), or "surface" for the
    // software picture on the window surface.
    std::string rendererName() const;

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        bool opaque = false;
        std::weak_ptr<Texture2D> source;
    };
    CachedTexture* Upload(const std::shared_ptr<Texture2D>& t);
    void Handle(const SDL_Event& e);
    void SyncTextInput();
    void SyncSize();
    void KeepForcedAspect();
    bool OpenRenderer(bool vsync);
    // The size asked for, in pixels, with the window kept on its display.
    void ResizeOnDisplay(int w, int h);
    float m_pixelRatio = 1;  // output pixels per window unit
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    int m_width = 0, m_height = 0;
    bool m_textInput = false;
    bool m_vsync = false;
    bool m_lost = true;  // nothing shown yet
    std::unique_ptr<SoftwareRenderer> m_software;  // set when drawing for the window surface
    std::map<uint64_t, CachedTexture> m_textures;
    std::map<long long, int> m_fingers;
};

}  // namespace engine
