/*
 * Each draw comes from a scripted queue while that holds values, and from a Mersenne Twister after
 * that.
 */
#include "engine/platform/Random.h"

namespace engine {

Random& Random::get() { return Engine::current().service<Random>(); }

void Random::seed(std::uint32_t s) { generator_.seed(s); }

void Random::seedFromDevice() {
    std::random_device device;
    generator_.seed(device());
}

void Random::script(const std::vector<std::uint32_t>& values) { script_.insert(script_.end(), values.begin(), values.end()); }

std::uint32_t Random::next() {
    ++draws_;
    // A scripted draw leaves the generator's state untouched, so its own sequence later resumes
    // exactly where it stood.
    if (!script_.empty()) {
        const std::uint32_t v = script_.front();
        script_.pop_front();
        return v;
    }
    return static_cast<std::uint32_t>(generator_());
}

std::uint32_t random32() { return Random::get().next(); }

}  // namespace engine
