/*
 * These tests drive the AudioEngine facade and check what reaches the backend behind it. In most
 * of them a RecordingAudioBackend keeps a row per call and works out from a hand-moved clock when
 * a sound has ended, so nothing is played and no real time passes. The last test swaps in
 * StrictBackend, which fails on a call made in the wrong state. Facade, recorder and log are all
 * looked up through the current engine, so the fixture's engine has to exist before any of them is
 * used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "tests/support/ScratchDir.h"

using engine::AudioEngine;
using engine::RecordingAudioBackend;
using engine::SoundState;

namespace {

// A fresh engine whose assets folder holds a few (empty) sound files.
class AudioTest : public ::testing::Test {
protected:
    // The body runs after the members below are built, so the engine is already current and dir_
    // already names the scratch folder when the files are written and the log and file lookup are
    // set up.
    AudioTest() {
        // The files can stay empty because the recorder only notes whether a file was found and
        // never decodes it. Lengths come from a default of one second or from setDuration.
        for (const char* name : {"cloth rub.mp3", "Level Changing.mp3", "other button.mp3", "gas.mp3", "theme.mp3"})
            std::ofstream(dir_ + "/" + name) << "";
        engine::Engine::current().service<engine::LogSink>().setEcho(false);
        engine::FileUtils::configure({{dir_}, dir_ + "/writable"});
    }

    AudioEngine& audio() { return *AudioEngine::getInstance(); }
    // Valid only while the recording backend is installed: recorder() returns null once another
    // backend is set, as BackendOnlySeesValidCalls shows.
    RecordingAudioBackend& rec() { return *audio().recorder(); }
    // Takes an absolute time, not a step, so the times within a test go upwards.
    void at(double seconds) { engine::Clock::get().advanceTo(engine::secondsToMicros(seconds)); }
    engine::LogSink& log() { return engine::Engine::current().service<engine::LogSink>(); }

    // Declared first, so it is built before the other members and destroyed after them. dir_
    // likewise has to follow scratch_, whose path it copies.
    engine::Engine engine_;
    test::ScratchDir scratch_{"kitchen-audio"};
    const std::string dir_ = scratch_.path();
};

using Row = std::tuple<double, std::string, std::string, bool, unsigned, std::string, float>;

// Flattens the records into tuples so that a whole log compares with one ==. Times and volumes are
// therefore compared exactly, and the found flag is left out.
std::vector<Row> rows(const RecordingAudioBackend& r) {
    std::vector<Row> out;
    for (const auto& x : r.records())
        out.emplace_back(engine::microsToSeconds(x.time), x.call, x.file, x.loop, x.id,
                         engine::soundStateName(x.state), x.volume);
    return out;
}

// Mixes calls that take effect with calls that must leave no trace. Six of them add no row: the
// second resume, the pause of 0, the stop of 12345, the stop of the ended click, and the last two
// calls on effects that are already stopped.
TEST_F(AudioTest, LogAfterATableOfCalls) {
    at(0.0);
    const unsigned rub = audio().playEffect("cloth rub.mp3", true);
    audio().pauseEffect(rub);  // paused right after it starts
    at(0.1);
    const unsigned click = audio().playEffect("Level Changing.mp3");
    audio().resumeEffect(rub);
    audio().resumeEffect(rub);  // already playing
    audio().pauseEffect(0);
    audio().stopEffect(12345);  // never handed out
    at(0.5);
    // The new volume is pushed to both effects still active, which gives two rows at 0.5, and it
    // also applies to the effect started next.
    audio().setEffectsVolume(0.0f);
    const unsigned silent = audio().playEffect("other button.mp3");  // volume 0 still gives an id
    at(1.2);                                                          // the click (1 s) has ended
    // The click started at 0.1 and lasts 1 s, so it ended at 1.1. This stop is dropped, and the
    // volume change below skips the click as well.
    audio().stopEffect(click);
    audio().pauseEffect(silent);
    audio().setEffectsVolume(1.0f);
    audio().stopAllEffects();  // the paused one and the loop included
    audio().stopEffect(rub);
    audio().resumeEffect(silent);

    EXPECT_NE(rub, 0u);
    EXPECT_EQ(std::set<unsigned>({rub, click, silent}).size(), 3u);
    // Each row holds the state after its call. Where one facade call touches several effects,
    // their rows follow the order in which the effects were started.
    const std::vector<Row> want = {
        {0.0, "playEffect", "cloth rub.mp3", true, rub, "playing", 1.0f},
        {0.0, "pauseEffect", "cloth rub.mp3", true, rub, "paused", 1.0f},
        {0.1, "playEffect", "Level Changing.mp3", false, click, "playing", 1.0f},
        {0.1, "resumeEffect", "cloth rub.mp3", true, rub, "playing", 1.0f},
        {0.5, "setEffectVolume", "cloth rub.mp3", true, rub, "playing", 0.0f},
        {0.5, "setEffectVolume", "Level Changing.mp3", false, click, "playing", 0.0f},
        {0.5, "playEffect", "other button.mp3", false, silent, "playing", 0.0f},
        {1.2, "pauseEffect", "other button.mp3", false, silent, "paused", 0.0f},
        {1.2, "setEffectVolume", "cloth rub.mp3", true, rub, "playing", 1.0f},
        {1.2, "setEffectVolume", "other button.mp3", false, silent, "paused", 1.0f},
        {1.2, "stopEffect", "cloth rub.mp3", true, rub, "stopped", 1.0f},
        {1.2, "stopEffect", "other button.mp3", false, silent, "stopped", 1.0f},
        {1.2, "stopAllEffects", "", false, 0, "stopped", 0.0f},  // told once, after each stop
    };
    EXPECT_EQ(rows(rec()), want);
    EXPECT_TRUE(rec().soundingEffects().empty());
    // An effect that ran out by itself is told apart from one that was stopped.
    EXPECT_EQ(rec().effectState(click), SoundState::Finished);
}

TEST_F(AudioTest, IdsAreFreshAndMissingFilesAreLoggedOnce) {
    std::set<unsigned> ids;
    // Even steps ask for the missing file and odd ones for gas.mp3, 250 times each. That is why
    // record 0 is not found, record 1 is, and the 250 misses must share a single log line.
    for (int i = 0; i < 500; ++i) ids.insert(audio().playEffect(i % 2 ? "gas.mp3" : "no such.mp3"));
    EXPECT_EQ(ids.size(), 500u);
    EXPECT_EQ(ids.count(0u), 0u);
    EXPECT_EQ(log().count("no such.mp3"), 1u);
    EXPECT_EQ(log().count("gas.mp3"), 0u);
    EXPECT_FALSE(rec().records()[0].found);
    EXPECT_TRUE(rec().records()[1].found);
    // A missing file sounds headless all the same, so tests need no assets.
    EXPECT_EQ(rec().effectState(*ids.begin()), SoundState::Playing);
}

// There are two separate pauses, one per effect and one over all of them, and an effect sounds
// only when neither holds. Resuming everything lifts the second and must leave the game's own
// pause in place.
TEST_F(AudioTest, ResumeAllUndoesOnlyPauseAll) {
    const unsigned rub = audio().playEffect("cloth rub.mp3", true);
    const unsigned gas = audio().playEffect("gas.mp3", true);
    audio().pauseEffect(rub);  // the game's own pause
    audio().pauseAllEffects();  // background
    EXPECT_TRUE(rec().soundingEffects().empty());
    audio().resumeEffect(rub);  // cleared, but stays silent while all is paused
    // Sets the effect's own pause again while everything is silent, so the resume of all below has
    // to bring back gas alone.
    audio().pauseEffect(rub);
    audio().resumeAllEffects();  // foreground
    EXPECT_EQ(rec().soundingEffects(), std::vector<unsigned>{gas});
    EXPECT_EQ(rec().effectState(rub), SoundState::Paused);
    audio().resumeEffect(rub);
    // The list follows starting order, not the order of resuming: rub comes first although it was
    // resumed last.
    EXPECT_EQ(rec().soundingEffects(), (std::vector<unsigned>{rub, gas}));
    EXPECT_TRUE(audio().isEffectActive(rub));
    audio().stopAllEffects();
    EXPECT_FALSE(audio().isEffectActive(rub));
    EXPECT_FALSE(audio().isEffectActive(gas));
}

TEST_F(AudioTest, VolumesScaleByGainAndClamp) {
    audio().setEffectsVolume(0.8f);
    const unsigned id = audio().playEffect("gas.mp3", true, 1.0f, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(rec().effectVolume(id), 0.4f);
    audio().setEffectsVolume(7.0f);
    EXPECT_EQ(audio().getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(rec().effectVolume(id), 0.5f);
    audio().setEffectsVolume(-1.0f);
    EXPECT_EQ(audio().getEffectsVolume(), 0.0f);
    audio().setBackgroundMusicVolume(0.7f);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(rec().musicVolume(), 0.7f);
}

// The effect plays 1.5 s of its 2 s, then waits until 10.0 with 0.5 s left. It must still be
// active at 10.4 and be over at exactly 10.5, so the end time itself counts as ended.
TEST_F(AudioTest, PausedTimeDoesNotCountTowardsTheEnd) {
    rec().setDuration("Level Changing.mp3", 2.0);
    at(0.0);
    const unsigned id = audio().playEffect("Level Changing.mp3");
    at(1.5);
    audio().pauseEffect(id);
    at(10.0);
    audio().resumeEffect(id);
    at(10.4);
    EXPECT_TRUE(audio().isEffectActive(id));
    at(10.5);
    EXPECT_FALSE(audio().isEffectActive(id));
    audio().pauseEffect(id);  // finished: harmless
    // The last record is still the resume, so neither the natural end nor the late pause was
    // recorded.
    EXPECT_EQ(rec().records().back().call, "resumeEffect");
}

TEST_F(AudioTest, BackgroundMusic) {
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().willPlayBackgroundMusic());
    audio().pauseBackgroundMusic();  // nothing to pause
    audio().playBackgroundMusic("theme.mp3", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(rec().musicState(), SoundState::Paused);
    // Rewinding moves the position only; paused music stays paused.
    audio().rewindBackgroundMusic();
    EXPECT_EQ(rec().musicState(), SoundState::Paused);
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic();
    // After a plain stop the music can still be started again, so this stays true. Passing true to
    // the stop gives the music up and turns it false.
    EXPECT_TRUE(audio().willPlayBackgroundMusic());
    audio().stopBackgroundMusic(true);
    EXPECT_FALSE(audio().willPlayBackgroundMusic());

    at(0.0);
    audio().playBackgroundMusic("theme.mp3", false);  // one second by default
    at(1.0);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // The pause before any music and the second stop are absent from the list, because neither
    // found anything to change at the backend.
    std::vector<std::string> calls;
    for (const auto& r : rec().records()) calls.push_back(r.call);
    EXPECT_EQ(calls, (std::vector<std::string>{"playMusic", "pauseMusic", "rewindMusic", "resumeMusic", "stopMusic",
                                               "playMusic"}));
}

// getInstance() answers for the current engine, so inside the block it returns the inner engine's
// facade with default volume, fresh ids and an empty log. When the block ends the outer engine is
// current again with its state untouched.
TEST_F(AudioTest, EachEngineHasItsOwn) {
    audio().setEffectsVolume(0.0f);
    const unsigned first = audio().playEffect("gas.mp3", true);
    {
        engine::Engine other;
        EXPECT_EQ(AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
        EXPECT_EQ(AudioEngine::getInstance()->playEffect("gas.mp3"), first);  // ids start afresh
        EXPECT_EQ(AudioEngine::getInstance()->recorder()->records().size(), 1u);
    }
    EXPECT_EQ(audio().getEffectsVolume(), 0.0f);
    EXPECT_EQ(rec().soundingEffects(), std::vector<unsigned>{first});
}

// A backend that fails the test on any call its contract rules out, driven
// by a long seeded sequence of facade calls.
class StrictBackend : public engine::AudioBackend {
public:
    enum class S { Playing, Paused, Stopped };
    // Stopped ids stay in the map, which is how a reused id or a second stop is noticed.
    std::map<unsigned, S> effects;
    std::map<unsigned, float> volumes;
    // Ids whose sound has run out by itself. The test fills this set, and the facade can learn of
    // it only by asking isEffectDone().
    std::set<unsigned> done;
    // Counts play, pause, resume, stop and volume calls; the music calls and the isEffectDone()
    // queries are not counted.
    int calls = 0;

    bool playEffect(const engine::EffectRequest& r) override {
        ++calls;
        EXPECT_NE(r.id, 0u);
        EXPECT_EQ(effects.count(r.id), 0u) << "id reused";
        EXPECT_GE(r.volume, 0.0f);
        EXPECT_LE(r.volume, 1.0f);
        effects[r.id] = S::Playing;
        return true;
    }
    void pauseEffect(unsigned id) override { transition(id, S::Playing, S::Paused); }
    void resumeEffect(unsigned id) override { transition(id, S::Paused, S::Playing); }
    void stopEffect(unsigned id) override {
        ++calls;
        // ASSERT leaves the function here, before effects[id] could insert an entry for an unknown
        // id. playEffect uses EXPECT because ASSERT needs a function returning void.
        ASSERT_EQ(effects.count(id), 1u);
        EXPECT_NE(effects[id], S::Stopped) << "stopped twice";
        EXPECT_EQ(done.count(id), 0u) << "stopped after its end";
        effects[id] = S::Stopped;
    }
    void setEffectVolume(unsigned id, float v) override {
        ++calls;
        ASSERT_EQ(effects.count(id), 1u);
        EXPECT_NE(effects[id], S::Stopped);
        volumes[id] = v;
    }
    bool isEffectDone(unsigned id) override { return done.count(id) != 0; }
    void preloadEffect(const std::string&, const std::string&) override {}
    void unloadEffect(const std::string&, const std::string&) override {}
    bool playMusic(const std::string&, const std::string&, bool, float) override { return true; }
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void rewindMusic() override {}
    void setMusicVolume(float) override {}
    bool isMusicDone() override { return false; }
    void preloadMusic(const std::string&, const std::string&) override {}

private:
    // Pause is accepted only from Playing and resume only from Paused, so a repeated call that the
    // facade should have swallowed fails here.
    void transition(unsigned id, S from, S to) {
        ++calls;
        ASSERT_EQ(effects.count(id), 1u) << "unknown id " << id;
        EXPECT_EQ(effects[id], from) << "id " << id;
        EXPECT_EQ(done.count(id), 0u) << "call after its end";
        effects[id] = to;
    }
};

TEST_F(AudioTest, BackendOnlySeesValidCalls) {
    auto owned = std::make_unique<StrictBackend>();
    // The reference is taken before the move and stays good because only ownership passes to the
    // facade, not the object itself.
    StrictBackend& b = *owned;
    audio().setBackend(std::move(owned));
    EXPECT_EQ(audio().recorder(), nullptr);
    // A fixed seed, so a failing sequence comes back on the next run of the same build.
    std::mt19937 rng(7);
    // Starts with two ids that no play has returned, so bad ids are mixed in throughout the run.
    std::vector<unsigned> ids{0, 999999};
    for (int step = 0; step < 3000 && !HasFailure(); ++step) {
        const unsigned pick = ids[rng() % ids.size()];
        switch (rng() % 9) {
            case 0: ids.push_back(audio().playEffect("gas.mp3", rng() % 2 == 0, 1, 0, (rng() % 3) / 2.0f)); break;
            case 1: audio().pauseEffect(pick); break;
            case 2: audio().resumeEffect(pick); break;
            case 3: audio().stopEffect(pick); break;
            // Stops everything on only about one step in 36, so that effects pile up in different
            // states in between.
            case 4: if (rng() % 4 == 0) audio().stopAllEffects(); break;
            case 5: audio().pauseAllEffects(); break;
            case 6: audio().resumeAllEffects(); break;
            case 7: audio().setEffectsVolume((rng() % 5) / 4.0f); break;
            // Lets a playing or paused effect end behind the facade's back. The count comes first
            // because effects[pick] alone would insert ids the backend was never given.
            case 8: if (b.effects.count(pick) && b.effects[pick] != StrictBackend::S::Stopped) b.done.insert(pick); break;
        }
    }
    // Guards against an empty success: a facade that passed on almost nothing would break no rule
    // either.
    EXPECT_GT(b.calls, 1000);
}

}  // namespace
