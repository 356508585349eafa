// The SDL2_mixer backend on real mp3 and ogg files (made by sox at build
// time), through SDL's dummy audio driver so nothing is heard.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/desktop/MixerAudioBackend.h"
#include "engine/driver/HeadlessDriver.h"

using engine::AudioEngine;
using engine::MixerAudioBackend;
using State = MixerAudioBackend::State;

namespace {

namespace fs = std::filesystem;

// Used as the tolerance when reading volumes back, since a value may be rounded to a neighbouring
// step.
constexpr float kStep = 1.0f / 128;  // the mixer's volume resolution

// Runs the facade on a real MixerAudioBackend inside a headless driver. Tests act through audio()
// and read the result from mixer_, so they see what the mixer really does and not just what the
// facade believes.
class MixerTest : public ::testing::Test {
protected:
    // The dummy driver is chosen before the backend is created, because SDL reads the variable
    // when it opens audio. The driver also has to come first, as it supplies the engine that
    // audio() looks up and the asset folder.
    MixerTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::DriverOptions o;
        driver_ = std::make_unique<engine::HeadlessDriver>(o);
        for (const char* name : {KITCHEN_TEST_MP3, KITCHEN_TEST_OGG}) {
            const fs::path from(name);
            // A path that is empty or does not exist is passed over, so the tests that need no
            // real sound can still run.
            if (!from.empty() && fs::exists(from))
                fs::copy_file(from, fs::path(driver_->assetFolder()) / from.filename());
        }
        auto backend = std::make_unique<MixerAudioBackend>();
        // Keeps a plain pointer for inspection before ownership moves to the facade. It is good
        // only as long as this backend stays installed.
        mixer_ = backend.get();
        audio().setBackend(std::move(backend));
    }

    static void needs(const char* file) {
        if (std::string(file).empty() || !fs::exists(file)) GTEST_SKIP() << "no sound file made at build time: " << file;
    }
    // Reduces a build path to its file name, which is how the copy in the asset folder is found.
    static std::string name(const char* file) { return fs::path(file).filename().string(); }

    AudioEngine& audio() { return *AudioEngine::getInstance(); }
    engine::LogSink& log() { return driver_->engine().service<engine::LogSink>(); }

    std::unique_ptr<engine::HeadlessDriver> driver_;
    MixerAudioBackend* mixer_ = nullptr;
};

class MixerFormats : public MixerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MixerFormats, EffectPlaysPausesResumesAndStops) {
    needs(GetParam());
    ASSERT_TRUE(mixer_->isOpen());
    const std::string file = name(GetParam());
    audio().preloadEffect(file);
    EXPECT_EQ(mixer_->cachedEffects(), 1u) << "decoded at preload";

    const unsigned id = audio().playEffect(file, true);
    ASSERT_NE(id, 0u);
    // The count is still 1 after playing, so the play found the preloaded chunk instead of
    // decoding the file a second time.
    EXPECT_EQ(mixer_->cachedEffects(), 1u) << "the preloaded chunk is reused";
    EXPECT_EQ(mixer_->effectState(id), State::Playing);
    audio().pauseEffect(id);
    EXPECT_EQ(mixer_->effectState(id), State::Paused);
    EXPECT_TRUE(audio().isEffectActive(id)) << "paused counts as active";
    audio().resumeEffect(id);
    EXPECT_EQ(mixer_->effectState(id), State::Playing);
    audio().stopEffect(id);
    EXPECT_EQ(mixer_->effectState(id), State::Stopped);
    EXPECT_FALSE(audio().isEffectActive(id));
    // Once over, the id is harmless.
    audio().resumeEffect(id);
    audio().stopEffect(id);
    EXPECT_EQ(mixer_->effectState(id), State::Stopped);
    // Rules out that the states above were reported for a file the mixer could not read.
    EXPECT_FALSE(log().contains("not decodable"));
}

TEST_P(MixerFormats, OneShotEffectSounds) {
    needs(GetParam());
    // The file lasts seconds; right after the call it is sounding.
    const unsigned id = audio().playEffect(name(GetParam()));
    // Playback runs in real time here, so the test only asks that the effect is not over yet.
    EXPECT_NE(mixer_->effectState(id), State::Stopped);
    EXPECT_FALSE(mixer_->isEffectDone(id));
}

