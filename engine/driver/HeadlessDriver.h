#pragma once
// A whole engine for one test (or one headless run of the game), driven
// frame by frame from code.
//
// Constructing a driver makes a fresh engine::Engine (director, scheduler,
// caches and services of its own), temporary asset and writable folders
// (deleted with the driver unless kept), recording stand-ins for audio,
// host calls and URL opening, a scripted random source, and turns the
// log's echo off. Drivers must be destroyed in the reverse order of their
// construction (each one's engine is current while it lives).
//
// Coordinates given to tap/press/move/release/drag are DESIGN units with y
// up, as the scenes' code uses them; they reach the event dispatcher as
// view locations (y down), so the view-to-GL conversion is exercised.
//
// Time: every frame is frameLength() long. The first frame (time 0, length
// 0) starts the first scene; advance(s) then runs whole frames until the
// clock has reached now + s. Input is delivered between frames, at the
// current time: it takes no simulated time.
//
// Everything observable is recorded in events() (see EventLog.h).
//
// The game's own globals are not engine state: the game registers a reset
// hook (addResetHook), which every new driver runs before it starts.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/base/Time.h"
#include "engine/driver/EventLog.h"
#include "engine/driver/FolderWatch.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

namespace engine {

class Application;
class Random;
class RecordingAudioBackend;
class RecordingHostCalls;
class Sprite;
class UrlOpener;

struct DriverOptions {
    // Frame length; 10 ms by default, since every time the game uses is a
    // multiple of 0.01 s. The live window uses 1/60 s.
    Micros frameLength = 10'000;
    // Asset folders searched in order. Empty: a fresh temporary folder
    // (where writeAsset and writePng put files).
    std::vector<std::string> assetFolders;
    // Writable folder. Empty: a fresh temporary folder, whose files are
    // written atomically but not waited for to reach the disk.
    std::string writableFolder;
    // Keep the temporary folders after the driver ends (to look at them).
    bool keepFolders = false;
    // Whether the engine's log also goes to standard error.
    bool echoLog = false;
    // Seed of the random source (the engine's fixed default unless changed).
    std::uint32_t randomSeed = 5489u;
    // When set, boot() runs this scene first, in place of the one the
    // launch asked for (which is released unstarted).
    std::function<Scene*()> firstScene;
};

class HeadlessDriver {
public:
    explicit HeadlessDriver(DriverOptions options = {});
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;
    ~HeadlessDriver();

    Engine& engine() { return *engine_; }
    const DriverOptions& options() const { return options_; }
    Micros frameLength() const { return options_.frameLength; }

    // --- Starting ---------------------------------------------------------
    // Boots the whole game: the application's launch (GL attributes, then
    // launch finished), then the first frame (time 0). The driver keeps the
    // application. False if the launch failed. Make the application after
    // the driver: it registers with the engine current when it is made.
    // The game's own setAnimationInterval does not change the driver's frame.
    bool boot(std::unique_ptr<Application> app);
    template <class App>
    bool boot() {
        return boot(std::make_unique<App>());
    }
    Application* application() const { return app_.get(); }
    // Runs one scene as the first scene, then the first frame (time 0).
    void runScene(Scene* scene);
    // Makes a scene holding one layer of type T made by T::create(), runs it
    // and returns the layer.
    template <class T>
    T* runLayer() {
        Scene* scene = Scene::create();
        T* layer = T::create();
        scene->addChild(layer);
        runScene(scene);
        return layer;
    }

    // --- Time ---------------------------------------------------------------
    // One frame.
    void step();
    void steps(int frames) { for (int i = 0; i < frames; ++i) step(); }
    // Whole frames until the clock reaches now + seconds.
    void advance(double seconds);
    // Whole frames until the clock reaches t (seconds since start).
    void advanceTo(double t);
    Micros now() const;
    double seconds() const;

