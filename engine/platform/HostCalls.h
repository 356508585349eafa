#pragma once
// The calls the game makes to its Java host: fire-and-forget static methods
// named by class, method and JNI signature. A call whose method cannot be
// found does nothing.
//
// HostBridge holds the current engine's implementation: the JNI one when a
// Java VM is present at first use, else the recording stand-in. Class names
// may be simple ("AppActivity"); the JNI implementation puts its package in
// front of a name without a '/'.
//
// Native callbacks arrive on the host's thread: convert their Java arguments
// there (JniHelper::toStrings, ...) and hand the work to the game thread with
// HostBridge::postToGameThread; the director runs it at the start of the
// next frame.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/platform/JniHelper.h"

namespace engine {

using HostArg = JniArg;

class HostCalls {
public:
    virtual ~HostCalls() = default;
    // False if the method was not found (or threw); nothing else happens then.
    virtual bool callStaticVoid(const std::string& className, const std::string& methodName,
                                const std::string& signature, const std::vector<HostArg>& args = {}) = 0;
    // Null if the method was not found.
    virtual std::optional<float> callStaticFloat(const std::string& className, const std::string& methodName,
                                                 const std::string& signature,
                                                 const std::vector<HostArg>& args = {}) = 0;
};

// Through JniHelper.
class JniHostCalls : public HostCalls {
public:
    // package in slash form, e.g. "com/example/game"; empty: names as given.
    explicit JniHostCalls(std::string package);
    bool callStaticVoid(const std::string& className, const std::string& methodName, const std::string& signature,
                        const std::vector<HostArg>& args = {}) override;
    std::optional<float> callStaticFloat(const std::string& className, const std::string& methodName,
                                         const std::string& signature, const std::vector<HostArg>& args = {}) override;
    std::string qualified(const std::string& className) const;

private:
    std::string package_;
};

struct HostCall {
    std::string className;
    std::string methodName;
    std::string signature;
    std::vector<HostArg> args;
    bool found = true;  // false: the lookup was made to fail, so nothing ran
};

// The stand-in for headless runs: records every call.
class RecordingHostCalls : public HostCalls {
public:
    bool callStaticVoid(const std::string& className, const std::string& methodName, const std::string& signature,
                        const std::vector<HostArg>& args = {}) override;
    std::optional<float> callStaticFloat(const std::string& className, const std::string& methodName,
                                         const std::string& signature, const std::vector<HostArg>& args = {}) override;

    const std::vector<HostCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    // Calls that ran (found), as "Class.method" strings, in order.
    std::vector<std::string> callNames() const;
    // Makes lookups of className.methodName fail; an empty methodName fails
    // the whole class.
    void failLookup(const std::string& className, const std::string& methodName = std::string());
    // What a float method returns (default 0).
    void setFloatResult(const std::string& className, const std::string& methodName, float value);
    // Called after every recorded call (the driver keeps its log in order).
    void setObserver(std::function<void()> fn) { observer_ = std::move(fn); }

private:
    bool lookup(const std::string& className, const std::string& methodName) const;
    void recorded() {
        if (observer_) observer_();
    }

    std::vector<HostCall> calls_;
    std::set<std::pair<std::string, std::string>> failing_;
    std::map<std::pair<std::string, std::string>, float> floats_;
    std::function<void()> observer_;
};

class HostBridge : public Service {
public:
    static HostBridge& get();

    HostCalls& calls();
    void install(std::unique_ptr<HostCalls> calls) { calls_ = std::move(calls); }
    // The installed stand-in, or null when the JNI calls are in use.
    RecordingHostCalls* recorder();

    // Thread-safe.
    static void postToGameThread(std::function<void()> work);

private:
    std::unique_ptr<HostCalls> calls_;
};

}  // namespace engine
