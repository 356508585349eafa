/*
 * Checks object lifetime and the log, each inside an engine local to the test. Objects made by
 * createAutoreleased belong to the current engine's pool until it is drained or the engine is
 * destroyed, and a counter of living objects shows when they really go. The log tests pin down
 * what LogSink keeps: text taken literally, long lines cut, old lines dropped and repeated
 * once-keys ignored.
 */
#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace {

struct Counted : engine::Ref {
    // Shared by all tests in the file, so each test has to bring it back to 0 for the next one.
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
    // The object whose init failed is destroyed at once rather than left in the pool: the count
    // below is still 1, for kept alone.
    EXPECT_EQ(engine::createAutoreleased<Counted>(false), nullptr);
    EXPECT_EQ(Counted::alive, 1);
    // Adds a second reference. The drain then drops the pool's one, which leaves a count of 1 held
    // by holder, and its reset destroys the object.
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
        // The pool is never drained here, so it is the inner engine's end that must destroy the
        // object.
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
    // Passed as an argument, its percent signs must come out as plain text.
    const std::string hostile = "%s%n%x";
    engine::logPrint(engine::LogPriority::Debug, "t", "name %s", hostile.c_str());
    engine::logOnce("k", engine::LogPriority::Warn, "t", "once");
    engine::logOnce("k", engine::LogPriority::Warn, "t", "once");
    ASSERT_EQ(sink.lines().size(), 2u);
    EXPECT_EQ(sink.lines()[0].text, "name %s%n%x");
    EXPECT_EQ(sink.count("once"), 1u);
}

// A game runs for hours on what the host hands it: the log must not grow
// with it. 50 callbacks of a 1 MiB path once left 100 MB here.
TEST(LogTest, KeepsOnlyRecentLinesAndCutsLongOnes) {
    engine::Engine eng;
    auto& sink = eng.service<engine::LogSink>();
    sink.setEcho(false);
    const std::string path(1u << 20, 'p');
    for (int i = 0; i < 50; ++i) engine::log("MoreAppImgPath : %s", path.c_str());
    std::size_t kept = 0;
    for (const auto& line : sink.lines()) kept += line.text.size();
    // Allows 1100 bytes for each line, cut marker included: 55,000 in all against 50 MiB logged.
    EXPECT_LT(kept, 50 * 1100u);
    const std::string& first = sink.lines().front().text;
    EXPECT_EQ(first.rfind("MoreAppImgPath : ppp", 0), 0u);
    // The 17 is the length of "MoreAppImgPath : ", so the marker must count the bytes of the whole
    // formatted line, not just of the path.
    EXPECT_NE(first.find(" ... (" + std::to_string(path.size() + 17 - engine::LogSink::kMaxLineBytes) + " bytes cut)"),
              std::string::npos)
        << first.substr(engine::LogSink::kMaxLineBytes - 10);

    // The oldest lines go first; the latest stay, in order.
    for (std::size_t i = 0; i < engine::LogSink::kKeptLines + 10; ++i) engine::log("line %zu", i);
    ASSERT_EQ(sink.lines().size(), engine::LogSink::kKeptLines);
    EXPECT_EQ(sink.lines().front().text, "line 10");
    EXPECT_EQ(sink.lines().back().text, "line " + std::to_string(engine::LogSink::kKeptLines + 9));
    EXPECT_FALSE(sink.contains("MoreAppImgPath"));
}

TEST(LogTest, ACutNeverSplitsACharacter) {
    const struct {
        std::string text;
        std::size_t keptBytes;
    } cases[] = {
        {std::string(2000, 'a'), 1024},
        {"a" + std::string(2000, '\xc3'), 1024},  // not UTF-8 at all: cut at the limit
    };
    for (const auto& c : cases) EXPECT_EQ(engine::cutForLog(c.text, 1024).find(" ... ("), c.keptBytes);
    std::string accents;
    for (int i = 0; i < 700; ++i) accents += "\xc3\xa9";  // é: two bytes each
    const std::string cut = engine::cutForLog(accents, 1023);
    // The characters start at even offsets, so a limit of 1023 falls inside the one at 1022 and
    // 1023, and the cut moves back to 1022.
    EXPECT_EQ(cut.find(" ... ("), 1022u);  // back to the start of the cut character
    EXPECT_EQ(engine::cutForLog("short", 1024), "short");
    // A long once-key is remembered without keeping it whole.
    engine::Engine eng;
    eng.service<engine::LogSink>().setEcho(false);
    const std::string key(1u << 20, 'k');
    engine::logOnce(key, engine::LogPriority::Warn, "t", "missing");
    engine::logOnce(key, engine::LogPriority::Warn, "t", "missing");
    // This key differs from the other only in its last byte, after a full MiB, and must still
    // count as new. That makes two lines from three calls.
    engine::logOnce(key + "x", engine::LogPriority::Warn, "t", "missing");
    EXPECT_EQ(eng.service<engine::LogSink>().count("missing"), 2u);
}

}  // namespace
