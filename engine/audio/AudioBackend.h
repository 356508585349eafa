#pragma once
// What plays sound for the audio engine facade. The facade does the
// bookkeeping (ids, states, volumes, pause-all); a backend only carries out
// calls that are valid for the effect's current state:
//
// - playEffect is called once per id, with a fresh non-zero id;
// - pause/resume/stop/setEffectVolume only for an id that was played, has not
//   been stopped and, for pause, is sounding, for resume, is paused;
// - volume is the final 0..1 gain (effects volume x the effect's own gain).
//
// Calls come from the game thread. isEffectDone() may be answered from state
// that another (audio) thread updates; the backend synchronises that itself.

#include <string>

namespace engine {

struct EffectRequest {
    unsigned id = 0;
    std::string file;      // the name the game passed
    std::string fullPath;  // resolved path; empty when no such file was found
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 1.0f;  // effects volume x gain, clamped to 0..1
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts an effect. False if it cannot sound (the id stays valid for the
    // game, and the effect counts as finished).
    virtual bool playEffect(const EffectRequest& request) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void setEffectVolume(unsigned id, float volume) = 0;
    // Told after the game stopped every effect (each stopped one was also
    // stopped by id), even when none was playing.
    virtual void allEffectsStopped() {}
    // True once a played effect has ended by itself (never for a loop).
    virtual bool isEffectDone(unsigned id) = 0;
    // fullPath is empty when no such file was found.
    virtual void preloadEffect(const std::string& file, const std::string& fullPath) = 0;
    virtual void unloadEffect(const std::string& file, const std::string& fullPath) = 0;

    // Background music: one track at a time. playMusic replaces any track.
    virtual bool playMusic(const std::string& file, const std::string& fullPath, bool loop, float volume) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    // True once a non-looping track has ended by itself.
    virtual bool isMusicDone() = 0;
    virtual void preloadMusic(const std::string& file, const std::string& fullPath) = 0;
};

}  // namespace engine