// Follows one looping track through all its states, comparing the mixer's own state with the
// facade's answer. Paused music counts as not playing, whereas a paused effect still counts as
// active.
TEST_P(MixerFormats, MusicPlaysPausesResumesAndStops) {
    needs(GetParam());
    const std::string file = name(GetParam());
    audio().setBackgroundMusicVolume(0.5f);
    audio().playBackgroundMusic(file, true);
    EXPECT_EQ(mixer_->musicState(), State::Playing);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_NEAR(mixer_->musicMixerVolume(), 0.5f, kStep);
    audio().pauseBackgroundMusic();
    EXPECT_EQ(mixer_->musicState(), State::Paused);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_EQ(mixer_->musicState(), State::Playing);
    audio().rewindBackgroundMusic();
    EXPECT_EQ(mixer_->musicState(), State::Playing);
    audio().stopBackgroundMusic(true);
    EXPECT_EQ(mixer_->musicState(), State::Stopped);
    EXPECT_FALSE(audio().willPlayBackgroundMusic());
}

INSTANTIATE_TEST_SUITE_P(Files, MixerFormats, ::testing::Values(KITCHEN_TEST_MP3, KITCHEN_TEST_OGG),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Names each case after its file extension, so the test output says
                             // which format failed.
                             return fs::path(info.param).extension() == ".mp3" ? std::string("Mp3")
                                                                               : std::string("Ogg");
                         });

TEST_F(MixerTest, ChannelsGrowWhenAllAreBusy) {
    needs(KITCHEN_TEST_OGG);
    const std::string file = name(KITCHEN_TEST_OGG);
    std::vector<unsigned> ids;
    // All of them loop, so no channel becomes free on its own and the backend has to add more to
    // serve three times its initial number.
    for (int i = 0; i < 3 * MixerAudioBackend::kInitialChannels; ++i) ids.push_back(audio().playEffect(file, true));
    // At least, not exactly, so the backend may grow in larger steps.
    EXPECT_GE(mixer_->channelCount(), 3 * MixerAudioBackend::kInitialChannels);
    EXPECT_EQ(std::set<unsigned>(ids.begin(), ids.end()).size(), ids.size());
    for (unsigned id : ids) EXPECT_EQ(mixer_->effectState(id), State::Playing) << id;
    audio().pauseEffect(ids[0]);
    audio().stopAllEffects();  // paused and looping ones included
    for (unsigned id : ids) EXPECT_EQ(mixer_->effectState(id), State::Stopped) << id;
    // Every play of the file shares a single decoded chunk, and stopping the effects does not drop
    // it.
    EXPECT_EQ(mixer_->cachedEffects(), 1u);
}

// Channels are reused but ids are not, so the backend must check that an id still owns its
// channel. Otherwise the three late calls on first would pause, mute or stop second.
TEST_F(MixerTest, AStaleIdNeverReachesTheEffectThatTookItsChannel) {
    needs(KITCHEN_TEST_OGG);
    const std::string file = name(KITCHEN_TEST_OGG);
    const unsigned first = audio().playEffect(file, true);
    audio().stopEffect(first);
    const unsigned second = audio().playEffect(file, true);  // on the channel the first left
    ASSERT_EQ(mixer_->effectState(second), State::Playing);
    // Straight to the backend, past the facade's own bookkeeping.
    mixer_->pauseEffect(first);
    mixer_->setEffectVolume(first, 0.0f);
    mixer_->stopEffect(first);
    // An id that has lost its channel reports itself as done.
    EXPECT_TRUE(mixer_->isEffectDone(first));
    EXPECT_EQ(mixer_->effectState(second), State::Playing);
    EXPECT_NEAR(mixer_->effectMixerVolume(second), 1.0f, kStep);
}

