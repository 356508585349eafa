/*
 * Keeps the books on sound effects and one music track, and passes on to the backend only the
 * calls that change what is heard. An effect lives in effects_ from an accepted play until it is
 * stopped or found to have ended. Endings are not reported but asked for, so the methods that
 * touch effects call live or prune first.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {
// NaN fails the comparison and comes out as 0.
float clamp01(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }
}  // namespace

AudioEngine* AudioEngine::getInstance() { return &Engine::current().service<AudioEngine>(); }

// A backend is installed from the start and setBackend refuses null, so backend_ can be used
// without a check.
AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingAudioBackend>()) {}

AudioEngine::~AudioEngine() = default;

void AudioEngine::shutdown() {
    stopAllEffects();
    if (music_ == Music::Playing || music_ == Music::Paused) stopBackgroundMusic(true);
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    // Must run while backend_ is still the old one, which is the one that knows these ids. nextId_
    // is not reset, so the new backend gets ids that carry on from the old.
    stopAllEffects();
    if (music_ == Music::Playing || music_ == Music::Paused) backend_->stopMusic(true);
    music_ = Music::None;
    musicLoaded_ = false;
    backend_ = std::move(backend);
}

RecordingAudioBackend* AudioEngine::recorder() { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }

std::string AudioEngine::resolve(const std::string& file) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    if (full.empty()) logOnce("missing sound " + file, LogPriority::Warn, "audio", "sound file not found: \"" + file + "\"");
    return full;
}

float AudioEngine::volumeFor(const Effect& e) const { return clamp01(effectsVolume_ * e.gain); }

// Drops an ended effect on the way, so callers treat finished and unknown ids alike. The pointer
// holds only until the entry is erased.
AudioEngine::Effect* AudioEngine::live(unsigned id) {
    auto it = effects_.find(id);
    if (it == effects_.end()) return nullptr;
    if (backend_->isEffectDone(id)) {
        effects_.erase(it);
        return nullptr;
    }
    return &it->second;
}

void AudioEngine::prune() {
    for (auto it = effects_.begin(); it != effects_.end();)
        it = backend_->isEffectDone(it->first) ? effects_.erase(it) : std::next(it);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    prune();
    const unsigned id = nextId_++;
    // Unsigned overflow brings the counter to 0, which is never handed out, so it goes on at 1.
    if (nextId_ == 0) nextId_ = 1;
    Effect e;
    e.gain = gain;
    EffectRequest r;
    r.id = id;
    r.file = file;
    r.fullPath = resolve(file);
    r.loop = loop;
    r.pitch = pitch;
    r.pan = pan;
    r.gain = gain;
    r.volume = volumeFor(e);
    // A refused effect gets no entry; its id is still returned, and later calls with it do
    // nothing.
    if (backend_->playEffect(r)) effects_[id] = e;
    return id;
}

void AudioEngine::pauseEffect(unsigned id) {
    Effect* e = live(id);
    if (e == nullptr || e->pausedByGame) return;
    const bool was = e->sounding();
    e->pausedByGame = true;
    // The backend hears of a pause only if the effect was sounding; one already held by
    // pauseAllEffects just gets its flag set.
    if (was) backend_->pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned id) {
    Effect* e = live(id);
    if (e == nullptr || !e->pausedByGame) return;
    e->pausedByGame = false;
    // Still silent if pausedByAll is set; resumeAllEffects then starts it.
    if (e->sounding()) backend_->resumeEffect(id);
}

void AudioEngine::stopEffect(unsigned id) {
    if (live(id) == nullptr) return;
    effects_.erase(id);
    backend_->stopEffect(id);
}

// The flag is set on each effect, not on the engine, so an effect played afterwards sounds, and a
// second call pauses just such newcomers.
void AudioEngine::pauseAllEffects() {
    prune();
    for (auto& [id, e] : effects_) {
        if (e.pausedByAll) continue;
        const bool was = e.sounding();
        e.pausedByAll = true;
        if (was) backend_->pauseEffect(id);
    }
}

void AudioEngine::resumeAllEffects() {
    prune();
    for (auto& [id, e] : effects_) {
        if (!e.pausedByAll) continue;
        e.pausedByAll = false;
        if (e.sounding()) backend_->resumeEffect(id);
    }
}

void AudioEngine::stopAllEffects() {
    prune();
    std::map<unsigned, Effect> all;
    // Emptied before the backend is called, so code that it calls back into finds no live effects
    // and cannot disturb the loop.
    all.swap(effects_);
    for (const auto& entry : all) backend_->stopEffect(entry.first);
    backend_->allEffectsStopped();
}

bool AudioEngine::isEffectActive(unsigned id) { return live(id) != nullptr; }

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clamp01(volume);
    prune();
    for (const auto& [id, e] : effects_) backend_->setEffectVolume(id, volumeFor(e));
}

void AudioEngine::preloadEffect(const std::string& file) { backend_->preloadEffect(file, resolve(file)); }

void AudioEngine::unloadEffect(const std::string& file) {
    // Looks the path up directly rather than through resolve, so unloading a missing file logs no
    // warning.
    backend_->unloadEffect(file, FileUtils::getInstance()->fullPathForFilename(file));
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    backend_->preloadMusic(file, resolve(file));
    musicLoaded_ = true;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    musicLoaded_ = true;
    // musicLoaded_ stays true even if the backend refuses the track.
    music_ = backend_->playMusic(file, resolve(file), loop, musicVolume_) ? Music::Playing : Music::Stopped;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    if (music_ == Music::Playing || music_ == Music::Paused) {
        backend_->stopMusic(releaseData);
        music_ = Music::Stopped;
    }
    // Also applies to a track stopped earlier; in that case the backend is not called.
    if (releaseData) musicLoaded_ = false;
}

void AudioEngine::pauseBackgroundMusic() {
    // music_ stays Playing when a track ends by itself, so the backend has to be asked as well.
    if (music_ != Music::Playing || backend_->isMusicDone()) return;
    backend_->pauseMusic();
    music_ = Music::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    if (music_ != Music::Paused) return;
    backend_->resumeMusic();
    music_ = Music::Playing;
}

void AudioEngine::rewindBackgroundMusic() {
    if (music_ == Music::Playing || music_ == Music::Paused) backend_->rewindMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() { return music_ == Music::Playing && !backend_->isMusicDone(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clamp01(volume);
    backend_->setMusicVolume(musicVolume_);
}

}  // namespace engine
