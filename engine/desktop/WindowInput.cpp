/*
 * Turns single SDL events into zero or more game actions, keeping just enough state to make them
 * consistent. pressed_ and last_ follow one touch from press to release or cancel, and size_
 * decides what counts as inside. Focus and visibility are two separate flags folded into one
 * background state, which reports its changes only.
 */
#include "engine/desktop/WindowInput.h"

namespace engine {

namespace {

Vec2 point(int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)); }

bool isBackKey(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK; }

}  // namespace

// Half-open on both axes: at a width of 1024, x = 1023 is inside and x = 1024 is not.
bool WindowInput::inside(Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < size_.width && p.y < size_.height;
}

// Does nothing without a touch in progress, so callers need not check, and a touch is never ended
// twice.
void WindowInput::cancel(std::vector<WindowAction>& out) {
    if (!pressed_) return;
    pressed_ = false;
    out.push_back({WindowAction::Kind::Cancel, last_, {}});
}

std::vector<WindowAction> WindowInput::translate(const SDL_Event& e) {
    std::vector<WindowAction> out;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || pressed_) break;
            if (const Vec2 p = point(e.button.x, e.button.y); inside(p)) {
                pressed_ = true;
                last_ = p;
                out.push_back({WindowAction::Kind::Press, p, {}});
            }
            break;
        case SDL_MOUSEMOTION:
            if (!pressed_) break;
            if (const Vec2 p = point(e.motion.x, e.motion.y); inside(p)) {
                // Repeated positions produce no Move.
                if (p == last_) break;
                last_ = p;
                out.push_back({WindowAction::Kind::Move, p, {}});
            } else {
                // This ends the touch: coming back with the button still held does nothing until a
                // new press.
                cancel(out);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            pressed_ = false;
            if (const Vec2 p = point(e.button.x, e.button.y); inside(p)) {
                last_ = p;
                out.push_back({WindowAction::Kind::Release, p, {}});
            } else {
                out.push_back({WindowAction::Kind::Cancel, last_, {}});
            }
            break;
        case SDL_KEYUP:
            // Key repeat sends further key-down events, so acting on key-up gives one Back however
            // long the key is held.
            if (isBackKey(e.key.keysym.sym)) out.push_back({WindowAction::Kind::Back, {}, {}});
            break;
        case SDL_WINDOWEVENT:
            windowEvent(e.window, out);
            break;
        case SDL_QUIT:
            cancel(out);
            out.push_back({WindowAction::Kind::Quit, {}, {}});
            break;
        default:
            break;
    }
    return out;
}

void WindowInput::windowEvent(const SDL_WindowEvent& w, std::vector<WindowAction>& out) {
    switch (w.event) {
        case SDL_WINDOWEVENT_LEAVE:
            cancel(out);
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            size_ = Size(static_cast<float>(w.data1), static_cast<float>(w.data2));
            out.push_back({WindowAction::Kind::Resize, {}, size_});
            return;
        case SDL_WINDOWEVENT_CLOSE:
            cancel(out);
            out.push_back({WindowAction::Kind::Quit, {}, {}});
            return;
        // The cases that break go on to the background check below; those that return have nothing
        // to do with it.
        case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        default: return;
    }
    // Either flag is enough. Losing focus and then being minimised gives one Background; being
    // restored while still unfocused gives nothing, and regaining focus then gives Foreground.
    const bool background = focusLost_ || minimised_;
    if (background == background_) return;
    background_ = background;
    if (background) {
        // The touch ends before the game hears that it is going to the background.
        cancel(out);
        out.push_back({WindowAction::Kind::Background, {}, {}});
    } else {
        out.push_back({WindowAction::Kind::Foreground, {}, {}});
    }
}

}  // namespace engine
