/*
 * Turns events and values from the host into changes of the director and of the game's globals.
 * Every callback captures its arguments by value and queues a closure through post, so the
 * director and the globals are touched only on the game thread. The one exception to queuing is
 * readLeadingInt, which works on its argument alone and therefore runs at once on the caller's
 * thread. ScaleMyView joins the two: it parses first and queues only the number.
 */
#include "app/HostCallbacks.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>

#include "app/GameGlobals.h"
#include "app/demoClass.h"
#include "engine/base/Log.h"
#include "engine/platform/HostCalls.h"
#include "engine/scene/Director.h"

namespace {

void post(std::function<void()> work) { engine::HostBridge::postToGameThread(std::move(work)); }

}  // namespace

void HostCallbacks::PauseView() {
    post([] { engine::Director::getInstance()->pause(); });
}

void HostCallbacks::ResumeView() {
    post([] { engine::Director::getInstance()->resume(); });
}

void HostCallbacks::FullAdClosedCallback(bool closed) {
    post([closed] { FullAdClosed = closed; });
}

void HostCallbacks::getMoreAppImgPath(std::vector<std::string> paths, std::vector<std::string> links) {
    // The lists move into the closure because the parameters are gone by the time the work runs.
    // Clearing each global first makes a repeated call replace the entries, and an empty list
    // leaves it empty.
    post([paths = std::move(paths), links = std::move(links)] {
        engine::log("img Path");
        MoreAppImgPath.clear();
        for (const std::string& path : paths) {
            MoreAppImgPath.push_back(path);
            engine::log("MoreAppImgPath : %s", path.c_str());
        }
        engine::log("img Path 1");
        MoreAppImgUrl.clear();
        for (const std::string& link : links) {
            MoreAppImgUrl.push_back(link);
            engine::log("MoreAppImgPath : %s", link.c_str());
        }
        engine::log("img Path over");
    });
}

void HostCallbacks::getMoreAppBtnImgPath(std::vector<std::string> paths, std::vector<std::string> links) {
    post([paths = std::move(paths), links = std::move(links)] {
        engine::log("img Path");
        MoreAppBTNImgPath.clear();
        for (const std::string& path : paths) {
            MoreAppBTNImgPath.push_back(path);
            engine::log("MoreAppBTNImgPath : %s", path.c_str());
        }
        engine::log("img Path 1");
        MoreAppBTNImgUrl.clear();
        for (const std::string& link : links) {
            MoreAppBTNImgUrl.push_back(link);
            engine::log("MoreAppBTNImgUrl : %s", link.c_str());
        }
        engine::log("img Path 2");
        engine::log("img Path over");
    });
}

void HostCallbacks::getMoreAppExtras(std::vector<int> values) {
    post([values = std::move(values)] {
        engine::log("img Path");
        MoreAppExtras.clear();
        for (int v : values) {
            MoreAppExtras.push_back(v);
            engine::log("MoreAppExtras : %d", v);
        }
        // Each rate has its own size check, so a short list sets only the leading ones: {5, 30}
        // sets the first two and MoreBTNRefreshRate keeps its value.
        if (MoreAppExtras.size() >= 1) MoreInterstitialDisplayRate = MoreAppExtras[0];
        if (MoreAppExtras.size() >= 2) MoreInterstitialRefreshRate = MoreAppExtras[1];
        if (MoreAppExtras.size() >= 3) MoreBTNRefreshRate = MoreAppExtras[2];
        engine::log("img Path 2");
        engine::log("img Path over");
    });
}

void HostCallbacks::ScaleMyView(std::optional<std::string> value) {
    // Wide, so that a banner height at the int maximum still adds its 1.
    const std::int64_t pixels = readLeadingInt(value ? value->c_str() : nullptr);
    post([pixels] {
        // "49" gives 50 and a missing text gives 1. Both globals are set before either demoClass
        // call below.
        ScalePixels = static_cast<float>(pixels + 1);
        IsScaleWithAnimation = true;
        if (engine::Director::getInstance()->getRunningScene() != nullptr)
            demoClass::ScaleMyView_Global();
        else
            demoClass::TaskbarRemoveCallback();
    });
}

int HostCallbacks::readLeadingInt(const char* text) {
    if (text == nullptr) return 0;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    // Takes one sign at most: in "+-5" the minus is not a digit, so the result is 0.
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    // Accumulate up to the sign's limit, so the clamp never overflows.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        value = value * 10 + (*p++ - '0');
        // Value is below the limit before each step, so value * 10 + 9 fits 64 bits. "99999999999"
        // stops at its tenth digit and gives 2147483647.
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}
