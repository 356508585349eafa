#pragma once
// Opening a web address. Every request is recorded. In Record mode (the
// default, headless) nothing else happens; in System mode an http or https
// address is handed to the system's opener program ("xdg-open"), started
// directly with the address as its one argument, never through a shell.
// Other schemes and addresses with control characters or blanks are refused.

#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/base/Engine.h"

namespace engine {

class UrlOpener : public Service {
public:
    enum class Mode { Record, System };

    static UrlOpener& get();
    ~UrlOpener() override;

    void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }
    // The program started in System mode, looked up on PATH unless it has a '/'.
    void setOpenerProgram(const std::string& program) { program_ = program; }

    // True if the address was accepted (and, in System mode, the opener started).
    bool openURL(const std::string& url);
    // Every address asked for, accepted or not, oldest first.
    const std::vector<std::string>& requests() const { return requests_; }

    // An http:// or https:// address (scheme in any case) with a host part
    // and no control characters or blanks.
    static bool isWebAddress(const std::string& url);

    // Tests: waits for the openers started so far; true if all exited with 0.
    bool waitForOpeners();

private:
    void reap();

    Mode mode_ = Mode::Record;
    std::string program_ = "xdg-open";
    std::vector<std::string> requests_;
    std::vector<pid_t> children_;
};

}  // namespace engine
