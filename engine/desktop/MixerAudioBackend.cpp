/*
 * Plays effects and one music track through SDL_mixer. An effect's path leads to a cached chunk,
 * then to a free channel, and two tables tie the caller's id to that channel: channels_ maps id to
 * channel, owners_ maps channel to its latest id. Later calls on an effect go through channelOf(),
 * which trusts an id only while both tables agree and the channel still sounds. Music keeps one
 * loaded track with its path and started flag, since the mixer alone can't tell a finished track
 * from one never started.
 */
#include "engine/desktop/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Maps 0..1 onto the mixer's integer scale, whose top is 128: 0.5 gives 64, and values outside the
// range are clamped.
int mixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Pan -1 (left) .. 1 (right) as the mixer's per-side gains; 0 is both full.
void applyPan(int channel, float pan) {
    // Only the side turned away from gets quieter. Pan 0.5 gives left 0.5, sent as 128, and right
    // 1.5, clamped to 1 and sent as 255.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto side = [](float g) { return static_cast<Uint8>(std::lround(std::clamp(g, 0.0f, 1.0f) * 255)); };
    Mix_SetPanning(channel, side(1.0f - p), side(1.0f + p));
}

}  // namespace

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
void MixerAudioBackend::MusicDeleter::operator()(Mix_Music* m) const { Mix_FreeMusic(m); }

MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logOnce("mixer init", LogPriority::Error, "audio", std::string("no audio: ") + SDL_GetError());
        return;
    }
    // Kept apart from open_, so the destructor undoes the subsystem start even when opening the
    // device failed.
    sdlAudio_ = true;
    // Decoders that are missing only make their files undecodable.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logOnce("mixer open", LogPriority::Error, "audio", std::string("no audio device: ") + Mix_GetError());
        return;
    }
    open_ = true;
    // Sized by what the mixer really allocated, as owners_ is indexed by channel number and its
    // size serves as the channel count.
    owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

MixerAudioBackend::~MixerAudioBackend() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Music and chunks are freed here, before the mixer closes; left to the members' own
        // destructors they would be freed after it.
        music_.reset();
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (sdlAudio_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// --- Effects --------------------------------------------------------------------

Mix_Chunk* MixerAudioBackend::chunk(const std::string& fullPath) {
    if (!open_ || fullPath.empty()) return nullptr;
    auto it = chunks_.find(fullPath);
    if (it != chunks_.end()) return it->second.get();
    ChunkPtr c(Mix_LoadWAV(fullPath.c_str()));
    if (!c)
        logOnce("undecodable sound " + fullPath, LogPriority::Warn, "audio",
                "sound file not decodable: \"" + fullPath + "\" (" + Mix_GetError() + ")");
    // A failed load is stored as null too, so the next request for the path returns at the lookup
    // without reading the file again. Unloading the path removes that entry and allows another
    // try.
    return chunks_.emplace(fullPath, std::move(c)).first->second.get();
}

// A paused channel still counts as playing to the mixer, so its effect keeps its id. The owner
// check covers reuse: if effect 7 ends on channel 3 and effect 9 starts there, owners_[3] is 9 and
// id 7 yields -1 even while its map entry remains.
int MixerAudioBackend::channelOf(unsigned id) const {
    auto it = channels_.find(id);
    if (it == channels_.end()) return -1;
    const int ch = it->second;
    // A channel that another effect has taken over, or that fell silent, is over for this one.
    if (owners_[static_cast<std::size_t>(ch)] != id || Mix_Playing(ch) == 0) return -1;
    return ch;
}

int MixerAudioBackend::freeChannel() {
    const int count = static_cast<int>(owners_.size());
    for (int ch = 0; ch < count; ++ch)
        if (Mix_Playing(ch) == 0) return ch;
    // With all 16 channels busy this asks for 32 and returns 16, the first new one. If the mixer
    // grants no more, the result is -1 and the effect isn't played.
    owners_.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)), 0);
    return static_cast<int>(owners_.size()) > count ? count : -1;
}

bool MixerAudioBackend::playEffect(const EffectRequest& r) {
    // Forget effects that are over, so the map stays as small as what sounds.
    for (auto it = channels_.begin(); it != channels_.end();)
        it = channelOf(it->first) < 0 ? channels_.erase(it) : std::next(it);

    Mix_Chunk* c = chunk(r.fullPath);
    if (c == nullptr) return false;
    const int ch = freeChannel();
    if (ch < 0) return false;
    // Set before playing, because a channel keeps the volume of its previous effect.
    Mix_Volume(ch, mixerVolume(r.volume));
    applyPan(ch, r.pan);
    if (Mix_PlayChannel(ch, c, r.loop ? -1 : 0) < 0) {
        logOnce("mixer play " + r.fullPath, LogPriority::Warn, "audio",
                "sound not played: \"" + r.fullPath + "\" (" + Mix_GetError() + ")");
        return false;
    }
    // Both tables are written only once the mixer has accepted the sound, so after a failure the
    // id is unknown and counts as done.
    owners_[static_cast<std::size_t>(ch)] = r.id;
    channels_[r.id] = ch;
    return true;
}

