/*
 * Runs a game in an SDL window, either live or from a play script, and hands over to the headless
 * runner when no window opens. The driver advances the engine; the director calls
 * Session::afterFrame at the end of each frame, which paces, draws and presents it. Window events
 * travel the other way, through WindowInput to Session::apply, which passes player input to the
 * driver in live runs only. Session holds references to the window and the driver, so both must
 * outlive it.
 */
#include "engine/desktop/WindowRunner.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <ostream>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/desktop/FramePacer.h"
#include "engine/desktop/MixerAudioBackend.h"
#include "engine/desktop/SdlWindow.h"
#include "engine/desktop/WindowInput.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/driver/HeadlessRunner.h"
#include "engine/driver/PlayScript.h"
#include "engine/driver/ScreenCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// A steady clock does not jump when the system time is changed, so the pacing between frames stays
// even.
Micros wallNow() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// One run in the window: the window, the driver and what joins them.
class Session {
public:
    Session(SdlWindow& window, HeadlessDriver& driver, bool scripted)
        : window_(window), driver_(driver), input_(window.size()), scripted_(scripted) {}

    bool quit() const { return quit_; }
    long presented() const { return presented_; }

    // After the launch: the window takes the GL view's name and frame, and shows.
    void showWindow() {
        // Without a GL view the window keeps the title and size it was created with.
        if (GLView* view = glView()) {
            window_.setTitle(view->getViewName());
            const Size frame = view->getFrameSize();
            if (frame.width > 0 && frame.height > 0)
                window_.resize(static_cast<int>(frame.width), static_cast<int>(frame.height));
        }
        window_.show();
        // Reads the size back instead of reusing the requested one, since the window system may
        // have granted another.
        resized(window_.size());
        // Frames the director finishes during boot come before this and are skipped by
        // afterFrame().
        shown_ = true;
    }

    // Called by the director at the end of every frame.
    void afterFrame(Scene* scene) {
        if (!shown_) return;
        // One script command can run many frames, so events are read here to keep the window
        // responsive. A live run reads them in its own loop before each step.
        if (scripted_) pump();
        if (quit_) return;  // the rest of the command runs undrawn
        // The pacer compares real time with the simulated clock and answers how long to wait and
        // whether this frame is to be shown.
        const FramePacer::Decision d = pacer_.afterFrame(wallNow(), Clock::get().now());
        if (d.sleep > 0) std::this_thread::sleep_for(std::chrono::microseconds(d.sleep));
        // A minimised window gets no drawing, but the game and its pacing go on. The count covers
        // frames that were really drawn here; pictures presented by shot() are not included.
        if (d.present && !window_.isMinimised() && drawFrame(scene)) {
            window_.present();
            ++presented_;
        }
    }

    // Handles what the window reports. Live, that includes the player's input.
    void pump() {
        SDL_Event e;
        // Empties the queue. One event may yield two actions, such as Cancel followed by Quit, and
        // they are applied in that order.
        while (SDL_PollEvent(&e)) {
            for (const WindowAction& a : input_.translate(e)) apply(a);
        }
    }

    // Draws the running scene into the window and saves what it shows.
    bool shot(const std::string& path) {
        Image image;
        // Draws afresh, as the pacer may have left out the latest frame, and reads back before
        // presenting because the back buffer's content is undefined afterwards.
        const bool drawn = drawFrame(Director::getInstance()->getRunningScene()) && window_.read(image);
        window_.present();
        return drawn && image.saveToFile(path, false);
    }

private:
    static GLView* glView() { return dynamic_cast<GLView*>(Director::getInstance()->getOpenGLView()); }

