#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace {

struct Counted : engine::Ref {
    static inline int alive = 0;
    int field = 0;
    bool initResult = true;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init(bool ok) { return ok; }
};

TEST(RefTest, CreateAutoreleasesAndFailedInitLeavesNothing) {
    engine::Engine eng;
    Counted* kept = engine::createAutoreleased<Counted>(true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->field, 0);
    EXPECT_EQ(engine::createAutoreleased<Counted>(false), nullptr);
    EXPECT_EQ(Counted::alive, 1);
    engine::RefPtr<Counted> holder(kept);
    eng.autoreleasePool().drain();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    holder.reset();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(RefTest, EngineDestroysPendingObjectsAndRestoresPrevious) {
    engine::Engine outer;
    {
        engine::Engine inner;
        EXPECT_EQ(&engine::Engine::current(), &inner);
        engine::createAutoreleased<Counted>(true);
        EXPECT_EQ(Counted::alive, 1);
    }
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(&engine::Engine::current(), &outer);
}

TEST(LogTest, OutsideTextIsNeverAFormat) {
    engine::Engine eng;
    auto& sink = eng.service<engine::LogSink>();
    sink.setEcho(false);
    const std::string hostile = "%s%n%x";
    engine::logPrint(engine::LogPriority::Debug, "t", "name %s", hostile.c_str());
    engine::logOnce("k", engine::LogPriority::Warn, "t", "once");
    engine::logOnce("k", engine::LogPriority::Warn, "t", "once");
    ASSERT_EQ(sink.lines().size(), 2u);
    EXPECT_EQ(sink.lines()[0].text, "name %s%n%x");
    EXPECT_EQ(sink.count("once"), 1u);
}

}  // namespace
