#pragma once
// The desktop's audio backend: SDL2_mixer. Effects are decoded whole into
// chunks (mp3, ogg and whatever else the mixer reads), cached by path and
// played on mixer channels, more of which are allocated whenever all are busy;
// background music streams through the mixer's one music track.
//
// A file that cannot be decoded is logged once (per path) and stays silent:
// the facade still hands out its id, and the effect counts as finished.
// Pitch is not supported by the mixer and is ignored; pan is applied.
//
// If the audio device cannot be opened (logged once), everything is silent.
// The mixer is shared by the process: make one backend at a time.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    static constexpr int kInitialChannels = 16;

    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Whether the audio device is open.
    bool isOpen() const { return open_; }

    // For tests: what the mixer is doing with an effect or the track.
    enum class State { Playing, Paused, Stopped };
    State effectState(unsigned id) const;
    // The mixer's volume of the effect's channel, 0..1 (0 once it is stopped).
    float effectMixerVolume(unsigned id) const;
    State musicState() const;
    float musicMixerVolume() const;
    int channelCount() const;
    // Decoded effects held in the cache.
    std::size_t cachedEffects() const;

    // AudioBackend
    bool playEffect(const EffectRequest& request) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void setEffectVolume(unsigned id, float volume) override;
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
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* m) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

    // The decoded effect, or null (logged once) when it cannot be read.
    Mix_Chunk* chunk(const std::string& fullPath);
    bool loadMusic(const std::string& fullPath);
    // The channel playing (or paused on) the id, or -1 once it is over.
    int channelOf(unsigned id) const;
    int freeChannel();

    bool open_ = false;
    bool sdlAudio_ = false;
    // Paths that failed to decode keep a null entry, so they are tried once.
    std::map<std::string, ChunkPtr> chunks_;
    std::map<unsigned, int> channels_;  // id -> channel
    std::vector<unsigned> owners_;      // channel -> id of its latest effect
    MusicPtr music_;
    std::string musicPath_;
    bool musicStarted_ = false;
    bool musicLoops_ = false;
};

}  // namespace engine