    void apply(const WindowAction& a) {
        using K = WindowAction::Kind;
        switch (a.kind) {
            // Quit and Resize are handled in both modes, ahead of the scripted check; everything
            // after it is player input or focus, which a script must not feel.
            case K::Quit: quit_ = true; return;
            case K::Resize: resized(a.size); return;
            default: break;
        }
        if (scripted_) return;
        const Vec2 p = toDesign(a.point);
        Application* app = driver_.application();
        switch (a.kind) {
            case K::Press: driver_.press(p.x, p.y); break;
            case K::Move: driver_.move(p.x, p.y); break;
            case K::Release: driver_.release(p.x, p.y); break;
            case K::Cancel: driver_.cancel(p.x, p.y); break;
            case K::Back: driver_.back(); break;
            case K::Background:
                if (app != nullptr) app->applicationDidEnterBackground();
                break;
            case K::Foreground:
                if (app != nullptr) app->applicationWillEnterForeground();
                break;
            default: break;
        }
    }

    // Gives the GL view its frame size in output pixels, falling back to window units when the
    // output size is unknown. Empty sizes are ignored, so the view keeps its last usable frame.
    void resized(Size windowSize) {
        if (GLView* view = glView(); view != nullptr && windowSize.width > 0 && windowSize.height > 0) {
            const Size out = window_.outputSize();
            view->setFrameSize(out.width > 0 ? out.width : windowSize.width,
                               out.height > 0 ? out.height : windowSize.height);
        }
    }

    // A window point (y down) in design units (y up).
    Vec2 toDesign(Vec2 w) const {
        // With a GL view the point is first scaled from window units to frame units, and the view
        // does the rest. Without one it is scaled and flipped directly: in a 1024 x 768 window
        // with a 960 x 640 design, (512, 192) becomes (480, 640 - 160) = (480, 480).
        const Size win = window_.size();
        if (win.width <= 0 || win.height <= 0) return {};
        if (GLView* view = glView()) {
            const Size frame = view->getFrameSize();
            return view->convertToGL(Vec2(w.x * frame.width / win.width, w.y * frame.height / win.height));
        }
        const Size design = Director::getInstance()->getWinSize();
        return Vec2(w.x * design.width / win.width, design.height - w.y * design.height / win.height);
    }

    // Where the design area goes in the window's pixels.
    SDL_Rect destination() const {
        const Size out = window_.outputSize();
        SDL_Rect r{0, 0, static_cast<int>(out.width), static_cast<int>(out.height)};
        GLView* view = glView();
        if (view == nullptr || !view->hasDesignResolution()) return r;
        const Size frame = view->getFrameSize();
        if (frame.width <= 0 || frame.height <= 0) return r;
        const float sx = out.width / frame.width;
        const float sy = out.height / frame.height;
        const Rect vp = view->getViewPortRect();
        r.x = static_cast<int>(std::lround(vp.origin.x * sx));
        // The viewport is measured from the bottom and the rectangle from the top. With a frame
        // height of 768, a viewport at y 100 and 600 high starts 768 - 100 - 600 = 68 from the
        // top, before scaling.
        r.y = static_cast<int>(std::lround((frame.height - vp.origin.y - vp.size.height) * sy));
        r.w = static_cast<int>(std::lround(vp.size.width * sx));
        r.h = static_cast<int>(std::lround(vp.size.height * sy));
        return r;
    }

    bool drawFrame(Scene* scene) {
        const Size design = Director::getInstance()->getWinSize();
        const int w = static_cast<int>(std::lround(design.width));
        const int h = static_cast<int>(std::lround(design.height));
        if (w <= 0 || h <= 0) return false;
        // The canvas has the design's size, not the window's; the window stretches it, so resizing
        // the window does not reallocate it.
        if (canvas_.width() != w || canvas_.height() != h) canvas_.resize(w, h);
        drawSceneInto(scene, canvas_);
        return window_.draw(canvas_, destination());
    }

    SdlWindow& window_;
    HeadlessDriver& driver_;
    WindowInput input_;
    FramePacer pacer_;
    Canvas canvas_;
    bool scripted_ = false;
    bool shown_ = false;
    bool quit_ = false;
    long presented_ = 0;
};

}  // namespace