TEST_F(MixerTest, VolumesReachTheMixer) {
    needs(KITCHEN_TEST_OGG);
    const std::string file = name(KITCHEN_TEST_OGG);
    const unsigned full = audio().playEffect(file, true);
    const unsigned half = audio().playEffect(file, true, 1.0f, 0.0f, 0.5f);
    EXPECT_NEAR(mixer_->effectMixerVolume(full), 1.0f, kStep);
    EXPECT_NEAR(mixer_->effectMixerVolume(half), 0.5f, kStep);
    // Each effect keeps its own gain and the new global volume is multiplied in: 1.0 * 0.5 = 0.5
    // and 0.5 * 0.5 = 0.25.
    audio().setEffectsVolume(0.5f);  // applies to what is playing
    EXPECT_NEAR(mixer_->effectMixerVolume(full), 0.5f, kStep);
    EXPECT_NEAR(mixer_->effectMixerVolume(half), 0.25f, kStep);
    audio().setEffectsVolume(0.0f);
    const unsigned silent = audio().playEffect(file, true);
    EXPECT_NE(silent, 0u) << "an id even at volume 0";
    // Zero needs no tolerance, as it is itself a step of the mixer.
    EXPECT_EQ(mixer_->effectMixerVolume(silent), 0.0f);
    EXPECT_EQ(mixer_->effectState(silent), State::Playing);
    audio().playBackgroundMusic(file, true);
    audio().setBackgroundMusicVolume(0.0f);
    EXPECT_EQ(mixer_->musicMixerVolume(), 0.0f);
}

// Unlike the recording backend, which treats a missing file as sounding, the mixer has nothing to
// play. The ids are still distinct and nonzero, yet inactive from the start, even for the looping
// play.
TEST_F(MixerTest, AMissingFileIsLoggedOnceAndStillGetsIds) {
    const unsigned a = audio().playEffect("no such sound.mp3");
    const unsigned b = audio().playEffect("no such sound.mp3", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_FALSE(audio().isEffectActive(a));
    EXPECT_FALSE(audio().isEffectActive(b));
    audio().pauseEffect(b);
    audio().stopEffect(b);
    EXPECT_EQ(log().count("no such sound.mp3"), 1u);
    audio().playBackgroundMusic("no such music.ogg", true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(mixer_->musicState(), State::Stopped);
}

// One file is plain text and the other starts with the Ogg marker but holds no stream, so a check
// of the first bytes alone would not be enough.
TEST_F(MixerTest, AnUndecodableFileIsLoggedOnceAndStaysSilent) {
    driver_->writeAsset("broken.mp3", std::string("this is no sound at all, only text\n"));
    driver_->writeAsset("broken.ogg", std::string("OggS but nothing after it"));
    for (const char* file : {"broken.mp3", "broken.ogg"}) {
        audio().preloadEffect(file);
        const unsigned a = audio().playEffect(file);
        const unsigned b = audio().playEffect(file, true);
        EXPECT_NE(a, 0u);
        EXPECT_NE(b, a);
        EXPECT_FALSE(audio().isEffectActive(b));
        EXPECT_EQ(mixer_->effectState(b), State::Stopped);
        // A preload and two plays all needed the file, yet only one line may be logged for it.
        EXPECT_EQ(log().count(std::string("not decodable: \"") + driver_->assetFolder() + "/" + file), 1u) << file;
    }
    // A failed decode leaves no entry among the cached effects.
    EXPECT_EQ(mixer_->cachedEffects(), 0u);
    audio().playBackgroundMusic("broken.ogg");
    audio().playBackgroundMusic("broken.ogg");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(log().count("music file not decodable"), 1u);
}

TEST_F(MixerTest, UnloadingStopsWhatPlaysIt) {
    needs(KITCHEN_TEST_MP3);
    const std::string file = name(KITCHEN_TEST_MP3);
    const unsigned id = audio().playEffect(file, true);
    ASSERT_EQ(mixer_->effectState(id), State::Playing);
    // A chunk cannot be freed while a channel still reads from it, so unloading has to end the
    // looping effect too, and the facade must then see it as inactive.
    audio().unloadEffect(file);
    EXPECT_EQ(mixer_->cachedEffects(), 0u);
    EXPECT_EQ(mixer_->effectState(id), State::Stopped);
    EXPECT_FALSE(audio().isEffectActive(id));
    // And it decodes again on the next play.
    EXPECT_EQ(mixer_->effectState(audio().playEffect(file, true)), State::Playing);
}

}  // namespace
