#pragma once
// The simple audio engine: sound effects by id and one background music
// track. One per engine instance; getInstance() answers for the current one.
//
// - playEffect returns a fresh non-zero id on every call, also at volume 0
//   and for a file that does not exist (logged once per name).
// - pause/resume/stop of an id that is 0, unknown, finished, stopped or
//   already in that state does nothing.
// - pauseAllEffects pauses whatever sounds; resumeAllEffects undoes exactly
//   that, so an effect the game paused itself stays paused. stopAllEffects
//   ends every effect, paused and looping ones included.
// - Volumes are 0..1 (clamped) and apply at once to what is playing; an
//   effect sounds at effects volume x its gain.
//
// The backend does the playing: by default the recording one (headless);
// the desktop runner installs its own with setBackend().

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/base/Engine.h"

namespace engine {

class RecordingAudioBackend;

class AudioEngine : public Service {
public:
    static AudioEngine* getInstance();

    AudioEngine();
    ~AudioEngine() override;
    void shutdown() override;

    // Stops everything on the old backend, then uses the new one.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The backend if it is the recording one, else null.
    RecordingAudioBackend* recorder();

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    // True while the effect has not finished or been stopped (paused counts).
    bool isEffectActive(unsigned id);

    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

    void preloadBackgroundMusic(const std::string& file);
    // Replaces any track.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Back to the start of the track, keeping its paused or playing state.
    void rewindBackgroundMusic();
    // Whether a track is loaded (played or preloaded, not released).
    bool willPlayBackgroundMusic() const { return musicLoaded_; }
    bool isBackgroundMusicPlaying();
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

private:
    struct Effect {
        float gain = 1.0f;
        bool pausedByGame = false;
        bool pausedByAll = false;
        bool sounding() const { return !pausedByGame && !pausedByAll; }
    };
    enum class Music { None, Playing, Paused, Stopped };

    // The live effect, or null once it is unknown or has ended.
    Effect* live(unsigned id);
    void prune();
    float volumeFor(const Effect& e) const;
    std::string resolve(const std::string& file);

    std::unique_ptr<AudioBackend> backend_;
    std::map<unsigned, Effect> effects_;
    unsigned nextId_ = 1;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    Music music_ = Music::None;
    bool musicLoaded_ = false;
};

}  // namespace engine
