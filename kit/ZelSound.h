#pragma once
// Sound effects and music through the engine's audio engine, one call each.
// There is no mute of its own: the sound switch sets the volumes to 0.

#include <string>

class ZelSound {
public:
    ZelSound() = delete;

    // Loop off, pitch 1, pan 0, gain 1. Returns the effect id, also at volume 0.
    static unsigned playEffect(const std::string& path);
    static unsigned playEffect(const std::string& path, bool loop);
    static void pauseEffect(unsigned id);
    static void resumeEffect(unsigned id);
    static void stopEffect(unsigned id);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void preloadEffect(const std::string& path);
    static void unloadEffect(const std::string& path);

    // Volumes 0..1.
    static void applyEffectsVolume(float v);
    static float fetchEffectsVolume();
    static void applyMusicVolume(float v);
    static float fetchMusicVolume();

    static void applyPreloadMusic(const std::string& path);
    static void playMusic(const std::string& path);
    static void playMusic(const std::string& path, bool loop);
    // Stops the music, keeping its data.
    static void stopMusic();
    static void stopMusic(bool release);
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    // Whether music will play (a track is loaded) / is playing.
    static bool checkPlayMusic();
    static bool checkMusicPlaying();
};
