// The key-value store: booleans and strings that survive the run once flushed, a broken file
// that is kept aside instead of stopping the game, and one that only permissions keep from us
// that is left alone.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/FileUtils.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "support/Driver.h"
#include "support/Fixtures.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Every store test gets its own driver and folder. Members are built in declaration order, so dir
// must stay above path, which is made from it; the plain joining also relies on dir ending in a
// separator. The destructor body runs while the driver is still alive.
class StoreTest : public ::testing::Test {
protected:
    testkit::Driver driver;
    std::string dir = testkit::makeTempDir("pellamoor-store");
    std::string path = dir + "UserDefault.json";
    ~StoreTest() override { fs::remove_all(dir); }

    // Directory iteration has no set order, so the names are sorted to let a test compare the
    // whole list. An exact match also shows that no extra file, such as a temporary or a renamed
    // copy, is there.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

TEST_F(StoreTest, ValuesSurviveAFlushAndOnlyAFlush) {
    {
        // No file exists yet, and that is no error: the getters return the caller's default, and
        // the console is still empty at the end of the test.
        KeyValueStore store(path, driver.rt().files());
        EXPECT_TRUE(store.getBool("firstTime", true));
        EXPECT_EQ(store.getString("cacheImagePath", "none"), "none");
        store.setBool("firstTime", false);
        store.setString("cacheImagePath", "a.png#b.png");
        EXPECT_FALSE(store.getBool("firstTime", true));
        EXPECT_FALSE(fs::exists(path)) << "nothing is written before the flush";
        ASSERT_TRUE(store.flush());
        // Set after the flush and then dropped with the store at the closing brace, so the has()
        // check below would fail if destruction wrote pending values.
        store.setString("unflushed", "lost");
    }
    KeyValueStore again(path, driver.rt().files());
    EXPECT_FALSE(again.getBool("firstTime", true));
    EXPECT_EQ(again.getString("cacheImagePath"), "a.png#b.png");
    EXPECT_FALSE(again.has("unflushed"));
    EXPECT_EQ(files(), std::vector<std::string>{"UserDefault.json"}) << "no temporary left";
    EXPECT_TRUE(driver.console().empty());
}

// A boolean and its text are interchangeable: true reads back as "true", and the string "false"
// reads as false even against a default of true. Text that is neither, like "maybe", gives the
// default, which is why it is asked with both.
TEST_F(StoreTest, BooleansAndTheirTextReadEitherWay) {
    KeyValueStore store(path, driver.rt().files());
    store.setBool("b", true);
    store.setString("t", "false");
    store.setString("other", "maybe");
    EXPECT_EQ(store.getString("b"), "true");
    EXPECT_FALSE(store.getBool("t", true));
    EXPECT_TRUE(store.getBool("other", true));
    EXPECT_FALSE(store.getBool("other", false));
    // Text that is not UTF-8 still flushes.
    store.setString("raw", std::string("\xff\xfe", 2));
    EXPECT_TRUE(store.flush());
}

TEST_F(StoreTest, ABrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Valid JSON counts as broken too when its root is not an object, hence the array and the bare
    // string. The space after \x02 ends the hex escape, which would otherwise take the b of
    // "binary" as a further digit.
    const char* broken[] = {"", "{\"firstTime\": fal", "[true, false]", "\x01\x02 binary junk",
                            "\"just a string\""};
    for (const char* content : broken) {
        SCOPED_TRACE(content);
        // Each pass needs an empty folder: a .corrupt file left by the pass before would push the
        // next one to .corrupt2 and fail the name check.
        fs::remove_all(dir);
        fs::create_directories(dir);
        driver.clearConsole();
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the store opens it. For the empty case this still creates a file, which is
        // reported, unlike a missing one.
        std::ofstream(path, std::ios::binary) << content;

        KeyValueStore store(path, driver.rt().files());
        EXPECT_FALSE(store.has("firstTime"));
        EXPECT_TRUE(store.getBool("firstTime", true));
        // An ASSERT, because the next check indexes the first line.
        ASSERT_EQ(driver.console().size(), 1u);
        EXPECT_NE(driver.console()[0].find("kept as " + path + ".corrupt"), std::string::npos)
            << driver.console()[0];
        EXPECT_EQ(testkit::readBytes(path + ".corrupt"), content);

        store.setBool("firstTime", false);
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(KeyValueStore(path, driver.rt().files()).getBool("firstTime", true));
    }
}

TEST_F(StoreTest, EachBrokenFileKeepsItsOwnName) {
    std::ofstream(path) << "first junk";
    // The constructor itself moves the broken file away, so the path is free again for the second
    // one and no flush is needed in between.
    KeyValueStore one(path, driver.rt().files());
    std::ofstream(path) << "second junk";
    KeyValueStore two(path, driver.rt().files());
    EXPECT_EQ(testkit::readBytes(path + ".corrupt"), "first junk");
    EXPECT_EQ(testkit::readBytes(path + ".corrupt2"), "second junk");
}

TEST_F(StoreTest, AnUnreadableFileIsMovedOutOfTheWay) {
    // A folder cannot be read as a file, yet it can be renamed like one, which frees the path for
    // the later flush.
    fs::create_directories(path);  // a folder where the file should be
    KeyValueStore store(path, driver.rt().files());
    EXPECT_TRUE(fs::is_directory(path + ".corrupt"));
    store.setString("k", "v");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(path, driver.rt().files()).getString("k"), "v");
}

