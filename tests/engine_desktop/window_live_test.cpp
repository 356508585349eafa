// A live run in a real window (under Xvfb): SDL events pushed into the
// window's queue reach a small game as touches, back keys, background and
// foreground, and a quit ends the run.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/desktop/SdlWindow.h"
#include "engine/desktop/WindowRunner.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"

namespace {

using engine::Vec2;

// Lives in the test and not in the game, because the runner makes the game through a factory and
// the results are read after the run. It has to outlive the game, which holds a reference to it.
struct Seen {
    std::vector<std::string> touches;  // "began 100 700", ...
    int backs = 0;
    int backgrounds = 0;
    int foregrounds = 0;
    bool paused = false;
};

// A stream prints a whole float without a decimal point, so 100.0f becomes "100" and the expected
// strings can be written as plain integers.
std::string at(const char* what, Vec2 p) {
    std::ostringstream s;
    s << what << ' ' << p.x << ' ' << p.y;
    return s.str();
}

class ListeningGame : public engine::Application {
public:
    explicit ListeningGame(Seen& seen) : seen_(seen) {}

    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("Window Test");
        // Design points stay 1024 x 768 whatever the window's size, with each axis stretched on
        // its own. That is why a press at half the coordinates in a half-sized window must give
        // the same design point.
        view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        engine::Scene* scene = engine::Scene::create();
        auto* touch = engine::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            seen_.touches.push_back(at("began", t->getLocation()));
            return true;
        };
        touch->onTouchMoved = [this](engine::Touch* t, engine::Event*) { seen_.touches.push_back(at("moved", t->getLocation())); };
        touch->onTouchEnded = [this](engine::Touch* t, engine::Event*) { seen_.touches.push_back(at("ended", t->getLocation())); };
        touch->onTouchCancelled = [this](engine::Touch* t, engine::Event*) {
            seen_.touches.push_back(at("cancelled", t->getLocation()));
        };
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode k, engine::Event*) {
            // Counts the translated key, not the SDL one: Escape and Backspace must both arrive as
            // Back, and Space must not.
            if (k == engine::KeyCode::Back) ++seen_.backs;
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, scene);
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        ++seen_.backgrounds;
        // The two counters cannot show which call came first. This flag can: it ends false only if
        // the foreground call was the later one.
        seen_.paused = true;
    }
    void applicationWillEnterForeground() override {
        ++seen_.foregrounds;
        seen_.paused = false;
    }

private:
    Seen& seen_;
};

// SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
// number on error. The assertion leaves just this function, so a caller carries on after a
// failure.
void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // The members of SDL_Event share storage, so just the one that matches the type may be filled
    // in; writing both would overwrite one with the other.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    push(e);
}

void keyUp(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = k;
    push(e);
}

void windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
}

TEST(WindowLive, TheWindowsEventsReachTheGame) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none, the same as an unset one.
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display (run under xvfb-run)";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);

    Seen seen;
    std::ostringstream out, err;
    engine::WindowRunner runner(out, err);
    bool resized = false;
    // The hook puts events into SDL's queue and returns; the game hears them when the queue is
    // read. Groups are three frames apart, which keeps one step's events from mixing with the
    // next.
    runner.setLiveFrameHook([&](long frame, engine::SdlWindow& window) {
        switch (frame) {
            // SDL counts y down from the top and the game counts it up, so window y 68 is heard as
            // 768 - 68 = 700.
            case 3:  // press, drag, release: one touch
                mouse(SDL_MOUSEBUTTONDOWN, 100, 68);
                mouse(SDL_MOUSEMOTION, 612, 384);
                mouse(SDL_MOUSEBUTTONUP, 612, 384);
                break;
            // The button release after LEAVE must stay silent: the touch was already cancelled,
            // and the expected list has no "ended" for it.
            case 6:  // leaving mid-drag cancels
                mouse(SDL_MOUSEBUTTONDOWN, 512, 384);
                windowEvent(SDL_WINDOWEVENT_LEAVE);
                mouse(SDL_MOUSEBUTTONUP, 512, 384);
                break;
            case 9:
                keyUp(SDLK_ESCAPE);
                keyUp(SDLK_BACKSPACE);
                keyUp(SDLK_SPACE);
                break;
            case 12: windowEvent(SDL_WINDOWEVENT_FOCUS_LOST); break;
            case 15: windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); break;
            // The new size may take some frames to arrive, so later frames ask for window.size()
            // instead of assuming it.
            case 18: window.resize(512, 384); break;
            default:
                // Half the size, the same design point.
                if (frame > 18 && !resized && window.size() == engine::Size(512, 384)) {
                    // Set at once so that the press is sent a single time. On each axis the factor
                    // is 2: (50, 34) becomes (100, 68), heard as y 700, and (256, 192) becomes
                    // (512, 384).
                    resized = true;
                    mouse(SDL_MOUSEBUTTONDOWN, 50, 34);
                    mouse(SDL_MOUSEBUTTONUP, 256, 192);
                }
                // The quit is queued behind the last touch, so that touch is read first. The limit
                // of 600 frames ends the run even if the resize never happens.
                if (resized || frame > 600) {
                    SDL_Event q{};
                    q.type = SDL_QUIT;
                    push(q);
                }
        }
    });
    const int code = runner.run(engine::RunOptions{}, [&seen] { return std::make_unique<ListeningGame>(seen); });
    ASSERT_EQ(code, 0) << err.str();
    ASSERT_TRUE(runner.usedWindow()) << err.str();
    EXPECT_EQ(runner.lastTitle(), "Window Test");
    // How many frames reach the screen depends on the machine's load; that
    // some do is what counts here.
    EXPECT_GT(runner.presentedFrames(), 0);

    std::vector<std::string> expected = {"began 100 700", "moved 612 384", "ended 612 384",
                                         "began 512 384", "cancelled 512 384"};
    // Without the resize the last touch was never sent, so the list leaves it out and the missing
    // resize is reported by its own check below.
    if (resized) {
        expected.push_back("began 100 700");
        expected.push_back("ended 512 384");
    }
    EXPECT_EQ(seen.touches, expected);
    EXPECT_TRUE(resized) << "the window never reached 512 x 384";
    EXPECT_EQ(seen.backs, 2);
    EXPECT_EQ(seen.backgrounds, 1);
    EXPECT_EQ(seen.foregrounds, 1);
    EXPECT_FALSE(seen.paused);
}

}  // namespace
