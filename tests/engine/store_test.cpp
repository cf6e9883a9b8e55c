// The key-value store: booleans and strings that survive the run once flushed, and a broken
// file that is kept aside instead of stopping the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/FileUtils.h"
#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "support/Driver.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class StoreTest : public ::testing::Test {
protected:
    testkit::Driver driver;
    std::string dir = testkit::makeTempDir("pellamoor-store");
    std::string path = dir + "UserDefault.json";
    ~StoreTest() override { fs::remove_all(dir); }

    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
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
        KeyValueStore store(path);
        EXPECT_TRUE(store.getBool("firstTime", true));
        EXPECT_EQ(store.getString("cacheImagePath", "none"), "none");
        store.setBool("firstTime", false);
        store.setString("cacheImagePath", "a.png#b.png");
        EXPECT_FALSE(store.getBool("firstTime", true));
        EXPECT_FALSE(fs::exists(path)) << "nothing is written before the flush";
        ASSERT_TRUE(store.flush());
        store.setString("unflushed", "lost");
    }
    KeyValueStore again(path);
    EXPECT_FALSE(again.getBool("firstTime", true));
    EXPECT_EQ(again.getString("cacheImagePath"), "a.png#b.png");
    EXPECT_FALSE(again.has("unflushed"));
    EXPECT_EQ(files(), std::vector<std::string>{"UserDefault.json"}) << "no temporary left";
    EXPECT_TRUE(driver.console().empty());
}

TEST_F(StoreTest, BooleansAndTheirTextReadEitherWay) {
    KeyValueStore store(path);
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
    const char* broken[] = {"", "{\"firstTime\": fal", "[true, false]", "\x01\x02 binary junk",
                            "\"just a string\""};
    for (const char* content : broken) {
        SCOPED_TRACE(content);
        fs::remove_all(dir);
        fs::create_directories(dir);
        driver.clearConsole();
        std::ofstream(path, std::ios::binary) << content;

        KeyValueStore store(path);
        EXPECT_FALSE(store.has("firstTime"));
        EXPECT_TRUE(store.getBool("firstTime", true));
        ASSERT_EQ(driver.console().size(), 1u);
        EXPECT_NE(driver.console()[0].find("kept as " + path + ".corrupt"), std::string::npos)
            << driver.console()[0];
        EXPECT_EQ(read(path + ".corrupt"), content);

        store.setBool("firstTime", false);
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(KeyValueStore(path).getBool("firstTime", true));
    }
}

TEST_F(StoreTest, EachBrokenFileKeepsItsOwnName) {
    std::ofstream(path) << "first junk";
    KeyValueStore one(path);
    std::ofstream(path) << "second junk";
    KeyValueStore two(path);
    EXPECT_EQ(read(path + ".corrupt"), "first junk");
    EXPECT_EQ(read(path + ".corrupt2"), "second junk");
}

TEST_F(StoreTest, AnUnreadableFileIsMovedOutOfTheWay) {
    fs::create_directories(path);  // a folder where the file should be
    KeyValueStore store(path);
    EXPECT_TRUE(fs::is_directory(path + ".corrupt"));
    store.setString("k", "v");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(path).getString("k"), "v");
}

TEST_F(StoreTest, AFailedFlushSaysSoAndKeepsTheOldFile) {
    {
        KeyValueStore store(path);
        store.setString("k", "old");
        ASSERT_TRUE(store.flush());
    }
    const std::string before = read(path);
    std::ofstream(dir + "blocker") << "a file, not a folder";
    KeyValueStore elsewhere(dir + "blocker/UserDefault.json");
    elsewhere.setString("k", "new");
    EXPECT_FALSE(elsewhere.flush());
    EXPECT_TRUE(driver.consoleHas("could not write " + dir + "blocker/UserDefault.json"));
    EXPECT_EQ(read(path), before);
}

TEST(RuntimeStore, LivesInTheWritableFolderAndIsMadeOnFirstUse) {
    std::string dir = testkit::makeTempDir("pellamoor-store");
    {
        testkit::Driver driver({.writableDir = dir});
        EXPECT_FALSE(fs::exists(dir + "UserDefault.json"));
        driver.rt().store().setBool("firstTime", false);
        ASSERT_TRUE(engine::store().flush());
        EXPECT_EQ(driver.rt().store().filePath(), dir + "UserDefault.json");
    }
    testkit::Driver next({.writableDir = dir});
    EXPECT_FALSE(next.rt().store().getBool("firstTime", true));
    fs::remove_all(dir);
}
