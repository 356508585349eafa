/*
 * Shows a software-drawn canvas through SDL: the pixels are converted into a streaming texture,
 * the texture is copied, scaled, into the renderer's back buffer, and a separate step brings that
 * buffer to the screen. The constructor stops at the first failure and leaves the reason in
 * error_, so callers check open() before drawing. Within a frame the order is draw(), then read()
 * if the picture is wanted, then present().
 */
#include "engine/desktop/SdlWindow.h"

#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

// The canvas's pixel words: red in the low byte, i.e. R, G, B, A in memory.
constexpr Uint32 kCanvasFormat = SDL_PIXELFORMAT_RGBA32;

// Accepts packed 32-bit formats. FourCC codes (mostly YUV) and palette formats are ruled out
// first, because the byte-size test alone does not say that a pixel holds plain colour channels.
bool usableFormat(Uint32 f) {
    return !SDL_ISPIXELFORMAT_FOURCC(f) && !SDL_ISPIXELFORMAT_INDEXED(f) && SDL_BYTESPERPIXEL(f) == 4;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    // A drag that leaves the window must be seen to leave it.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    // Closing the window ends the game; the screensaver may still run.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    // Set as soon as the subsystem is up, so the destructor gives it back even when the window or
    // renderer below cannot be created.
    video_ = true;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    // The first attempt lets SDL pick a driver; the software renderer is the fallback where that
    // one cannot start.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        error_ = SDL_GetError();
        window_.reset();
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        // The renderer's first format is the one it uploads without converting.
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            // When no listed format qualifies, format_ keeps its ARGB8888 default.
            if (usableFormat(info.texture_formats[i])) {
                format_ = info.texture_formats[i];
                break;
            }
        }
    }
}

// The order matters: a renderer frees its textures and needs its window, so each goes before what
// it depends on, and video ends last. SDL_Quit runs only when no subsystem is left in use
// elsewhere in the process.
SdlWindow::~SdlWindow() {
    texture_.reset();
    renderer_.reset();
    window_.reset();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlWindow::show() {
    if (window_) SDL_ShowWindow(window_.get());
}

void SdlWindow::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_.get(), title.c_str());
}

std::string SdlWindow::title() const { return window_ ? SDL_GetWindowTitle(window_.get()) : std::string(); }

void SdlWindow::resize(int width, int height) {
    if (window_) SDL_SetWindowSize(window_.get(), width, height);
}

Size SdlWindow::size() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_.get(), &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

Size SdlWindow::outputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

bool SdlWindow::isShown() const {
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_SHOWN) != 0;
}

bool SdlWindow::isMinimised() const {
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool SdlWindow::ensureTexture(int width, int height) {
    // Reused from frame to frame while the canvas keeps its size. After a failed creation texture_
    // is null, so the next call tries again whatever sizes are stored.
    if (texture_ && textureWidth_ == width && textureHeight_ == height) return true;
    texture_.reset(SDL_CreateTexture(renderer_.get(), format_, SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!texture_) {
        error_ = SDL_GetError();
        return false;
    }
    // The frame is opaque; its alpha must not blend with the window.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    textureWidth_ = width;
    textureHeight_ = height;
    return true;
}

bool SdlWindow::draw(const Canvas& canvas, const SDL_Rect& dst) {
    if (!open() || canvas.width() <= 0 || canvas.height() <= 0) return false;
    if (!ensureTexture(canvas.width(), canvas.height())) return false;
    void* pixels = nullptr;
    int pitch = 0;
    // Locked memory is for writing and its old content is not kept, which suits a full rewrite.
    // Its pitch may be larger than width * 4, so the conversion takes it as a separate row length.
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    const int converted = SDL_ConvertPixels(canvas.width(), canvas.height(), kCanvasFormat, canvas.pixels(),
                                            canvas.width() * 4, format_, pixels, pitch);
    // Unlocked before the result is looked at, so a failed conversion does not leave the texture
    // locked.
    SDL_UnlockTexture(texture_.get());
    if (converted != 0) {
        error_ = SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    if (SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &dst) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    return true;
}

void SdlWindow::present() {
    if (renderer_) SDL_RenderPresent(renderer_.get());
}

bool SdlWindow::read(Image& out) {
    if (!open()) return false;
    const Size s = outputSize();
    const int w = static_cast<int>(s.width);
    const int h = static_cast<int>(s.height);
    if (w <= 0 || h <= 0) return false;
    // The cast comes first so that the whole product is computed in size_t rather than int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, kCanvasFormat, rgba.data(), w * 4) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    // What the window shows is opaque, whatever the read-back format says of alpha.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    out.assign(std::move(rgba), w, h, false);
    return true;
}

}  // namespace engine
