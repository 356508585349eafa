#pragma once
// The desktop window: an SDL2 window with a renderer and one streaming
// texture that receives the software renderer's frame.
//
// present() converts the canvas (premultiplied RGBA, which over black is its
// colour as it stands) into the texture's pixel format once, and stretches it
// over the given part of the window. The window's own picture can be read
// back (a screenshot of what the window shows).
//
// Construction starts SDL's video (its quit ends it); open() says whether a
// window exists, and error() why not.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

class Canvas;
class Image;

class SdlWindow {
public:
    // A hidden, resizable window of the given size.
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool open() const { return window_ != nullptr && renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    void show();
    void setTitle(const std::string& title);
    std::string title() const;
    void resize(int width, int height);
    // The window's size in its own coordinates (those of mouse events).
    Size size() const;
    // Its drawable size in pixels.
    Size outputSize() const;
    bool isShown() const;
    bool isMinimised() const;

    // Draws canvas into dst (pixels of the output, origin top left), black
    // around it; present() shows it, read() before that sees it. False
    // (error() set) when SDL fails.
    bool draw(const Canvas& canvas, const SDL_Rect& dst);
    void present();
    // The picture drawn last (before present), output-sized, opaque RGBA.
    bool read(Image& out);

private:
    bool ensureTexture(int width, int height);

    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };

    bool video_ = false;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    std::string error_;
};

}  // namespace engine
