/*
 * Checks file lookup, whole-file reading and atomic writing on real files under a scratch folder.
 * The fixture starts an engine and configures FileUtils with one asset folder and one writable
 * folder, and some tests then configure it again with folders of their own. Expected paths are
 * built as text from the same scratch root, so a missing or doubled separator fails a comparison.
 * Input files mostly come from the plain-stream helper, which keeps lookup and reading independent
 * of the atomic writer.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "engine/storage/FileUtils.h"

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a configure() call or a cached lookup in
    // one test does not reach the next.
    test::EngineWithFolders env;
    std::string asset(const std::string& name) { return env.assets() + "/" + name; }
};

TEST_F(FileUtilsTest, WritablePathEndsWithSeparatorAndExists) {
    // Configured without the trailing separator: file names are appended directly.
    FileUtils::configure({{env.assets()}, env.root() + "/deep/er/folder"});
    const std::string w = FileUtils::getInstance()->getWritablePath();
    EXPECT_EQ(w, env.root() + "/deep/er/folder/");
    // The test creates none of these nested folders, so this shows that FileUtils made the whole
    // chain, parents included.
    EXPECT_TRUE(fs::is_directory(w));
}

// A folder given relative to where the game runs (as from the command
// line) still finds what it wrote: a name without a leading '/' would be
// looked up among the assets.
TEST_F(FileUtilsTest, RelativeWritableFolderFindsItsOwnFiles) {
    // The result is relative to the current working directory, and "data" need not exist yet for
    // it to be computed.
    const fs::path relative = fs::relative(env.root() + "/data");
    ASSERT_FALSE(relative.is_absolute());
    FileUtils::configure({{env.assets()}, relative.string()});
    FileUtils* f = FileUtils::getInstance();
    const std::string w = f->getWritablePath();
    // The relative setting must come back as an absolute path with its ".." parts resolved;
    // weakly_canonical also accepts a path whose tail does not exist.
    EXPECT_EQ(w, fs::weakly_canonical(env.root() + "/data").string() + "/");
    test::writeText(w + "Burger.png", "B");
    EXPECT_EQ(f->fullPathForFilename(w + "Burger.png"), w + "Burger.png");
}

TEST_F(FileUtilsTest, NamesAreExactWithCaseAndSpaces) {
    test::writeText(asset("Pizza.png"), "P");
    test::writeText(asset("selection .mp3"), "S");
    test::writeText(asset("sub dir/other button.mp3"), "O");
    // The names not found differ from real files by case or by one space, which a lookup that
    // trims or folds names would wrongly accept.
    struct Case {
        const char* name;
        bool found;
    } cases[] = {
        {"Pizza.png", true},       {"pizza.png", false},        {"PIZZA.PNG", false},
        {"selection .mp3", true},  {"selection.mp3", false},    {"selection  .mp3", false},
        {"sub dir/other button.mp3", true}, {"Sub dir/other button.mp3", false},
        {"sub dir", false},  // a folder is not a file
        {"", false},
    };
    FileUtils* f = FileUtils::getInstance();
    for (const auto& c : cases) {
        const std::string full = f->fullPathForFilename(c.name);
        // An empty string is how a lookup says "not found", so the two results must agree for
        // every row.
        EXPECT_EQ(!full.empty(), c.found) << '"' << c.name << '"';
        if (c.found) {
            EXPECT_EQ(full, asset(c.name));
        }
        EXPECT_EQ(f->isFileExist(c.name), c.found) << '"' << c.name << '"';
    }
}

TEST_F(FileUtilsTest, FoldersAreSearchedInOrderAndAbsolutePathsStand) {
    const std::string second = env.root() + "/second";
    // Configuring again replaces the folder list, and the order given here is the search order.
    FileUtils::configure({{env.assets(), second}, env.writable()});
    test::writeText(asset("both.png"), "first");
    test::writeText(second + "/both.png", "second");
    test::writeText(second + "/only2.png", "x");
    FileUtils* f = FileUtils::getInstance();
    // Both folders hold this name with different contents, so the path returned shows which folder
    // was tried first.
    EXPECT_EQ(f->fullPathForFilename("both.png"), asset("both.png"));
    EXPECT_EQ(f->fullPathForFilename("only2.png"), second + "/only2.png");
    EXPECT_EQ(f->getSearchPaths().size(), 2u);

    const std::string photo = f->getWritablePath() + "Burger.png";
    // An absolute path is still checked for existence: it gives "" before the write below and
    // itself after it.
    EXPECT_EQ(f->fullPathForFilename(photo), "");
    test::writeText(photo, "png");
    EXPECT_EQ(f->fullPathForFilename(photo), photo);
}

TEST_F(FileUtilsTest, CachedLookupsLastUntilPurged) {
    const std::string earlier = env.root() + "/earlier";
    FileUtils::configure({{earlier, env.assets()}, env.writable()});
    // At this point the "earlier" folder holds no such file, so the first lookup passes over it
    // and the answer from the second folder is what gets cached.
    test::writeText(asset("a.png"), "late");
    FileUtils* f = FileUtils::getInstance();
    ASSERT_EQ(f->fullPathForFilename("a.png"), asset("a.png"));

    // A file that appears in an earlier folder is seen only after the purge.
    test::writeText(earlier + "/a.png", "early");
    EXPECT_EQ(f->fullPathForFilename("a.png"), asset("a.png"));
    f->purgeCachedEntries();
    EXPECT_EQ(f->fullPathForFilename("a.png"), earlier + "/a.png");

    // Names not found are not cached: a file written later is found at once.
    EXPECT_EQ(f->fullPathForFilename("new.png"), "");
    test::writeText(asset("new.png"), "n");
    EXPECT_EQ(f->fullPathForFilename("new.png"), asset("new.png"));
}

TEST_F(FileUtilsTest, DestroyedInstanceComesBackWithTheSameFolders) {
    test::writeText(asset("Eating BG.png"), "bg");
    FileUtils* before = FileUtils::getInstance();
    // Path and lookup result are kept as string copies, since the instance behind "before" is gone
    // after destroyInstance().
    const std::string writable = before->getWritablePath();
    const std::string bg = before->fullPathForFilename("Eating BG.png");
    ASSERT_FALSE(bg.empty());

    before->purgeCachedEntries();
    FileUtils::destroyInstance();

    // The new instance is not configured again, so equal answers below mean the settings outlive
    // the instance.
    FileUtils* after = FileUtils::getInstance();
    EXPECT_EQ(after->getWritablePath(), writable);
    EXPECT_EQ(after->fullPathForFilename("Eating BG.png"), bg);
    EXPECT_EQ(after->getSearchPaths(), std::vector<std::string>{env.assets()});
}

TEST_F(FileUtilsTest, SettingsBelongToOneEngine) {
    {
        // While this second engine lives it is the current one, and its settings are the defaults;
        // when it goes, the fixture's engine is current again.
        engine::Engine other;
        EXPECT_EQ(FileUtils::settings().writableFolder, FileUtils::defaultSettings().writableFolder);
        EXPECT_EQ(FileUtils::settings().assetFolders, FileUtils::defaultSettings().assetFolders);
    }
    // The trailing slash was added by configure(): the fixture passes the folder without one.
    EXPECT_EQ(FileUtils::settings().writableFolder, env.writable() + "/");
}

TEST_F(FileUtilsTest, DefaultsAreAssetsBesideTheBinaryAndAUserFolder) {
    const engine::FileSettings d = FileUtils::defaultSettings();
    // This must be an ASSERT, because indexing element 0 of an empty vector is undefined; the
    // empty check before back() and front() has the same reason.
    ASSERT_EQ(d.assetFolders.size(), 1u);
    // On Linux /proc/self/exe links to the running binary, so the expected folder follows the test
    // program and not the working directory.
    EXPECT_EQ(d.assetFolders[0], (fs::read_symlink("/proc/self/exe").parent_path() / "assets").string());
    ASSERT_FALSE(d.writableFolder.empty());
    EXPECT_EQ(d.writableFolder.back(), '/');
    EXPECT_EQ(d.writableFolder.front(), '/');
}

TEST_F(FileUtilsTest, ReadsWholeFilesByNameOrPath) {
    std::string big(200000, '\0');
    // Keeping the low eight bits of i * 7 runs through all 256 byte values, since 7 is odd: i = 37
    // gives 259, stored as 3. Zero bytes and line ends are thus included, which text-mode or
    // C-string reading would damage.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    test::writeText(asset("big.bin"), big);
    FileUtils* f = FileUtils::getInstance();
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(f->readFile("big.bin", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), big);
    std::string text;
    ASSERT_TRUE(f->readText(asset("big.bin"), text));
    EXPECT_EQ(text, big);
    EXPECT_FALSE(f->readFile("missing.bin", bytes));
    // The vector still held the 200,000 bytes of the earlier read, so a failed read has to clear
    // it.
    EXPECT_TRUE(bytes.empty());
}

TEST_F(FileUtilsTest, AtomicWriteReplacesOrLeavesTheTargetWhole) {
    const std::string target = FileUtils::getInstance()->getWritablePath() + "Pasta.png";
    ASSERT_TRUE(FileUtils::writeFileAtomically(target, "old", 3));
    ASSERT_TRUE(FileUtils::writeFileAtomically(target, "newer", 5));
    EXPECT_EQ(test::readText(target), "newer");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: the owner may write, everyone
    // may read.
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    // Stopped just before the rename: the target is as it was.
    bool ran = false;
    EXPECT_FALSE(FileUtils::writeFileAtomically(target, "lost", 4, [&] {
        ran = true;
        return false;
    }));
    // Proves the write got as far as the hook and did not fail for some earlier reason.
    EXPECT_TRUE(ran);
    EXPECT_EQ(test::readText(target), "newer");

    // Nothing but the target and the crash's leftover temporary file.
    int files = 0;
    for (const auto& e : fs::directory_iterator(env.writable())) {
        ++files;
        const std::string name = e.path().filename().string();
        // rfind with position 0 compares at the start only, so it is a prefix test.
        EXPECT_TRUE(name == "Pasta.png" || name.rfind("Pasta.png.tmp-", 0) == 0) << name;
    }
    // One target and one temporary: the two successful writes before must have left nothing
    // behind.
    EXPECT_EQ(files, 2);

    // The writer does not create a missing parent folder; it fails and logs the path.
    EXPECT_FALSE(FileUtils::writeFileAtomically(env.root() + "/no such folder/x.png", "x", 1));
    EXPECT_TRUE(env.log().contains("no such folder/x.png"));
}

TEST_F(FileUtilsTest, WritesNotWaitedForAreAtomicAllTheSameAndOnlyCompleteOnesAreReported) {
    std::vector<std::string> reported;
    // The observer holds a reference to the local vector, so it is taken off at the end of the
    // test before that vector goes.
    FileUtils::setWriteObserver([&](const std::string& path) { reported.push_back(path); });
    EXPECT_TRUE(FileUtils::durableWrites());
    const std::string target = FileUtils::getInstance()->getWritablePath() + "Pizza.png";
    for (const bool durable : {true, false}) {
        SCOPED_TRACE(durable ? "durable" : "not waited for");
        FileUtils::setDurableWrites(durable);
        const std::string text = durable ? "one" : "two";
        ASSERT_TRUE(FileUtils::writeFileAtomically(target, text.data(), text.size()));
        EXPECT_EQ(test::readText(target), text);
        // A write stopped by its hook must keep the old text and must not reach the observer, in
        // both modes.
        EXPECT_FALSE(FileUtils::writeFileAtomically(target, "lost", 4, [] { return false; }));
        EXPECT_EQ(test::readText(target), text);
    }
    EXPECT_FALSE(FileUtils::writeFileAtomically(env.root() + "/no such folder/x.png", "x", 1));
    // Two rounds each complete one write, giving two entries; the two stopped writes and the one
    // into a missing folder add none.
    EXPECT_EQ(reported, (std::vector<std::string>{target, target}));
    FileUtils::setWriteObserver({});
}

}  // namespace
