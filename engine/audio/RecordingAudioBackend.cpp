/*
 * Imitates playback with timestamps instead of sound. Nothing runs in the background: a track
 * stores how long it has played and when it last resumed, and settle works out from the clock
 * whether it has ended when someone asks. The calls that change playback update the track first
 * and then log it, so a record shows the resulting state, and the observer runs after each record
 * is added.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/base/Clock.h"

namespace engine {

const char* soundStateName(SoundState s) {
    switch (s) {
        case SoundState::Playing: return "playing";
        case SoundState::Paused: return "paused";
        case SoundState::Stopped: return "stopped";
        case SoundState::Finished: return "finished";
    }
    // Reached only by a value outside the enum.
    return "?";
}

namespace {
Micros now() { return Clock::get().now(); }
}  // namespace

std::vector<std::string> RecordingAudioBackend::playedFiles() const {
    std::vector<std::string> out;
    // Matches the call name as text, so it must stay the same as the one playEffect records.
    // clearRecords empties this list too.
    for (const auto& r : records_)
        if (r.call == "playEffect") out.push_back(r.file);
    return out;
}

Micros RecordingAudioBackend::durationOf(const std::string& file) const {
    auto it = durations_.find(file);
    return it != durations_.end() ? it->second : defaultDuration_;
}

// A playing track whose time is up has finished.
void RecordingAudioBackend::settle(Track& t) const {
    // Loops and tracks without a positive duration never end by themselves. Otherwise, a 1 s track
    // that played 0.4 s, was paused and resumed at 5 s is finished from 5.6 s on.
    if (t.state != SoundState::Playing || t.loop || t.duration <= 0) return;
    if (t.played + (now() - t.resumedAt) >= t.duration) t.state = SoundState::Finished;
}

void RecordingAudioBackend::pauseTrack(Track& t) const {
    // Settled first, so a track whose time has run out becomes Finished and is not paused.
    settle(t);
    if (t.state != SoundState::Playing) return;
    // Banks the stretch since the last resume; the time spent paused is then left out, because
    // resumeTrack sets a new resumedAt.
    t.played += now() - t.resumedAt;
    t.state = SoundState::Paused;
}

void RecordingAudioBackend::resumeTrack(Track& t) const {
    if (t.state != SoundState::Paused) return;
    t.resumedAt = now();
    t.state = SoundState::Playing;
}

void RecordingAudioBackend::record(const char* call, const Track& t, unsigned id) {
    push(AudioRecord{now(), call, t.file, t.found, t.loop, id, t.state, t.volume});
}

void RecordingAudioBackend::push(AudioRecord r) {
    records_.push_back(std::move(r));
    // Runs inside the backend call, before control returns to the audio engine.
    if (observer_) observer_();
}

// Settles before returning, so callers see the state as of now, not as of the last call.
RecordingAudioBackend::Track* RecordingAudioBackend::effect(unsigned id) {
    auto it = effects_.find(id);
    if (it == effects_.end()) return nullptr;
    settle(it->second);
    return &it->second;
}

bool RecordingAudioBackend::playEffect(const EffectRequest& r) {
    Track t;
    t.file = r.file;
    t.found = !r.fullPath.empty();
    t.loop = r.loop;
    t.volume = r.volume;
    t.state = SoundState::Playing;
    // Looked up once, at the start: a later setDuration does not change an effect already playing.
    t.duration = durationOf(r.file);
    t.resumedAt = now();
    // Logged before the move, which would leave t without its file name. An observer running here
    // does not find the new id in effects_ yet.
    record("playEffect", t, r.id);
    effects_[r.id] = std::move(t);
    return true;
}

void RecordingAudioBackend::pauseEffect(unsigned id) {
    if (Track* t = effect(id)) {
        pauseTrack(*t);
        record("pauseEffect", *t, id);
    }
}

void RecordingAudioBackend::resumeEffect(unsigned id) {
    if (Track* t = effect(id)) {
        resumeTrack(*t);
        record("resumeEffect", *t, id);
    }
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    if (Track* t = effect(id)) {
        // The entry is kept, so state, volume and file name can still be queried after the stop.
        t->state = SoundState::Stopped;
        record("stopEffect", *t, id);
    }
}

void RecordingAudioBackend::setEffectVolume(unsigned id, float volume) {
    if (Track* t = effect(id)) {
        t->volume = volume;
        record("setEffectVolume", *t, id);
    }
}

void RecordingAudioBackend::allEffectsStopped() {
    push(AudioRecord{now(), "stopAllEffects", "", true, false, 0, SoundState::Stopped, 0});
}

bool RecordingAudioBackend::isEffectDone(unsigned id) {
    const Track* t = effect(id);
    // A stopped effect is not done in this sense; only one that ran out, or an unknown id, is.
    return t == nullptr || t->state == SoundState::Finished;
}

void RecordingAudioBackend::preloadEffect(const std::string& file, const std::string& fullPath) {
    // A throwaway track that serves only to fill the record; effects_ is not touched.
    Track t;
    t.file = file;
    t.found = !fullPath.empty();
    t.state = SoundState::Stopped;
    record("preloadEffect", t, 0);
}

void RecordingAudioBackend::unloadEffect(const std::string& file, const std::string& fullPath) {
    Track t;
    t.file = file;
    t.found = !fullPath.empty();
    t.state = SoundState::Stopped;
    record("unloadEffect", t, 0);
}

std::vector<unsigned> RecordingAudioBackend::soundingEffects() {
    std::vector<unsigned> out;
    for (auto& [id, t] : effects_) {
        // Needed here because the loop bypasses effect(), and ended tracks would otherwise still
        // read as Playing.
        settle(t);
        if (t.state == SoundState::Playing) out.push_back(id);
    }
    return out;
}

SoundState RecordingAudioBackend::effectState(unsigned id) {
    const Track* t = effect(id);
    return t != nullptr ? t->state : SoundState::Stopped;
}

float RecordingAudioBackend::effectVolume(unsigned id) const {
    // No settling needed, as volume does not depend on time.
    auto it = effects_.find(id);
    return it != effects_.end() ? it->second.volume : 0.0f;
}

std::string RecordingAudioBackend::effectFile(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() ? it->second.file : std::string();
}

SoundState RecordingAudioBackend::musicState() {
    settle(music_);
    return music_.state;
}

bool RecordingAudioBackend::playMusic(const std::string& file, const std::string& fullPath, bool loop, float volume) {
    // Starts from a blank track, so no played time or state of the previous one carries over.
    music_ = Track{};
    music_.file = file;
    music_.found = !fullPath.empty();
    music_.loop = loop;
    music_.volume = volume;
    music_.state = SoundState::Playing;
    music_.duration = durationOf(file);
    music_.resumedAt = now();
    record("playMusic", music_, 0);
    return true;
}

void RecordingAudioBackend::stopMusic(bool releaseData) {
    // Overrides Finished too. The file name and volume stay, so musicFile still answers.
    music_.state = SoundState::Stopped;
    record(releaseData ? "stopMusicAndRelease" : "stopMusic", music_, 0);
}

void RecordingAudioBackend::pauseMusic() {
    pauseTrack(music_);
    record("pauseMusic", music_, 0);
}

void RecordingAudioBackend::resumeMusic() {
    resumeTrack(music_);
    record("resumeMusic", music_, 0);
}

void RecordingAudioBackend::rewindMusic() {
    // Settled first so that a track that has just run out is seen as Finished and starts again. A
    // paused track stays paused, now at 0, and a stopped one stays stopped.
    settle(music_);
    if (music_.state == SoundState::Finished) music_.state = SoundState::Playing;
    music_.played = 0;
    music_.resumedAt = now();
    record("rewindMusic", music_, 0);
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    music_.volume = volume;
    record("setMusicVolume", music_, 0);
}

bool RecordingAudioBackend::isMusicDone() {
    settle(music_);
    return music_.state == SoundState::Finished;
}

void RecordingAudioBackend::preloadMusic(const std::string& file, const std::string& fullPath) {
    // Uses a separate track, so preloading leaves the music now playing alone. The record shows
    // Stopped, the default state.
    Track t;
    t.file = file;
    t.found = !fullPath.empty();
    record("preloadMusic", t, 0);
}

}  // namespace engine
