/*
 * Records each requested address, checks its form and, in System mode, spawns the opener program
 * as a child process. openURL() keeps the child's pid in children_; reap() collects exited
 * children without blocking, while waitForOpeners() blocks until they have ended. Both drop the
 * pids they have dealt with, so none is waited for again.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {

UrlOpener& UrlOpener::get() { return Engine::current().service<UrlOpener>(); }

UrlOpener::~UrlOpener() { reap(); }

bool UrlOpener::isWebAddress(const std::string& url) {
    std::size_t rest = 0;
    auto startsWith = [&url](const char* prefix) {
        const std::size_t n = std::strlen(prefix);
        return url.size() >= n && strncasecmp(url.c_str(), prefix, n) == 0;
    };
    if (startsWith("https://"))
        rest = 8;
    else if (startsWith("http://"))
        rest = 7;
    else
        return false;
    if (rest >= url.size() || url[rest] == '/') return false;
    for (char ch : url) {
        // Where char is signed, bytes above 0x7F would be negative and fall under the blank test
        // without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool UrlOpener::openURL(const std::string& url) {
    requests_.push_back(url);
    if (!isWebAddress(url)) {
        logPrint(LogPriority::Warn, "platform", "not opening \"%s\": not a web address", url.c_str());
        return false;
    }
    if (mode_ == Mode::Record) return true;
    reap();
    std::string program = program_;
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns its error number instead of setting errno, hence strerror(rc) below.
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        logPrint(LogPriority::Error, "platform", "cannot start \"%s\": %s", program.c_str(), std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

// Collects openers that have exited, so none is left as a zombie.
void UrlOpener::reap() {
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        const pid_t r = ::waitpid(*it, &status, WNOHANG);
        // Zero means still running. The pid, or -1 for a child that cannot be waited for, drops
        // the entry.
        it = (r == 0) ? std::next(it) : children_.erase(it);
    }
}

bool UrlOpener::waitForOpeners() {
    bool allOk = true;
    for (pid_t pid : children_) {
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(pid, &status, 0);
        } while (r < 0 && errno == EINTR);
        if (r != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) allOk = false;
    }
    children_.clear();
    return allOk;
}

}  // namespace engine