int WindowRunner::run(const RunOptions& options, const ApplicationFactory& makeApp) {
    // Cleared first, so that a run that fails early does not report the previous run's results.
    usedWindow_ = false;
    presented_ = 0;
    title_.clear();
    const bool scripted = !options.playFile.empty();
    PlayScript script;
    if (scripted && !script.load(options.playFile)) {
        err_ << "kitchen: " << options.playFile << ": " << script.error() << '\n';
        return 2;
    }

    auto window = std::make_unique<SdlWindow>("kitchen", kWidth, kHeight);
    if (!window->open()) {
        err_ << "kitchen: no window (" << window->error() << "); running headless\n";
        // Shuts down whatever part of SDL did start before the headless run begins.
        window.reset();
        HeadlessRunner headless(out_, err_);
        headless.setSceneFactory(makeScene_);
        return headless.run(options, makeApp);
    }
    usedWindow_ = true;

    DriverOptions d;
    // At 60 frames a second a scripted frame is 16667 microseconds after rounding. The lower bound
    // of 1 keeps time moving at extreme rates.
    d.frameLength = scripted ? std::max<Micros>(1, std::llround(1e6 / options.framesPerSecond)) : kLiveFrameLength;
    if (!options.assetsDir.empty()) d.assetFolders = {options.assetsDir};
    d.writableFolder = options.dataDir;
    d.echoLog = true;
    d.firstScene = firstSceneOf(options);
    // A scripted run is the headless one, random draws included; a live game is not the same every time.
    if (!scripted) d.randomSeed = static_cast<std::uint32_t>(wallNow());

    int code = 0;
    {
        // The inner scope destroys the session and then the driver while the window still exists.
        HeadlessDriver driver(d);
        // Set before boot so that events from the launch are printed too; the flush lets a reader
        // follow the run line by line.
        driver.events().setListener([this](const DriverEvent& e) { out_ << e.line() << '\n' << std::flush; });
        AudioEngine::getInstance()->setBackend(std::make_unique<MixerAudioBackend>());
        UrlOpener::get().setMode(UrlOpener::Mode::System);

        Session session(*window, driver, scripted);
        Director* director = Director::getInstance();
        director->setFrameDrawer([&session](Scene* scene) { session.afterFrame(scene); });

        if (!driver.boot(makeApp())) {
            err_ << "kitchen: the game did not launch\n";
            code = 1;
        } else {
            session.showWindow();
            if (scripted) {
                for (const PlayCommand& c : script.commands()) {
                    // Covers commands that run no frames. If the window closes during a command,
                    // that command still finishes and the loop stops here before the next, leaving
                    // the code at 0.
                    session.pump();
                    if (session.quit()) break;
                    std::string error;
                    bool ok = true;
                    // Screenshots are taken here because they need the window; the other commands
                    // go to the driver.
                    if (c.kind == PlayCommand::Kind::Shot) {
                        ok = session.shot(c.name);
                        if (ok) driver.note("shot", c.name);
                        else error = "line " + std::to_string(c.line) + ": could not save screenshot " + c.name;
                    } else {
                        ok = runPlayCommand(driver, c, error);
                    }
                    if (!ok) {
                        err_ << "kitchen: " << options.playFile << ": " << error << '\n';
                        code = 1;
                        break;
                    }
                }
            } else {
                for (long frame = 0;; ++frame) {
                    // The hook comes before the pump, so events it pushes are handled in the same
                    // frame.
                    if (liveHook_) liveHook_(frame, *window);
                    session.pump();
                    if (session.quit()) break;
                    driver.step();
                }
            }
        }
        title_ = window->title();
        presented_ = session.presented();
        // The drawer holds a reference to session, so it is removed before session goes out of
        // scope.
        director->setFrameDrawer({});
    }
    return code;
}

}  // namespace engine
