#pragma once
// Runs the game in a desktop window (SDL2) with sound (SDL2_mixer).
//
// The engine is the headless driver's (same folders, event lines on `out`,
// script commands), with the mixer as its audio backend and the system's
// opener for web addresses. The window opens at 1024 x 768, resizable,
// titled with the GL view's name once the game has launched, and shows the
// design area stretched over the GL view's viewport (exact fit: the whole
// window).
//
// Live (no script): frames of 1/60 s, paced by the wall clock; the mouse is
// touch 0, Escape and Backspace are the back key, focus and minimising send
// the game to the background and back (see WindowInput.h). Runs until the
// window is closed; exit code 0.
//
// With a play script: the script's commands drive the game exactly as
// headless (same frame length, from --frames-per-second), paced by the wall
// clock and shown at up to 60 frames a second; the window's own input and
// focus are ignored so the run stays what the script says. "shot NAME.png"
// saves what the window shows. Exit codes as the headless runner's; closing
// the window ends the play early with 0.
//
// Where no window can be opened the run falls back to the headless runner
// (saying so on `err`).

#include <functional>
#include <iosfwd>
#include <string>

#include "engine/base/Time.h"
#include "engine/driver/Runner.h"

namespace engine {

class SdlWindow;

class WindowRunner : public Runner {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;
    static constexpr Micros kLiveFrameLength = kMicrosPerSecond / 60;

    WindowRunner(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    int run(const RunOptions& options, const ApplicationFactory& makeApp) override;

    // Tests: called in a live run before every frame's events are read
    // (frame counts from 0), e.g. to push SDL events.
    using LiveFrameHook = std::function<void(long frame, SdlWindow& window)>;
    void setLiveFrameHook(LiveFrameHook hook) { liveHook_ = std::move(hook); }

    // Whether the last run had a window (false: it ran headless).
    bool usedWindow() const { return usedWindow_; }
    // Frames the last run showed in the window.
    long presentedFrames() const { return presented_; }
    // The window's title when the last run ended.
    const std::string& lastTitle() const { return title_; }

private:
    std::ostream& out_;
    std::ostream& err_;
    bool usedWindow_ = false;
    long presented_ = 0;
    std::string title_;
    LiveFrameHook liveHook_;
};

}  // namespace engine