void MixerAudioBackend::pauseEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) Mix_Pause(ch);
}

void MixerAudioBackend::resumeEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) Mix_Resume(ch);
}

void MixerAudioBackend::stopEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) Mix_HaltChannel(ch);
    // The owners_ entry may stay, since channelOf() looks in channels_ first.
    channels_.erase(id);
}

void MixerAudioBackend::setEffectVolume(unsigned id, float volume) {
    if (const int ch = channelOf(id); ch >= 0) Mix_Volume(ch, mixerVolume(volume));
}

bool MixerAudioBackend::isEffectDone(unsigned id) { return channelOf(id) < 0; }

void MixerAudioBackend::preloadEffect(const std::string&, const std::string& fullPath) { chunk(fullPath); }

void MixerAudioBackend::unloadEffect(const std::string&, const std::string& fullPath) {
    // Freeing a chunk halts the channels that play it.
    chunks_.erase(fullPath);
}

MixerAudioBackend::State MixerAudioBackend::effectState(unsigned id) const {
    const int ch = channelOf(id);
    if (ch < 0) return State::Stopped;
    return Mix_Paused(ch) != 0 ? State::Paused : State::Playing;
}

float MixerAudioBackend::effectMixerVolume(unsigned id) const {
    const int ch = channelOf(id);
    // A volume of -1 makes the mixer report the current value without changing it.
    return ch < 0 ? 0.0f : static_cast<float>(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME;
}

int MixerAudioBackend::channelCount() const { return static_cast<int>(owners_.size()); }

std::size_t MixerAudioBackend::cachedEffects() const {
    // Null entries mark paths that failed to decode and aren't counted.
    return static_cast<std::size_t>(std::count_if(chunks_.begin(), chunks_.end(), [](const auto& e) { return e.second != nullptr; }));
}

// --- Music ----------------------------------------------------------------------

bool MixerAudioBackend::loadMusic(const std::string& fullPath) {
    if (!open_ || fullPath.empty()) return false;
    // The same path is reused without a halt. A different path replaces the single track, so
    // preloading it also ends the music now playing.
    if (music_ && musicPath_ == fullPath) return true;
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(fullPath.c_str()));
    musicPath_ = fullPath;
    musicStarted_ = false;
    if (!music_)
        logOnce("undecodable music " + fullPath, LogPriority::Warn, "audio",
                "music file not decodable: \"" + fullPath + "\" (" + Mix_GetError() + ")");
    return music_ != nullptr;
}

bool MixerAudioBackend::playMusic(const std::string&, const std::string& fullPath, bool loop, float volume) {
    // With an empty path loadMusic() returns before it halts anything, so the old track has to be
    // silenced here.
    if (!loadMusic(fullPath)) {
        // Whatever played before is replaced, by silence.
        Mix_HaltMusic();
        musicStarted_ = false;
        return false;
    }
    Mix_VolumeMusic(mixerVolume(volume));
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 0) != 0) {
        logOnce("mixer music " + fullPath, LogPriority::Warn, "audio",
                "music not played: \"" + fullPath + "\" (" + Mix_GetError() + ")");
        musicStarted_ = false;
        return false;
    }
    musicStarted_ = true;
    // Remembered for isMusicDone(), which never reports a looping track as finished.
    musicLoops_ = loop;
    return true;
}

void MixerAudioBackend::stopMusic(bool releaseData) {
    if (!open_) return;
    Mix_HaltMusic();
    musicStarted_ = false;
    // Without releaseData the track stays loaded, and playing the same path again skips the load.
    if (releaseData) {
        music_.reset();
        musicPath_.clear();
    }
}

void MixerAudioBackend::pauseMusic() {
    if (musicStarted_) Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic() {
    if (musicStarted_) Mix_ResumeMusic();
}

void MixerAudioBackend::rewindMusic() {
    if (musicStarted_) Mix_RewindMusic();
}

void MixerAudioBackend::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

// True only for a track that started, doesn't loop and ran out by itself; after stopMusic() or a
// failed start it is false. A paused track still counts as playing, so it isn't done either.
bool MixerAudioBackend::isMusicDone() { return musicStarted_ && !musicLoops_ && Mix_PlayingMusic() == 0; }

void MixerAudioBackend::preloadMusic(const std::string&, const std::string& fullPath) { loadMusic(fullPath); }

MixerAudioBackend::State MixerAudioBackend::musicState() const {
    if (!open_ || !musicStarted_ || Mix_PlayingMusic() == 0) return State::Stopped;
    return Mix_PausedMusic() != 0 ? State::Paused : State::Playing;
}

float MixerAudioBackend::musicMixerVolume() const {
    return open_ ? static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME : 0.0f;
}

}  // namespace engine
