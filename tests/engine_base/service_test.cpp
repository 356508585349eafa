#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Engine.h"

namespace {

struct Counter : engine::Service {
    int value = 0;
};
// A service derived from another is a service of its own type.
struct LoudCounter : Counter {};
// The same name in two places is two types.
namespace one {
struct Store : engine::Service {
    int n = 1;
};
}  // namespace one
namespace two {
struct Store : engine::Service {
    int n = 2;
};
}  // namespace two

TEST(EngineServices, EachTypeHasOneServicePerEngineMadeOnFirstUse) {
    engine::Engine eng;
    EXPECT_EQ(eng.existing<Counter>(), nullptr);
    Counter& c = eng.service<Counter>();
    c.value = 7;
    EXPECT_EQ(&eng.service<Counter>(), &c);
    EXPECT_EQ(eng.existing<Counter>(), &c);

    EXPECT_EQ(eng.existing<LoudCounter>(), nullptr);
    EXPECT_NE(static_cast<Counter*>(&eng.service<LoudCounter>()), &c);
    EXPECT_EQ(eng.service<one::Store>().n, 1);
    EXPECT_EQ(eng.service<two::Store>().n, 2);

    // Another engine has services of its own.
    {
        engine::Engine inner;
        EXPECT_EQ(inner.existing<Counter>(), nullptr);
        EXPECT_EQ(inner.service<Counter>().value, 0);
    }
    EXPECT_EQ(eng.service<Counter>().value, 7);
}

TEST(EngineServices, InstallPutsTheGivenServiceInPlaceOfAnyEarlierOne) {
    engine::Engine eng;
    auto given = std::make_unique<Counter>();
    given->value = 3;
    Counter& installed = eng.install(std::move(given));
    EXPECT_EQ(&eng.service<Counter>(), &installed);

    auto later = std::make_unique<Counter>();
    later->value = 4;
    eng.install(std::move(later));
    EXPECT_EQ(eng.service<Counter>().value, 4);
}

}  // namespace
