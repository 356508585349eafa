/*
 * Passes each request straight to the engine's shared audio object and keeps no state of its own.
 * Effects are addressed by the id that playEffect returns, or by path for loading and unloading;
 * music calls take no id, as they act on the engine's background music.
 */
#include "kit/ZelSound.h"

#include "engine/audio/AudioEngine.h"

namespace {
// Looked up on every call, so no pointer to the engine object is stored here.
engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

unsigned ZelSound::playEffect(const std::string& path) { return audio()->playEffect(path, false, 1.0f, 0.0f, 1.0f); }
// Keep the returned id of a looping effect: stopEffect needs it to end that one alone.
unsigned ZelSound::playEffect(const std::string& path, bool loop) {
    return audio()->playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}
void ZelSound::pauseEffect(unsigned id) { audio()->pauseEffect(id); }
void ZelSound::resumeEffect(unsigned id) { audio()->resumeEffect(id); }
void ZelSound::stopEffect(unsigned id) { audio()->stopEffect(id); }
void ZelSound::stopAllEffects() { audio()->stopAllEffects(); }
void ZelSound::pauseAllEffects() { audio()->pauseAllEffects(); }
void ZelSound::resumeAllEffects() { audio()->resumeAllEffects(); }
void ZelSound::preloadEffect(const std::string& path) { audio()->preloadEffect(path); }
void ZelSound::unloadEffect(const std::string& path) { audio()->unloadEffect(path); }

// Passed on as given; the 0..1 range is not checked here, nor for the music volume.
void ZelSound::applyEffectsVolume(float v) { audio()->setEffectsVolume(v); }
float ZelSound::fetchEffectsVolume() { return audio()->getEffectsVolume(); }
void ZelSound::applyMusicVolume(float v) { audio()->setBackgroundMusicVolume(v); }
float ZelSound::fetchMusicVolume() { return audio()->getBackgroundMusicVolume(); }

void ZelSound::applyPreloadMusic(const std::string& path) { audio()->preloadBackgroundMusic(path); }
// Without the loop argument the track is asked to play once.
void ZelSound::playMusic(const std::string& path) { audio()->playBackgroundMusic(path, false); }
void ZelSound::playMusic(const std::string& path, bool loop) { audio()->playBackgroundMusic(path, loop); }
void ZelSound::stopMusic() { audio()->stopBackgroundMusic(false); }
void ZelSound::stopMusic(bool release) { audio()->stopBackgroundMusic(release); }
void ZelSound::pauseMusic() { audio()->pauseBackgroundMusic(); }
void ZelSound::resumeMusic() { audio()->resumeBackgroundMusic(); }
void ZelSound::rewindMusic() { audio()->rewindBackgroundMusic(); }
bool ZelSound::checkPlayMusic() { return audio()->willPlayBackgroundMusic(); }
bool ZelSound::checkMusicPlaying() { return audio()->isBackgroundMusicPlaying(); }