TEST_F(StoreTest, AFailedFlushSaysSoAndKeepsTheOldFile) {
    {
        KeyValueStore store(path, driver.rt().files());
        store.setString("k", "old");
        ASSERT_TRUE(store.flush());
    }
    const std::string before = testkit::readBytes(path);
    // A regular file cannot have children, so nothing can be written below it, whatever the user's
    // permissions; this makes the flush fail even for root.
    std::ofstream(dir + "blocker") << "a file, not a folder";
    KeyValueStore elsewhere(dir + "blocker/UserDefault.json", driver.rt().files());
    elsewhere.setString("k", "new");
    EXPECT_FALSE(elsewhere.flush());
    EXPECT_TRUE(driver.consoleHas("could not write " + dir + "blocker/UserDefault.json"));
    EXPECT_EQ(testkit::readBytes(path), before);
}

TEST_F(StoreTest, ValuesNeitherBooleanNorStringAreNamedOnceAndNotKept) {
    // Dropped keys are named in alphabetical order, five at most, then counted: a to g are seven,
    // so a to e are named and 7 - 5 gives "and 2 more". The kept list is in alphabetical order as
    // well, not in that of the file.
    struct Case {
        const char* content;
        std::string named;  // "" : no line
        std::vector<std::string> kept;
    } cases[] = {
        {R"({"firstTime": false, "n": 3, "list": [1], "s": "x"})",
         "\"list\", \"n\"",
         {"firstTime", "s"}},
        {R"({"a": 1, "b": 2.5, "c": null, "d": {}, "e": [], "f": 6, "g": 7})",
         "\"a\", \"b\", \"c\", \"d\", \"e\" and 2 more",
         {}},
        {R"({"firstTime": true, "cacheImagePath": ""})", "", {"cacheImagePath", "firstTime"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        driver.clearConsole();
        std::ofstream(path, std::ios::binary) << c.content;
        KeyValueStore store(path, driver.rt().files());
        if (c.named.empty()) {
            EXPECT_TRUE(driver.console().empty());
        } else {
            ASSERT_EQ(driver.console().size(), 1u);
            EXPECT_EQ(driver.console()[0], "[store] " + path +
                                               ": values neither boolean nor string are not kept "
                                               "(dropped at the next flush): " +
                                               c.named);
        }
        // No value was set since loading, yet the flush must still rewrite the file for the
        // dropped keys to leave it.
        ASSERT_TRUE(store.flush());
        std::vector<std::string> keys;
        // Parses the text directly instead of opening another store, so the keys are those really
        // on disk.
        for (auto& [key, value] : KeyValueStore::readText(testkit::readBytes(path)).values)
            keys.push_back(key);
        EXPECT_EQ(keys, c.kept);
    }
}

// The child gathers its findings in one string and exits with 0 if there are none, 1 if there are
// some, and 3 if it could not change user. Groups are given up before the user id, since
// afterwards the right to change them is gone. Leaving by _exit skips the fixture's destructor, so
// the folder is still there for the parent's last checks.
TEST_F(StoreTest, AFileUnreadableForLackOfPermissionIsLeftInPlaceAndNotReplaced) {
    const std::string content = R"({"firstTime": false})";
    std::ofstream(path) << content;
    // The child may be another user, who needs to list the folder and pass through it, so that the
    // file's own mode is what stops the read.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(path, fs::perms::none);
    // Permissions do not stop root: the check runs in a child that has become "nobody".
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) ||
                                   setresuid(65534, 65534, 65534) != 0))
                _exit(3);
            prctl(PR_SET_DUMPABLE, 1);
            std::string problems;
            KeyValueStore store(path, driver.rt().files());
            if (!store.getBool("firstTime", true)) problems += "read it; ";
            store.setBool("firstTime", false);
            if (store.flush()) problems += "flushed over it; ";
            const auto& lines = driver.console();
            if (lines.size() != 2 ||
                lines[0] != "[store] " + path +
                                " cannot be read (Permission denied); left in place, this run "
                                "keeps its values in memory only" ||
                lines[1] !=
                    "[store] not writing " + path + ": it could not be read when the run began")
                problems += "console: " + ::testing::PrintToString(lines) + "; ";
            if (files() != std::vector<std::string>{"UserDefault.json"}) problems += "renamed; ";
            std::fputs(problems.c_str(), stderr);
            _exit(problems.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The child's memory is gone but its file changes would remain, so the parent makes the file
    // readable again and compares the content.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(testkit::readBytes(path), content);
}

// A plain TEST, because it starts its own drivers on a chosen folder. The value is set through the
// runtime and flushed through engine::store(), so both must reach the same store.
TEST(RuntimeStore, LivesInTheWritableFolderAndIsMadeOnFirstUse) {
    std::string dir = testkit::makeTempDir("pellamoor-store");
    {
        testkit::Driver driver({.writableDir = dir});
        EXPECT_FALSE(fs::exists(dir + "UserDefault.json"));
        driver.rt().store().setBool("firstTime", false);
        ASSERT_TRUE(engine::store().flush());
        EXPECT_EQ(driver.rt().store().filePath(), dir + "UserDefault.json");
    }
    // The first driver has ended with its scope, so this one stands for a new run and can know the
    // value from the file alone.
    testkit::Driver next({.writableDir = dir});
    EXPECT_FALSE(next.rt().store().getBool("firstTime", true));
    fs::remove_all(dir);
}
