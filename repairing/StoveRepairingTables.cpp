/*
 * Turns a voice or effect step into its table row: the sound file, with the step that follows a
 * voice or the looping flag of an effect. Both lookups share one bounds-checked template, so a
 * step outside its table gives an empty row with a null file, which callers take as silence.
 */
#include "repairing/StoveRepairingTables.h"

namespace stove {

namespace {

// Step n at index n - 1. Only 1, 9, 11, 14, 15 and 16 are ever chosen by
// the scene; 18 follows 9.
constexpr std::array<Voice, 19> kVoices = {{
    {"check the gas pipeline.mp3", 0},
    {"clean it properly.ogg", 0},
    {"fix it properly.ogg", 0},
    {"fix them properly.ogg", 0},
    {"hey the knob has come out.ogg", 0},
    {"hey what is this the burner has gone dirty.ogg", 0},
    {"need to fix that first.ogg", 0},
    {"not a good thing.ogg", 0},
    {"now the gas stove is ready to use.mp3", 18},
    {"oh its dirty and oily.ogg", 0},
    {"oh there is something wrong with gas stove.mp3", 0},
    {"Oops the skru has come out from the burner.ogg", 0},
    {"something is gone stuck up in.ogg", 0},
    {"wipe off the gas stove properly.ogg", 0},
    {"you need a pin to clean the burner hole.mp3", 0},
    {"yes correct.ogg", 0},
    {"oh.ogg", 0},
    {"good work.ogg", 0},
    {"good job.ogg", 0},
}};

// Step n at index n - 1.
constexpr std::array<Effect, 4> kEffects = {{
    {"cloth rub.mp3", true},
    {"nail punch.mp3", false},
    {"pipe.mp3", false},
    {"stove button jont.mp3", false},
}};

template <class T, std::size_t N>
T lookUp(const std::array<T, N>& table, int step) {
    // Step 0 would pass the second test and read index -1, so the first is needed. Voice step 19
    // reads index 18; step 20 gets a zeroed row.
    if (step < 1 || static_cast<std::size_t>(step) > N) return {};
    return table[static_cast<std::size_t>(step - 1)];
}

}  // namespace

Voice voiceOf(int voiceStep) { return lookUp(kVoices, voiceStep); }

Effect effectOf(int sfxStep) { return lookUp(kEffects, sfxStep); }

}  // namespace stove