    // --- Input (design units, y up) ---------------------------------------
    void press(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void release(float x, float y, int id = 0);
    void cancel(float x, float y, int id = 0);
    // Press and release at the same point at once (no frame between).
    void tap(float x, float y, int id = 0);
    // Press at (x1, y1); after each frame, a move along the straight line by
    // the elapsed fraction of `seconds`; release at (x2, y2) on the first
    // frame at or after the end. Takes `seconds` of simulated time (rounded
    // up to whole frames); 0 presses, moves and releases at once.
    void drag(float x1, float y1, float x2, float y2, double seconds, int id = 0);
    // The back key (key code 6), released.
    void back();
    // The host sends the game to the background and brings it back: the
    // current application's background and foreground calls (nothing
    // without an application). Take no simulated time.
    void background();
    void foreground();
    // Where a design point reaches the dispatcher (y down).
    Vec2 toView(Vec2 design) const;

    // --- The running scene ------------------------------------------------
    // The running scene (during a transition: the incoming one).
    Scene* scene() const;
    // The running scene's first child of type T, or null.
    template <class T>
    T* layer() const {
        Scene* s = scene();
        if (s == nullptr) return nullptr;
        for (Node* child : s->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) return t;
        return nullptr;
    }
    // The running scene's class name as the event log writes it.
    std::string sceneName() const;

    // Nodes of the running scene, depth first in child order (root included).
    std::vector<Node*> allNodes() const;
    // Sprites whose texture path is the image name or ends with "/" + name.
    std::vector<Sprite*> findAllByImage(const std::string& imageName) const;
    Sprite* findByImage(const std::string& imageName) const;
    std::vector<Node*> findAllByTag(int tag) const;
    Node* findByTag(int tag) const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        for (Node* n : allNodes())
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    }
    template <class T>
    T* find() const {
        for (Node* n : allNodes())
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }
    // A node's position in design (world) units: its anchor point's location.
    static Vec2 worldPosition(const Node* node);

    // --- What happened --------------------------------------------------------
    EventLog& events() { return events_; }
    const EventLog& events() const { return events_; }
    // Records a line of the driver's own (e.g. "shot NAME.png").
    void note(const std::string& kind, const std::string& detail);

    // The stand-ins, for details the event log leaves out.
    RecordingAudioBackend& audio();
    UrlOpener& urls();
    RecordingHostCalls& host();
    // The engine's random source; script(values) makes the next draws.
    Random& random();

    // --- Files ----------------------------------------------------------------
    // The first asset folder (temporary unless options said otherwise).
    std::string assetFolder() const;
    // The writable folder, ending with a separator.
    std::string writableFolder() const;
    // Writes bytes as an asset; returns the full path.
    std::string writeAsset(const std::string& name, const std::string& bytes);
    std::string writeAsset(const std::string& name, const std::vector<std::uint8_t>& bytes);
    // A w x h PNG of one straight colour, as an asset; returns the full path.
    std::string writePng(const std::string& name, int width, int height, Color4B color);
    // Draws the running scene as the window shows it and saves it as PNG
    // (without alpha) at path, taken as it stands. Returns success.
    bool screenshot(const std::string& path);

    // --- Isolation ------------------------------------------------------------
    // Hooks that reset the game's own globals; every new driver runs them all,
    // in order of registration. Registering under a name already used
    // replaces that hook (so registering at every boot is harmless).
    static void addResetHook(std::function<void()> hook);
    static void addResetHook(const std::string& name, std::function<void()> hook);
    static void runResetHooks();

private:
    void afterInput();
    void collect();
    void collectCalls();
    void installHostRecorder();
    void watchAudioRecorder();
    void onKeyValueWrite(const std::string& key);
    void onSceneChange(Scene* from, Scene* to, SceneChange how);
    void makeFolders();

    DriverOptions options_;
    std::filesystem::path tempRoot_;
    std::filesystem::path assets_;
    std::filesystem::path writable_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Application> app_;
    EventLog events_;
    FolderWatch watch_;
    std::size_t audioSeen_ = 0;
    std::size_t urlsSeen_ = 0;
    std::size_t hostSeen_ = 0;
    bool started_ = false;
};

}  // namespace engine
