#pragma once
// The headless audio backend: plays nothing, records every call it gets and
// keeps the state of each effect, on the engine's simulated clock.
//
// A non-looping effect or track sounds for its duration of simulated playing
// time (paused time does not count) and then ends by itself. Durations are
// unknown headless, so they are set per file name; any other file lasts the
// default duration (1 s; 0 or less: until stopped). Missing files sound too,
// so that tests need no sound assets.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/base/Time.h"

namespace engine {

enum class SoundState { Playing, Paused, Stopped, Finished };

const char* soundStateName(SoundState s);

struct AudioRecord {
    Micros time = 0;    // Clock::get().now() at the call
    std::string call;   // "playEffect", "pauseEffect", ..., "playMusic", "setMusicVolume", ...
    std::string file;   // the effect's or track's name as the game passed it
    bool found = true;  // whether the file was found
    bool loop = false;
    unsigned id = 0;     // 0 for music calls
    SoundState state = SoundState::Playing;  // the effect's or track's state after the call
    float volume = 1.0f;  // its final volume after the call
};

class RecordingAudioBackend : public AudioBackend {
public:
    // Log of calls, oldest first.
    const std::vector<AudioRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    // Called after every record (the driver keeps its log in order).
    void setObserver(std::function<void()> fn) { observer_ = std::move(fn); }
    // Names of the files played so far, in order (one per playEffect).
    std::vector<std::string> playedFiles() const;

    // Effects sounding now (playing, not paused, not ended), by ascending id.
    std::vector<unsigned> soundingEffects();
    // State of an effect; Stopped for an unknown id.
    SoundState effectState(unsigned id);
    float effectVolume(unsigned id) const;
    std::string effectFile(unsigned id) const;

    SoundState musicState();
    const std::string& musicFile() const { return music_.file; }
    float musicVolume() const { return music_.volume; }

    void setDuration(const std::string& file, double seconds) { durations_[file] = secondsToMicros(seconds); }
    void setDefaultDuration(double seconds) { defaultDuration_ = secondsToMicros(seconds); }

    // AudioBackend
    bool playEffect(const EffectRequest& request) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void setEffectVolume(unsigned id, float volume) override;
    // Recorded as "stopAllEffects" (no file, id 0).
    void allEffectsStopped() override;
    bool isEffectDone(unsigned id) override;
    void preloadEffect(const std::string& file, const std::string& fullPath) override;
    void unloadEffect(const std::string& file, const std::string& fullPath) override;
    bool playMusic(const std::string& file, const std::string& fullPath, bool loop, float volume) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicDone() override;
    void preloadMusic(const std::string& file, const std::string& fullPath) override;

private:
    struct Track {
        std::string file;
        bool found = true;
        bool loop = false;
        float volume = 1.0f;
        SoundState state = SoundState::Stopped;
        Micros duration = 0;     // <= 0: until stopped
        Micros played = 0;       // playing time before the last start or resume
        Micros resumedAt = 0;
    };
    void settle(Track& t) const;
    void pauseTrack(Track& t) const;
    void resumeTrack(Track& t) const;
    Micros durationOf(const std::string& file) const;
    void record(const char* call, const Track& t, unsigned id);
    void push(AudioRecord r);
    Track* effect(unsigned id);

    std::vector<AudioRecord> records_;
    std::function<void()> observer_;
    std::map<unsigned, Track> effects_;
    Track music_;
    std::map<std::string, Micros> durations_;
    Micros defaultDuration_ = kMicrosPerSecond;
};

}  // namespace engine
