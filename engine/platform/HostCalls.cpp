#include "engine/platform/HostCalls.h"

#include "engine/base/GameThreadQueue.h"

#ifndef KITCHEN_HOST_PACKAGE
#define KITCHEN_HOST_PACKAGE ""
#endif

namespace engine {

JniHostCalls::JniHostCalls(std::string package) : package_(std::move(package)) {
    while (!package_.empty() && package_.back() == '/') package_.pop_back();
}

std::string JniHostCalls::qualified(const std::string& className) const {
    if (package_.empty() || className.find('/') != std::string::npos) return className;
    return package_ + "/" + className;
}

bool JniHostCalls::callStaticVoid(const std::string& className, const std::string& methodName,
                                  const std::string& signature, const std::vector<HostArg>& args) {
    return JniHelper::callStaticVoidMethod(qualified(className), methodName, signature, args);
}

std::optional<float> JniHostCalls::callStaticFloat(const std::string& className, const std::string& methodName,
                                                   const std::string& signature, const std::vector<HostArg>& args) {
    return JniHelper::callStaticFloatMethod(qualified(className), methodName, signature, args);
}

bool RecordingHostCalls::lookup(const std::string& className, const std::string& methodName) const {
    return failing_.count({className, methodName}) == 0 && failing_.count({className, std::string()}) == 0;
}

bool RecordingHostCalls::callStaticVoid(const std::string& className, const std::string& methodName,
                                        const std::string& signature, const std::vector<HostArg>& args) {
    const bool found = lookup(className, methodName);
    calls_.push_back(HostCall{className, methodName, signature, args, found});
    recorded();
    return found;
}

std::optional<float> RecordingHostCalls::callStaticFloat(const std::string& className, const std::string& methodName,
                                                         const std::string& signature,
                                                         const std::vector<HostArg>& args) {
    const bool found = lookup(className, methodName);
    calls_.push_back(HostCall{className, methodName, signature, args, found});
    recorded();
    if (!found) return std::nullopt;
    auto it = floats_.find({className, methodName});
    return it != floats_.end() ? it->second : 0.0f;
}

std::vector<std::string> RecordingHostCalls::callNames() const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.found) out.push_back(c.className + "." + c.methodName);
    return out;
}

void RecordingHostCalls::failLookup(const std::string& className, const std::string& methodName) {
    failing_.insert({className, methodName});
}

void RecordingHostCalls::setFloatResult(const std::string& className, const std::string& methodName, float value) {
    floats_[{className, methodName}] = value;
}

HostBridge& HostBridge::get() { return Engine::current().service<HostBridge>(); }

HostCalls& HostBridge::calls() {
    if (!calls_) {
        if (JniHelper::getJavaVM() != nullptr)
            calls_ = std::make_unique<JniHostCalls>(KITCHEN_HOST_PACKAGE);
        else
            calls_ = std::make_unique<RecordingHostCalls>();
    }
    return *calls_;
}

RecordingHostCalls* HostBridge::recorder() { return dynamic_cast<RecordingHostCalls*>(&calls()); }

void HostBridge::postToGameThread(std::function<void()> work) { GameThreadQueue::get().post(std::move(work)); }

}  // namespace engine
