#pragma once
// The driver's record of everything a player or a test could observe, in
// the order it happened, one line per event:
//
//   <seconds with 3 decimals> <kind> <details>
//
//   0.000 scene none -> SplashScreen
//   0.500 scene SplashScreen -> HelloWorld
//   0.600 scene HelloWorld -> LevelSelectionView via TransitionFade 0.100
//   0.700 scene PastaView -> CuttingVegetable push     (covers; a pop says "pop")
//   1.230 sound play "Level Changing.mp3" id=3
//   1.240 sound play "Bubbles.mp3" id=4 loop
//   1.500 sound pause id=3         (also: resume, stop)
//   1.500 sound stop all           (every effect stopped; each playing one also as "stop id=N")
//   1.500 sound volume id=4 0.00   (an effect's final volume changed)
//   1.500 music play "Background.mp3" loop
//   1.600 music pause              (also: resume, stop, rewind)
//   1.600 music volume 0.50
//   2.000 host AppActivity.hideMore ()V
//   2.000 host AppActivity.showBanner (Z)V true      (arguments follow; strings quoted)
//   2.000 host AppActivity.rateApp ()V not found     (the lookup failed; nothing ran)
//   2.010 file write Burger.png
//   2.010 kv set Scale_Ratio 0.85
//   2.010 kv set MyMultiLanguageID "en"
//   2.100 url open https://www.example.com/privacy-policy
//   3.000 shot title.png
//
// Scenes are named by the class of their first child (the scene's layer),
// demangled and without namespace; a scene with no child by its own class.
// Times are the simulated clock when the event was seen. File lines are the
// engine's own writes into the writable folder, named relative to it; the
// key-value store's own file is left out (its values show as kv lines). A key-value line is written for every
// set, in call order, even one that stores the value the key already has;
// numbers are written in their shortest form, strings quoted.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Time.h"

namespace engine {

class Node;
class Scene;

struct DriverEvent {
    Micros time = 0;
    std::string kind;    // "scene", "sound", "music", "host", "file", "kv", "url", "shot"
    std::string detail;  // the rest of the line
    std::string line() const;
};

class EventLog {
public:
    void add(Micros time, std::string kind, std::string detail);
    const std::vector<DriverEvent>& events() const { return events_; }
    std::vector<std::string> lines() const;
    // Every line, each ending in a newline.
    std::string text() const;
    // The lines of one kind only (e.g. "scene").
    std::vector<std::string> lines(const std::string& kind) const;
    // FNV-1a over text(): equal logs give equal hashes.
    std::uint64_t hash() const;
    void clear() { events_.clear(); }
    std::size_t size() const { return events_.size(); }

    // Called with each event as it is added (the kitchen binary prints them).
    void setListener(std::function<void(const DriverEvent&)> fn) { listener_ = std::move(fn); }

    // "0.500" for 500000 microseconds.
    static std::string formatTime(Micros t);
    // The class name of a node without namespace ("HelloWorld").
    static std::string className(const Node* node);
    // How the log names a scene (see above); "none" for null.
    static std::string sceneName(const Scene* scene);

private:
    std::vector<DriverEvent> events_;
    std::function<void(const DriverEvent&)> listener_;
};

}  // namespace engine
