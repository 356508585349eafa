#pragma once
// Runs the game headless on a HeadlessDriver: boots it, then plays the
// script (or, without one, runs five simulated seconds), printing every
// event line to `out` as it happens. Errors go to `err`; the exit code is 0
// at the end of the script, 2 for a script that cannot be read or parsed
// (nothing is run then), 1 when the game does not launch or a command fails while playing.

#include <iosfwd>

#include "engine/driver/Runner.h"

namespace engine {

class HeadlessRunner : public Runner {
public:
    HeadlessRunner(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    int run(const RunOptions& options, const ApplicationFactory& makeApp) override;

    static constexpr double kSecondsWithoutScript = 5.0;

private:
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace engine
