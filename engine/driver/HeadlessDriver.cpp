/*
 * Runs one engine in simulated time and turns what happens in it into lines of one event log.
 * Frames and input go through the Director and end in collect(), which moves new audio, host-call
 * and URL records into the log, then the names of written files. Scene changes and key-value
 * writes come in through observers as they happen. The seen counters mark how far each recorder
 * has been logged, so collecting again adds no duplicate lines. boot() or runScene() supplies the
 * first scene and runs the zero-length first frame.
 */
#include "engine/driver/HeadlessDriver.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/driver/ScreenCapture.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/Random.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A hook registered without a name keeps an empty one and can't be replaced later.
struct ResetHook {
    std::string name;
    std::function<void()> fn;
};

// The game's reset hooks outlive every driver: the game registers them once.
std::vector<ResetHook>& resetHooks() {
    // Built on first use, so a hook can be registered even while other files' static objects are
    // still being initialised.
    static std::vector<ResetHook> hooks;
    return hooks;
}

fs::path makeTempRoot() {
    std::string tmpl = (fs::temp_directory_path() / "kitchen-driver-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so tmpl holds the real path
    // afterwards. An empty path reports failure, which makeFolders() turns into an exception.
    if (::mkdtemp(tmpl.data()) == nullptr) return {};
    return fs::path(tmpl);
}

// Parents come before their children, which decides which match the single-result finders return.
void collectNodes(Node* node, std::vector<Node*>& out) {
    out.push_back(node);
    for (Node* child : node->getChildren()) collectNodes(child, out);
}

bool imageNameMatches(const std::string& path, const std::string& name) {
    if (name.empty() || path.size() < name.size()) return false;
    if (path.compare(path.size() - name.size(), name.size(), name) != 0) return false;
    // A shorter name must begin right after a slash: "a.png" matches "img/a.png" but not
    // "img/ba.png".
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

}  // namespace

HeadlessDriver::HeadlessDriver(DriverOptions options) : options_(std::move(options)) {
    // A frame of zero or negative length would never bring the clock to its target, and advance()
    // would loop forever.
    if (options_.frameLength <= 0) options_.frameLength = 10'000;
    // Comes first because the file settings below need both paths, and because it can throw: the
    // destructor doesn't run for a half-built driver, so no engine is running yet at that point.
    makeFolders();
    engine_ = std::make_unique<Engine>();
    engine_->service<LogSink>().setEcho(options_.echoLog);

    FileSettings files;
    files.assetFolders = options_.assetFolders.empty() ? std::vector<std::string>{assets_.string()}
                                                       : options_.assetFolders;
    files.writableFolder = writable_.string();
    FileUtils::configure(files);
    // A temporary folder goes with the driver: waiting for its files to
    // reach the disk would only slow every play down.
    FileUtils::setDurableWrites(!options_.writableFolder.empty());

    Director* director = Director::getInstance();
    director->setAnimationInterval(microsToSeconds(options_.frameLength));
    director->setSceneChangeObserver(
        [this](Scene* from, Scene* to, SceneChange how) { onSceneChange(from, to, how); });

    // The stand-ins are the headless defaults; made now so that they record
    // from the start.
    Random::get().seed(options_.randomSeed);
    UrlOpener::get().setMode(UrlOpener::Mode::Record);
    installHostRecorder();
    watchAudioRecorder();
    UserDefault::getInstance()->setWriteObserver([this](const std::string& key) { onKeyValueWrite(key); });

    // makeFolders() has already created the folder, and the watch is set before the observer that
    // feeds it.
    watch_ = FolderWatch(writable_);
    FileUtils::setWriteObserver([this](const std::string& path) { watch_.wrote(path); });
    // Run last, with the recorders and the folder watch in place, so a file written by a hook is
    // logged at the first collect().
    runResetHooks();
}

HeadlessDriver::~HeadlessDriver() {
    // The singletons below answer for the current engine. If that is another driver's, this block
    // must not touch it.
    if (engine_ && Engine::hasCurrent() && &Engine::current() == engine_.get()) {
        // Nothing reports to the driver while the engine shuts down.
        if (auto* audioEngine = engine_->existing<AudioEngine>())
            if (RecordingAudioBackend* rec = audioEngine->recorder()) rec->setObserver({});
        if (auto* bridge = engine_->existing<HostBridge>())
            if (RecordingHostCalls* rec = bridge->recorder()) rec->setObserver({});
        FileUtils::setWriteObserver({});
        // The scenes go before the application that made them.
        Director::getInstance()->setSceneChangeObserver({});
        // end() and the drain let go of the scenes while app_ still exists, since their
        // destructors may call game code that needs it.
        Director::getInstance()->end();
        engine_->autoreleasePool().drain();
    }
    // The application goes while the engine it registered with still exists, and the folders go
    // last because shutting down may still write files.
    app_.reset();
    engine_.reset();
    // tempRoot_ is empty when the caller supplied both folders, so those are not removed here.
    if (!options_.keepFolders && !tempRoot_.empty()) {
        std::error_code ec;
        fs::remove_all(tempRoot_, ec);
    }
}

// One temporary root serves both needs. If only the asset folder was supplied, the root holds just
// "data"; if both were, no root is made.
void HeadlessDriver::makeFolders() {
    const bool needAssets = options_.assetFolders.empty();
    const bool needWritable = options_.writableFolder.empty();
    if (needAssets || needWritable) {
        tempRoot_ = makeTempRoot();
        if (tempRoot_.empty()) throw std::runtime_error("headless driver: cannot make a temporary folder");
    }
    std::error_code ec;
    if (needAssets) {
        assets_ = tempRoot_ / "assets";
        fs::create_directories(assets_, ec);
    } else {
        // With several asset folders, this first one is where writeAsset() puts its files.
        assets_ = options_.assetFolders.front();
    }
    if (needWritable) {
        writable_ = tempRoot_ / "data";
    } else {
        writable_ = options_.writableFolder;
    }
    fs::create_directories(writable_, ec);
}

// --- Starting -----------------------------------------------------------------

bool HeadlessDriver::boot(std::unique_ptr<Application> app) {
    // Ownership is taken before the launch, so the application stays alive even when launching
    // fails. A null one counts as a failed launch.
    app_ = std::move(app);
    const bool launched = app_ != nullptr && app_->launch();
    if (launched && options_.firstScene) {
        // The latest request before the first frame wins.
        if (Scene* first = options_.firstScene()) Director::getInstance()->replaceScene(first);
    }
    // Logs what the launch did ahead of anything the first frame does.
    collect();
    // If runScene() or step() has already started the clock, no second zero-length frame is run,
    // and the scene waits for the next step().
    if (launched && !started_) {
        started_ = true;
        Director::getInstance()->mainLoop(0);
        collect();
    }
    return launched;
}

void HeadlessDriver::runScene(Scene* scene) {
    Director::getInstance()->runWithScene(scene);
    // Only the first start gets the zero-length frame. A later runScene() just hands the scene to
    // the Director and leaves the frames to step().
    if (!started_) {
        started_ = true;
        Director::getInstance()->mainLoop(0);
        collect();
    }
}

// --- Time -----------------------------------------------------------------------

void HeadlessDriver::step() {
    // Stepping counts as starting, so a later boot() or runScene() adds no frame of length 0.
    started_ = true;
    Director::getInstance()->mainLoop(options_.frameLength);
    collect();
}

void HeadlessDriver::advance(double s) {
    // The target is fixed once, before stepping. With 10 ms frames, advance(0.025) from time 0
    // runs three frames and ends at 0.03; zero or a negative time runs none.
    const Micros end = addMicros(now(), secondsToMicros(s));
    while (now() < end) step();
}

void HeadlessDriver::advanceTo(double t) {
    // An absolute target, so a time already reached runs no frame.
    const Micros end = secondsToMicros(t);
    while (now() < end) step();
}

Micros HeadlessDriver::now() const { return Clock::get().now(); }
double HeadlessDriver::seconds() const { return Clock::get().seconds(); }

// --- Input ----------------------------------------------------------------------

Vec2 HeadlessDriver::toView(Vec2 design) const { return Director::getInstance()->convertToUI(design); }

void HeadlessDriver::press(float x, float y, int id) {
    Director::getInstance()->getEventDispatcher()->touchBegan(id, toView({x, y}));
    afterInput();
}

void HeadlessDriver::move(float x, float y, int id) {
    Director::getInstance()->getEventDispatcher()->touchMoved(id, toView({x, y}));
    afterInput();
}

void HeadlessDriver::release(float x, float y, int id) {
    Director::getInstance()->getEventDispatcher()->touchEnded(id, toView({x, y}));
    afterInput();
}

void HeadlessDriver::cancel(float x, float y, int id) {
    Director::getInstance()->getEventDispatcher()->touchCancelled(id, toView({x, y}));
    afterInput();
}

// Each half collects on its own, so what the press caused is logged before what the release
// causes.
void HeadlessDriver::tap(float x, float y, int id) {
    press(x, y, id);
    release(x, y, id);
}

void HeadlessDriver::drag(float x1, float y1, float x2, float y2, double s, int id) {
    const Micros start = now();
    const Micros length = secondsToMicros(s);
    const Micros end = addMicros(start, length);
    press(x1, y1, id);
    while (now() < end) {
        step();
        // The cap matters when the last frame overshoots: 0.025 s at 10 ms frames gives 0.4, 0.8
        // and then 1.2, cut to 1, so the finger stops at the end point.
        const double f = std::min(1.0, static_cast<double>(now() - start) / static_cast<double>(length));
        move(static_cast<float>(x1 + (x2 - x1) * f), static_cast<float>(y1 + (y2 - y1) * f), id);
    }
    // With no length the loop doesn't run, which also avoids dividing by zero, so the single move
    // is sent here.
    if (length <= 0) move(x2, y2, id);
    release(x2, y2, id);
}

void HeadlessDriver::back() {
    Director::getInstance()->getEventDispatcher()->keyReleased(KeyCode::Back);
    afterInput();
}

void HeadlessDriver::background() {
    // Asks for the current application rather than app_, so it also works for one the driver
    // doesn't own.
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
    collect();
}

void HeadlessDriver::foreground() {
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
    collect();
}

void HeadlessDriver::afterInput() { collect(); }

// --- The running scene ------------------------------------------------------------

Scene* HeadlessDriver::scene() const {
    Scene* s = Director::getInstance()->getRunningScene();
    // A transition is itself the running scene while it lasts; the finders should search the scene
    // it leads to.
    if (auto* t = dynamic_cast<TransitionScene*>(s)) return t->getInScene();
    return s;
}

std::string HeadlessDriver::sceneName() const { return EventLog::sceneName(scene()); }

std::vector<Node*> HeadlessDriver::allNodes() const {
    // The pointers are plain and not owned: take the list again after a frame or an input, which
    // may remove nodes.
    std::vector<Node*> out;
    if (Scene* s = scene()) collectNodes(s, out);
    return out;
}

std::vector<Sprite*> HeadlessDriver::findAllByImage(const std::string& imageName) const {
    std::vector<Sprite*> out;
    // Sprites without a texture have no path to compare and are skipped.
    for (Sprite* s : findAll<Sprite>())
        if (s->getTexture() != nullptr && imageNameMatches(s->getTexture()->getPath(), imageName)) out.push_back(s);
    return out;
}

Sprite* HeadlessDriver::findByImage(const std::string& imageName) const {
    auto all = findAllByImage(imageName);
    return all.empty() ? nullptr : all.front();
}

std::vector<Node*> HeadlessDriver::findAllByTag(int tag) const {
    std::vector<Node*> out;
    for (Node* n : allNodes())
        if (n->getTag() == tag) out.push_back(n);
    return out;
}

Node* HeadlessDriver::findByTag(int tag) const {
    auto all = findAllByTag(tag);
    return all.empty() ? nullptr : all.front();
}

Vec2 HeadlessDriver::worldPosition(const Node* node) {
    if (node == nullptr) return {};
    // The anchor is given in the node's own space, so the conversion applies the transforms of the
    // node and its ancestors. A null node yields a default Vec2.
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}

// --- What happened ------------------------------------------------------------------

void HeadlessDriver::note(const std::string& kind, const std::string& detail) {
    // What was recorded before the note comes before it.
    collect();
    events_.add(now(), kind, detail);
}

// Going from A to B through transition T reports A to T and later T to B; the second is dropped.
// If another scene C cuts in during T, T to C is still logged.
void HeadlessDriver::onSceneChange(Scene* from, Scene* to, SceneChange how) {
    // A transition's end hands over to the scene its start announced already.
    if (auto* t = dynamic_cast<TransitionScene*>(from); t != nullptr && t->getInScene() == to) return;
    std::string detail = EventLog::sceneName(from) + " -> " + EventLog::sceneName(to);
    if (how == SceneChange::Push) detail += " push";
    if (how == SceneChange::Pop) detail += " pop";
    if (auto* t = dynamic_cast<TransitionScene*>(to)) {
        detail += " via " + EventLog::className(t) + " " + EventLog::formatTime(secondsToMicros(t->getDuration()));
    }
    events_.add(now(), "scene", std::move(detail));
}

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string volumeText(float v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// The line of an audio call, or empty for calls nobody can hear (preloads).
std::string audioLine(const AudioRecord& r, std::string& kind) {
    // Example: a looping playEffect of a.ogg with id 3 gives kind sound and the line play "a.ogg"
    // id=3 loop.
    const std::string id = "id=" + std::to_string(r.id);
    kind = "sound";
    if (r.call == "playEffect") return "play " + quoted(r.file) + " " + id + (r.loop ? " loop" : "");
    if (r.call == "pauseEffect") return "pause " + id;
    if (r.call == "resumeEffect") return "resume " + id;
    if (r.call == "stopEffect") return "stop " + id;
    if (r.call == "stopAllEffects") return "stop all";
    if (r.call == "setEffectVolume") return "volume " + id + " " + volumeText(r.volume);
    // The checks above return with kind "sound" and those below with "music", so a new call must
    // go on the right side of this line.
    kind = "music";
    if (r.call == "playMusic") return "play " + quoted(r.file) + (r.loop ? " loop" : "");
    if (r.call == "stopMusic") return "stop";
    if (r.call == "pauseMusic") return "pause";
    if (r.call == "resumeMusic") return "resume";
    if (r.call == "rewindMusic") return "rewind";
    if (r.call == "setMusicVolume") return "volume " + volumeText(r.volume);
    return {};
}

template <class T>
std::string shortest(T v) {
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back to the same value of
    // type T. It adds no terminator, so res.ptr marks the end; 64 characters are enough for a
    // float or a double.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// A stored value as the log writes it. The store answers by type, so a
// string shows through the string getter and a number through the others.
std::string keyValueText(const UserDefault& store, const std::string& key) {
    // A marker passed as the default: getting it back means the key holds no string. The literal
    // is split because "a" and "b" are hex digits and would otherwise join the \x02 escape.
    static const std::string absent("\x01\x02" "absent");
    const std::string s = store.getStringForKey(key, absent);
    if (s != absent) return quoted(s);
    const double d = store.getDoubleForKey(key);
    const int i = store.getIntegerForKey(key);
    // Goes from the narrowest type outwards: 3.0 prints as 3, a value that a float holds exactly
    // prints as a float, and the rest print as doubles.
    if (static_cast<double>(i) == d) return std::to_string(i);
    const float f = store.getFloatForKey(key);
    // A float shows as the float it is (0.85, not 0.8500000238).
    if (static_cast<double>(f) == d) return shortest(f);
    return shortest(d);
}

std::string hostLine(const HostCall& c) {
    std::string s = c.className + "." + c.methodName + " " + c.signature;
    for (const HostArg& a : c.args) {
        s += ' ';
        // The last branch takes whatever is left as a string. A further type in HostArg needs its
        // own branch, or std::get throws.
        if (const bool* b = std::get_if<bool>(&a)) s += *b ? "true" : "false";
        else if (const int* i = std::get_if<int>(&a)) s += std::to_string(*i);
        else if (const float* f = std::get_if<float>(&a)) s += shortest(*f);
        else s += quoted(std::get<std::string>(a));
    }
    if (!c.found) s += " not found";
    return s;
}

}  // namespace

void HeadlessDriver::collect() {
    // Calls go first, so within one round they stand before the files, whose own order is by name.
    // A file written twice since the last look gives one line.
    collectCalls();
    for (const std::string& name : watch_.changes()) {
        // Writes to the store are logged key by key as "kv" lines, so its file would only repeat
        // them.
        if (name == UserDefault::kFileName) continue;
        events_.add(now(), "file", "write " + name);
    }
}

// The recorders tell as they record, so sounds and host calls keep their
// order among themselves.
void HeadlessDriver::installHostRecorder() {
    auto rec = std::make_unique<RecordingHostCalls>();
    // The observer is attached before install() takes ownership, so the first call is already
    // reported. The new recorder has its own list, hence the counter starts over.
    rec->setObserver([this] { collectCalls(); });
    HostBridge::get().install(std::move(rec));
    hostSeen_ = 0;
}

void HeadlessDriver::watchAudioRecorder() {
    // Null when some other backend is installed; then nothing is watched until audio() puts a
    // recorder back.
    if (RecordingAudioBackend* rec = AudioEngine::getInstance()->recorder())
        rec->setObserver([this] { collectCalls(); });
}

void HeadlessDriver::collectCalls() {
    // Each source is looked up afresh and skipped when it doesn't exist, so nothing here depends
    // on which services are in use.
    if (auto* audioEngine = engine_->existing<AudioEngine>()) {
        if (RecordingAudioBackend* rec = audioEngine->recorder()) {
            const auto& records = rec->records();
            if (audioSeen_ > records.size()) audioSeen_ = 0;  // cleared by a test
            for (; audioSeen_ < records.size(); ++audioSeen_) {
                const AudioRecord& r = records[audioSeen_];
                std::string kind;
                std::string line = audioLine(r, kind);
                // Audio lines carry the time stored in the record, while host and URL lines take
                // the clock's time at collection.
                if (!line.empty()) events_.add(r.time, kind, std::move(line));
            }
        }
    }
    if (auto* bridge = engine_->existing<HostBridge>()) {
        if (RecordingHostCalls* rec = bridge->recorder()) {
            const auto& calls = rec->calls();
            // Fewer calls than already seen means the list was emptied: with 5 seen and 2 present,
            // counting restarts and both are logged.
            if (hostSeen_ > calls.size()) hostSeen_ = 0;
            for (; hostSeen_ < calls.size(); ++hostSeen_) events_.add(now(), "host", hostLine(calls[hostSeen_]));
        }
    }
    if (auto* opener = engine_->existing<UrlOpener>()) {
        const auto& requests = opener->requests();
        for (; urlsSeen_ < requests.size(); ++urlsSeen_) events_.add(now(), "url", "open " + requests[urlsSeen_]);
    }
}

void HeadlessDriver::onKeyValueWrite(const std::string& key) {
    // What happened before this write comes first in the log.
    collect();
    // The observer passes only the key, so the value is read back from the store.
    events_.add(now(), "kv", "set " + key + " " + keyValueText(*UserDefault::getInstance(), key));
}

RecordingAudioBackend& HeadlessDriver::audio() {
    RecordingAudioBackend* rec = AudioEngine::getInstance()->recorder();
    if (rec == nullptr) {
        // Someone installed another backend; put a recorder back.
        AudioEngine::getInstance()->setBackend(std::make_unique<RecordingAudioBackend>());
        // The fresh recorder's list is counted from its beginning, and its observer has to be
        // attached anew.
        audioSeen_ = 0;
        watchAudioRecorder();
        rec = AudioEngine::getInstance()->recorder();
    }
    return *rec;
}

UrlOpener& HeadlessDriver::urls() { return UrlOpener::get(); }

RecordingHostCalls& HeadlessDriver::host() {
    // Replaces a missing recorder, so the dereference below has one to return.
    if (HostBridge::get().recorder() == nullptr) installHostRecorder();
    return *HostBridge::get().recorder();
}

Random& HeadlessDriver::random() { return Random::get(); }

// --- Files ----------------------------------------------------------------------------

std::string HeadlessDriver::assetFolder() const { return assets_.string(); }

std::string HeadlessDriver::writableFolder() const {
    std::string s = writable_.string();
    // Callers can append a file name directly; a slash already there isn't doubled.
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::string HeadlessDriver::writeAsset(const std::string& name, const std::string& bytes) {
    return writeAsset(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::string HeadlessDriver::writeAsset(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = assets_ / name;
    std::error_code ec;
    // The name may contain subfolders: "ui/a.png" needs "ui" to exist before the stream opens.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the bytes, so the file is complete before its path is returned. Purging then
    // keeps an earlier lookup of the same name from answering for it.
    out.close();
    FileUtils::getInstance()->purgeCachedEntries();
    return path.string();
}

std::string HeadlessDriver::writePng(const std::string& name, int width, int height, Color4B color) {
    // Four bytes per pixel, so 2 x 3 takes 24. Casting the width first makes the whole product a
    // size_t instead of an int that could overflow.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = color.r;
        rgba[i + 1] = color.g;
        rgba[i + 2] = color.b;
        rgba[i + 3] = color.a;
    }
    Image image;
    image.initWithRawData(rgba.data(), width, height, true);
    std::vector<std::uint8_t> png;
    image.encodePng(png, true);
    return writeAsset(name, png);
}

bool HeadlessDriver::screenshot(const std::string& path) {
    // Uses the Director's running scene, not scene(), so a picture taken during a transition shows
    // the transition itself. No frame is run and the clock stays put.
    const Size win = Director::getInstance()->getWinSize();
    const bool saved = saveSceneScreenshot(Director::getInstance()->getRunningScene(), static_cast<int>(win.width),
                                           static_cast<int>(win.height), path);
    collect();
    return saved;
}

// --- Isolation ------------------------------------------------------------------

void HeadlessDriver::addResetHook(std::function<void()> hook) { resetHooks().push_back({std::string(), std::move(hook)}); }

void HeadlessDriver::addResetHook(const std::string& name, std::function<void()> hook) {
    for (auto& h : resetHooks()) {
        if (!name.empty() && h.name == name) {
            // Replaced in place, so the hook keeps its position in the running order. An empty
            // name matches nothing and is appended each time.
            h.fn = std::move(hook);
            return;
        }
    }
    resetHooks().push_back({name, std::move(hook)});
}

void HeadlessDriver::runResetHooks() {
    // A hook may register further hooks; those run from the next driver on.
    const std::vector<ResetHook> hooks = resetHooks();
    // Working on the copy lets a hook register its own name again without destroying the function
    // being run. Empty functions are skipped because calling one throws.
    for (const auto& h : hooks)
        if (h.fn) h.fn();
}

}  // namespace engine
