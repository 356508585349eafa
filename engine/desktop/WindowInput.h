#pragma once
// What the window's events mean to the game, without SDL's calls: a pure
// translation of SDL events into game actions, kept apart so it can be
// checked without a display.
//
// - The left mouse button (or a finger SDL turns into one) is touch 0: press,
//   drag and release; leaving the window while pressed, or losing focus,
//   cancels it at the last point inside.
// - Escape, Backspace and the AC Back key, on release, are the back key.
// - The game is in the background while the window is minimised or hidden or
//   has lost the focus; Background and Foreground come once per change. The
//   window starts in the foreground (a window manager may never give focus).
// - Closing the window (or any quit request) is Quit.
//
// Points are in window coordinates (origin top left, y down).

#include <vector>

#include <SDL_events.h>

#include "engine/math/Geometry.h"

namespace engine {

struct WindowAction {
    enum class Kind { Press, Move, Release, Cancel, Back, Background, Foreground, Resize, Quit };
    Kind kind = Kind::Press;
    Vec2 point;  // Press, Move, Release, Cancel
    Size size;   // Resize: the new window size
    bool operator==(const WindowAction&) const = default;
};

class WindowInput {
public:
    explicit WindowInput(Size windowSize) : size_(windowSize) {}

    std::vector<WindowAction> translate(const SDL_Event& event);

    bool isPressed() const { return pressed_; }
    bool inBackground() const { return background_; }
    Size windowSize() const { return size_; }

private:
    bool inside(Vec2 p) const;
    void cancel(std::vector<WindowAction>& out);
    void windowEvent(const SDL_WindowEvent& e, std::vector<WindowAction>& out);

    Size size_;
    bool pressed_ = false;
    Vec2 last_;
    bool focusLost_ = false;
    bool minimised_ = false;
    bool background_ = false;
};

}  // namespace engine
