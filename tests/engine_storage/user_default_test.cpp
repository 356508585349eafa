/*
 * Drives the settings store through its cycle of set, flush, restart and read. Setters change
 * values in memory, flush() writes them to one text file, and env.restart() drops the engine so
 * that the next store() call loads that file again from the same folder. Between these steps the
 * tests plant damaged files, folders and leftover temporaries, then check which values come back,
 * what is logged and what remains on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "StorageTestSupport.h"
#include "engine/storage/UserDefault.h"

namespace fs = std::filesystem;
using engine::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    test::EngineWithFolders env;
    // Fetched anew on each call, because a pointer taken before env.restart() belongs to the
    // engine that was dropped.
    UserDefault* store() { return UserDefault::getInstance(); }
    std::string file() const { return env.writable() + "/UserDefault.txt"; }
    // Numbers start at 1 and go up with each bad file set aside, so earlier ones are kept.
    std::string aside(int n) const { return file() + ".corrupt-" + std::to_string(n); }
};

TEST_F(UserDefaultTest, AbsentKeysGiveTheCallersDefaults) {
    EXPECT_FALSE(store()->getBoolForKey("IsLocalAppLanguage"));
    EXPECT_TRUE(store()->getBoolForKey("IsLocalAppLanguage", true));
    EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 0);
    // The second argument is returned as given, and the absent key is not created by asking for
    // it.
    EXPECT_EQ(store()->getIntegerForKey("SpineResetData", -7), -7);
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 0.0f);
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio", 1.5f), 1.5f);
    EXPECT_EQ(store()->getDoubleForKey("d", 2.25), 2.25);
    EXPECT_EQ(store()->getStringForKey("1000"), "");
    EXPECT_EQ(store()->getStringForKey("1000", "none"), "none");
    EXPECT_FALSE(fs::exists(file()));  // reading creates nothing
}

TEST_F(UserDefaultTest, ValuesSurviveARestartExactly) {
    // Keys hold the characters the file format itself uses (tab, line break, backslash), and one
    // is empty. The key with a zero byte needs its explicit length of 8, or the string would end
    // after "nul".
    const std::string oddKeys[] = {"%s%n%d", "tab\there", "line\nbreak\r\n", "", "back\\slash\\t",
                                   "ключ 🍕", std::string("nul\0byte", 8), "SpineDataFlag_"};
    // Edge values: negative zero, a number below the smallest normal float, the largest finite
    // float, infinity, and the direct neighbour of 0.85f, which too few printed digits would turn
    // into 0.85f itself.
    const float floats[] = {0.85f, 1.0f, 0.1f, -0.0f, 1e-38f, 3.4028235e38f, std::numeric_limits<float>::infinity(),
                            std::nextafter(0.85f, 1.0f)};
    const double doubles[] = {0.1, 1.0 / 3.0, -2.5e300, std::numeric_limits<double>::denorm_min()};
    {
        UserDefault* s = store();
        s->setBoolForKey("IsAppOpenFirsTime_Spine", false);
        s->setBoolForKey("Ad_Gravity_Bottom", true);
        s->setIntegerForKey("SpineIndex", 1);
        s->setIntegerForKey("min", INT_MIN);
        s->setIntegerForKey("max", INT_MAX);
        for (std::size_t i = 0; i < std::size(floats); ++i) s->setFloatForKey("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(doubles); ++i) s->setDoubleForKey("d" + std::to_string(i), doubles[i]);
        // Kept out of the table because NaN is checked with isnan and not by its bits.
        s->setFloatForKey("nan", std::numeric_limits<float>::quiet_NaN());
        // Each value ends in a literal backslash, "x41" and a tab; an unescaper applied twice, or
        // too eagerly, would turn that into "A".
        for (const auto& k : oddKeys) s->setStringForKey(k, "value of " + k + "\n\\x41\t");
        s->setStringForKey("unflushed?", "no");  // overwritten below, before the flush
        // The last set wins and also changes the stored type from string to integer.
        s->setIntegerForKey("unflushed?", 3);
        ASSERT_TRUE(s->flush());
        s->setIntegerForKey("after flush", 9);  // never flushed: lost with the engine
    }
    env.restart();
    // The earlier pointer died with its scope on purpose: this one comes from the new engine and
    // has loaded the file.
    UserDefault* s = store();
    EXPECT_FALSE(s->getBoolForKey("IsAppOpenFirsTime_Spine", true));
    EXPECT_TRUE(s->getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(s->getIntegerForKey("SpineIndex"), 1);
    EXPECT_EQ(s->getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(s->getIntegerForKey("max"), INT_MAX);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // The default of 42 is not in the table, so a value lost from the file cannot pass for a
        // stored one.
        const float got = s->getFloatForKey("f" + std::to_string(i), 42.0f);
        // Bits are compared because -0.0f == 0.0f is true, and a lost sign would go unnoticed.
        EXPECT_EQ(std::memcmp(&got, &floats[i], sizeof got), 0) << floats[i];
    }
    for (std::size_t i = 0; i < std::size(doubles); ++i)
        EXPECT_EQ(s->getDoubleForKey("d" + std::to_string(i)), doubles[i]);
    EXPECT_TRUE(std::isnan(s->getFloatForKey("nan")));
    for (const auto& k : oddKeys) EXPECT_EQ(s->getStringForKey(k), "value of " + k + "\n\\x41\t") << k;
    EXPECT_EQ(s->getIntegerForKey("unflushed?"), 3);
    EXPECT_EQ(s->getIntegerForKey("after flush", -1), -1);
}

TEST_F(UserDefaultTest, FileFollowsTheDocumentedFormat) {
    store()->setFloatForKey("Scale_Ratio", 0.85f);
    store()->setBoolForKey("Ad_Gravity_Bottom", false);
    store()->setIntegerForKey("SpineResetData", 1000);
    store()->setStringForKey("1000", "a\tb");
    store()->setDoubleForKey("dd", 0.5);
    ASSERT_TRUE(store()->flush());
    // Each entry is a type letter, key and value parted by tabs. Entries are sorted by the bytes
    // of the key whatever the order of the setters: digits, then capitals, then small letters, so
    // "1000" is first and "dd" last. The closing line holds the number of entries, here 5.
    EXPECT_EQ(test::readText(file()),
              "kitchen-settings 1\n"
              "s\t1000\ta\\tb\n"
              "b\tAd_Gravity_Bottom\t0\n"
              "f\tScale_Ratio\t0.85\n"
              "i\tSpineResetData\t1000\n"
              "d\tdd\t0.5\n"
              "end\t5\n");
    EXPECT_EQ(store()->flushCount(), 1u);
}

TEST_F(UserDefaultTest, NumbersConvertButStringsAndNumbersDoNotMix) {
    UserDefault* s = store();
    s->setIntegerForKey("i", 3);
    s->setFloatForKey("f", 2.75f);
    s->setBoolForKey("b", true);
    s->setStringForKey("s", "12");
    s->setDoubleForKey("huge", 1e300);
    EXPECT_EQ(s->getFloatForKey("i"), 3.0f);
    EXPECT_TRUE(s->getBoolForKey("i"));
    // The fraction is cut off: 2.75 gives 2.
    EXPECT_EQ(s->getIntegerForKey("f"), 2);
    EXPECT_EQ(s->getIntegerForKey("b"), 1);
    // 1e300 does not fit an int, so the caller's default is returned in place of an undefined
    // cast.
    EXPECT_EQ(s->getIntegerForKey("huge", -1), -1);
    // "12" is not parsed, unlike Value("12").asInt() in property lists: a string read as a number
    // counts as absent.
    EXPECT_EQ(s->getIntegerForKey("s", -1), -1);
    EXPECT_EQ(s->getStringForKey("i", "dflt"), "dflt");
}

// Bad files give the defaults, are kept aside untouched, and the next flush
// writes a fresh file.
TEST_F(UserDefaultTest, CorruptFilesAreKeptAside) {
    // Real output of the store, from which several cases below are cut, so each differs from a
    // valid file in one known way.
    std::string good;
    {
        store()->setIntegerForKey("SpineResetData", 1000);
        store()->setStringForKey("1000", "name");
        store()->setFloatForKey("Scale_Ratio", 0.85f);
        ASSERT_TRUE(store()->flush());
        good = test::readText(file());
    }
    // Some rows have nothing wrong on any single line. The file cut at a line end lacks just its
    // closing line, and the wrong count promises 2 entries but holds 1, so the closing line is
    // what gives them away.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"garbage", "\x89PNG\r\n\x1a\n binary"},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"cut at a line end", good.substr(0, good.find("end\t"))},
        {"empty", ""},
        {"wrong header", "kitchen-settings 2\nend\t0\n"},
        {"wrong count", "kitchen-settings 1\ni\tk\t1\nend\t2\n"},
        {"bad escape", "kitchen-settings 1\ns\tk\tbad\\q\nend\t1\n"},
        {"bad number", "kitchen-settings 1\ni\tk\t12x\nend\t1\n"},
        {"bad bool", "kitchen-settings 1\nb\tk\tyes\nend\t1\n"},
        {"unknown type", "kitchen-settings 1\nz\tk\t1\nend\t1\n"},
        {"duplicate key", "kitchen-settings 1\ni\tk\t1\ni\tk\t2\nend\t2\n"},
        {"after the end", good + "i\textra\t1\n"},
        {"no final newline", good.substr(0, good.size() - 1)},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Planted while the previous engine is still alive; that is fine because dropping an
        // engine does not save its values.
        test::writeText(file(), c.text);
        env.restart();
        // Clearing after the restart loses nothing, since the file is loaded, and the complaint
        // logged, at the first store() call below.
        env.log().clear();
        EXPECT_EQ(store()->getIntegerForKey("SpineResetData", -1), -1);
        EXPECT_EQ(store()->getStringForKey("1000", "dflt"), "dflt");
        EXPECT_TRUE(env.log().contains("corrupt"));
        // One more file is set aside per row, from .corrupt-1 up to .corrupt-13, because restarts
        // keep the folder.
        ++n;
        EXPECT_EQ(test::readText(aside(n)), c.text);
        // The bad file is moved and not copied, which leaves the name free for the next flush.
        EXPECT_FALSE(fs::exists(file()));
        store()->setIntegerForKey("k", n);
        ASSERT_TRUE(store()->flush());
        env.restart();
        // Proves that the fresh file is valid and that nothing of the bad one was carried over.
        EXPECT_EQ(store()->getIntegerForKey("k"), n);
    }
}

TEST_F(UserDefaultTest, UnreadableFileIsMovedAsideToo) {
    fs::create_directories(file());  // a folder where the file should be
    env.restart();
    EXPECT_EQ(store()->getIntegerForKey("k", 5), 5);
    // Moving by rename works for a folder as well as for a file.
    EXPECT_TRUE(fs::is_directory(aside(1)));
    store()->setIntegerForKey("k", 6);
    // Without the move this would fail, since a file cannot be renamed over a folder.
    EXPECT_TRUE(store()->flush());
    env.restart();
    EXPECT_EQ(store()->getIntegerForKey("k"), 6);
}

TEST_F(UserDefaultTest, FlushStoppedBeforeItsRenameLeavesThePreviousFile) {
    store()->setFloatForKey("Scale_Ratio", 1.0f);
    ASSERT_TRUE(store()->flush());
    const std::string before = test::readText(file());

    store()->setFloatForKey("Scale_Ratio", 0.85f);
    // Returning false ends the save after the temporary file is written but before it takes the
    // target's name, much like a kill at that moment.
    store()->setBeforeRenameHook([] { return false; });
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(test::readText(file()), before);

    env.restart();  // the next launch reads the previous values, ignoring the leftover
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.0f);
    // The previous file is still valid, so the stopped save must not make it count as corrupt.
    EXPECT_FALSE(fs::exists(aside(1)));
}

// A kill during a save leaves its temporary file; 1,500 kills once left
// 517 of them. They go when the store loads and before the next save.
TEST_F(UserDefaultTest, TemporaryFilesOfInterruptedSavesAreRemoved) {
    store()->setBeforeRenameHook([] { return false; });
    for (int i = 0; i < 3; ++i) {
        store()->setIntegerForKey("n", i);
        EXPECT_FALSE(store()->flush());
    }
    // Matches any entry with ".tmp-" in its name, folders included, so the look-alikes planted
    // below are listed too.
    auto temporaries = [this] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(env.writable()))
            if (e.path().filename().string().find(".tmp-") != std::string::npos)
                names.push_back(e.path().filename().string());
        return names;
    };
    // Each save removes what the one before left: one file at most.
    EXPECT_EQ(temporaries().size(), 1u);

    // Others: a photo's, and names that only look alike.
    test::writeText(env.writable() + "/Burger.png.tmp-a1B2c3", "half a photo");
    test::writeText(env.writable() + "/Pizza.png.tmp-12345", "five, not six");
    test::writeText(env.writable() + "/notes.tmp-abc!ef", "not mkstemp's");
    test::writeText(env.writable() + "/Pizza.png", "a photo");
    // The name fits the pattern exactly, but it is a folder, and those are left alone.
    fs::create_directories(env.writable() + "/deep.tmp-ABCDEF");
    env.restart();
    // This first store() call is what loads the store and so triggers the cleaning. The leftover
    // held a value for "n", yet a temporary file is not read as settings.
    EXPECT_EQ(store()->getIntegerForKey("n", -1), -1);  // no save ever finished
    std::vector<std::string> left = temporaries();
    // Directory order is unspecified, so the names are sorted before comparing; capital "P" comes
    // before "d" and "n".
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Pizza.png.tmp-12345", "deep.tmp-ABCDEF", "notes.tmp-abc!ef"}));
    EXPECT_TRUE(fs::exists(env.writable() + "/Pizza.png"));

    // A photo's save removes only its own leftovers.
    test::writeText(env.writable() + "/Burger.png.tmp-zzzzzz", "half a photo");
    test::writeText(env.writable() + "/Other.png.tmp-zzzzzz", "another photo's");
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(env.writable() + "/Burger.png", "png", 3));
    // The target's own name is part of the match: saving Burger.png clears Burger.png.tmp-zzzzzz
    // and leaves the one of Other.png.
    EXPECT_FALSE(fs::exists(env.writable() + "/Burger.png.tmp-zzzzzz"));
    EXPECT_TRUE(fs::exists(env.writable() + "/Other.png.tmp-zzzzzz"));
    store()->setIntegerForKey("n", 7);
    // Succeeds although a blocking hook was set at the start: the hook belonged to the store
    // dropped by the restart.
    EXPECT_TRUE(store()->flush());
    env.restart();
    EXPECT_EQ(store()->getIntegerForKey("n"), 7);
}

}  // namespace
