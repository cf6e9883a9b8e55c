// Files that links and leftovers cannot steer: atomic replaces beside whatever lies around,
// start-up removal of stale temporaries, folder removal that stops at links, reads that fail
// honestly, and the writable folder by the XDG rules.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/assets/FileUtils.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "support/Driver.h"
#include "support/Fixtures.h"
#include "support/XvfbServer.h"

using engine::FileUtils;
namespace fs = std::filesystem;

namespace {

using testkit::Sentinel;
using testkit::treeSnapshot;

// A pid no process can have (above the kernel's largest).
constexpr const char* kGonePid = "999999999";

}  // namespace

TEST(Files, AnAtomicReplaceIsNotSteeredByWhatLiesAtItsNames) {
    // The mask is set so the permission check has one right answer wherever the test runs: 0666
    // less 022 is 0644, owner read and write, the rest read. A temporary file left at the usual
    // private 0600 would fail it.
    const mode_t oldMask = umask(022);
    struct Case {
        const char* what;
        // Runs before any write, with the path about to be replaced and the sentinel folder
        // outside the directory that planted links may point into.
        std::function<void(const fs::path& file, const fs::path& sentinel)> plant;
    } cases[] = {
        {"nothing", [](auto&, auto&) {}},
        {"a file at <name>.tmp",
         [](const fs::path& f, auto&) { testkit::writeText(f.string() + ".tmp", "old"); }},
        {"a folder at <name>.tmp",
         [](const fs::path& f, auto&) { fs::create_directory(f.string() + ".tmp"); }},
        {"a link to a file at <name>.tmp",
         [](const fs::path& f, const fs::path& s) {
             // Opening this name for writing without care would follow the link and overwrite
             // keep.txt in the sentinel folder.
             fs::create_symlink(s / "keep.txt", f.string() + ".tmp");
         }},
        {"a link to a folder at <name>.tmp",
         [](const fs::path& f, const fs::path& s) {
             fs::create_symlink(s / "folder", f.string() + ".tmp");
         }},
        {"the file is a link to a file",
         [](const fs::path& f, const fs::path& s) { fs::create_symlink(s / "keep.txt", f); }},
        {"the file is a dangling link",
         [](const fs::path& f, const fs::path& s) { fs::create_symlink(s / "absent", f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sentinel sentinel;
        const fs::path dir = testkit::makeTempDir("pellamoor-files");
        const fs::path file = dir / "UserDefault.json";
        c.plant(file, sentinel.dir);
        // Taken after planting and before writing. The target's own entry is dropped here and
        // again from the later snapshot, because it is the one name allowed to change. When the
        // target itself is the plant, nothing remains and the directory must hold nothing else
        // afterwards.
        auto planted = treeSnapshot(dir);
        planted.erase("UserDefault.json");

        // Two writes, since they start differently: the first meets whatever was planted, the
        // second replaces the regular file the first one left.
        ASSERT_TRUE(FileUtils().writeFileAtomically(file.string(), "new data"));
        ASSERT_TRUE(FileUtils().writeFileAtomically(file.string(), "newer data"));

        // symlink_status looks at the name itself. With plain status, a link that survived and led
        // to a regular file would pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(testkit::readBytes(file.string()), "newer data");
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::others_read);
        auto after = treeSnapshot(dir);
        after.erase("UserDefault.json");
        EXPECT_EQ(after, planted) << "what lay there stays, and no temporary is left";
        EXPECT_TRUE(sentinel.untouched());
        fs::remove_all(dir);
    }
    // The mask belongs to the whole process, so later tests would inherit 022.
    umask(oldMask);
}

TEST(Files, AFailedReplaceLeavesTheFileAndNoTemporary) {
    const fs::path dir = testkit::makeTempDir("pellamoor-files");
    const fs::path file = dir / "Pellamoor.png";
    testkit::writeText(file, "old");
    {
        // The new text has 12 bytes and the limit is 4, so the write breaks off after the file has
        // been started. The limit object lives only in this block, so the next steps run without
        // it.
        testkit::FileSizeLimit limit(4);
        EXPECT_FALSE(FileUtils().writeFileAtomically(file.string(), "far too long"));
    }
    // Here the one byte would fit, and the failure comes from the name: a file cannot be renamed
    // over a folder.
    fs::create_directory(dir / "taken");
    EXPECT_FALSE(FileUtils().writeFileAtomically((dir / "taken").string(), "x"));
    // One comparison covers both promises: the old text is still there, and a forgotten temporary
    // would show up as a third entry.
    EXPECT_EQ(treeSnapshot(dir), (std::map<std::string, std::string>{{"Pellamoor.png", "file old"},
                                                                     {"taken", "folder"}}));
    fs::remove_all(dir);
}

TEST(Files, StaleTemporariesOfGoneProcessesGoWhenTheWritableFolderIsFirstUsed) {
    Sentinel sentinel;
    const fs::path dir = testkit::makeTempDir("pellamoor-files");
    // Appended to a target's name, this gives for example
    // UserDefault.json.pellamoor-999999999-aB3xYz.tmp: target, app name, pid of the writer, six
    // random-looking characters.
    const std::string gone = std::string(".pellamoor-") + kGonePid + "-aB3xYz.tmp";
    // The test's own pid is certain to be running, so only the pid sets this name apart from the
    // stale one.
    const std::string running = ".pellamoor-" + std::to_string(getpid()) + "-aB3xYz.tmp";
    // Plants do not create their parent folders. The two levels also mark how far the removal
    // reaches: cache_iconImage is searched, the folder inside it is not.
    fs::create_directories(dir / "cache_iconImage" / "deeper");
    // The map keeps names sorted, and the expected list below relies on that order.
    const std::map<std::string, std::function<void(const fs::path&)>> plants = {
        {"UserDefault.json" + gone, [](auto& p) { testkit::writeText(p, "x"); }},
        {"Pellamoor.png" + gone,
         [&](auto& p) { fs::create_symlink(sentinel.dir / "keep.txt", p); }},
        {"cache_iconImage/a.png" + gone, [](auto& p) { testkit::writeText(p, "x"); }},
        // Kept: a process still writing it, not our pattern, a folder, too deep.
        {"UserDefault.json" + running, [](auto& p) { testkit::writeText(p, "x"); }},
        {"UserDefault.json.tmp", [](auto& p) { testkit::writeText(p, "x"); }},
        {"x.pellamoor-12-short.tmp", [](auto& p) { testkit::writeText(p, "x"); }},
        {"folder" + gone, [](auto& p) { fs::create_directory(p); }},
        {"cache_iconImage/deeper/b.png" + gone, [](auto& p) { testkit::writeText(p, "x"); }},
        // Never entered: a folder that is a link.
        {"linked", [&](auto& p) { fs::create_symlink(sentinel.dir, p); }},
    };
    for (const auto& [name, plant] : plants) plant(dir / name);
    // Bait behind the linked folder: its name is as stale as the others, so a removal that walked
    // through the link would delete it and the sentinel would show the loss.
    testkit::writeText(sentinel.dir / ("c.png" + gone), "outside");
    // The bait is the test's own change to the sentinel folder, so this comes after it and before
    // the engine starts.
    sentinel.settle();

    testkit::Driver d({.writableDir = dir.string(), .appName = "pellamoor"});
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / ("UserDefault.json" + gone))))
        << "nothing goes before the folder is used";
    // Called for its side effect; the returned path is not needed. The first use of the folder
    // triggers the removal.
    engine::files().getWritablePath();

    std::vector<std::string> left;
    // Links count as present by themselves, whatever they point to. Following them would report on
    // keep.txt instead of the planted link.
    for (const auto& [name, plant] : plants)
        if (fs::exists(fs::symlink_status(dir / name))) left.push_back(name);
    EXPECT_EQ(left,
              (std::vector<std::string>{"UserDefault.json" + running, "UserDefault.json.tmp",
                                        "cache_iconImage/deeper/b.png" + gone, "folder" + gone,
                                        "linked", "x.pellamoor-12-short.tmp"}));
    EXPECT_TRUE(sentinel.untouched());
    fs::remove_all(dir);
}

TEST(Files, TheAppsNameNamesItsWritableFolderAndItsTemporaries) {
    const fs::path data = testkit::makeTempDir("pellamoor-xdg");
    // The config below sets no writable folder, so the runtime derives it from this variable. It
    // has to be in place before the runtime is built.
    testkit::ScopedEnv xdg("XDG_DATA_HOME", data.c_str());
    const fs::path folder = data / "engine-test";
    fs::create_directory(folder);
    // Both names carry the same dead pid and the same ending, so the app's name alone decides
    // which one goes.
    const std::string ours = std::string("a.json.engine-test-") + kGonePid + "-aB3xYz.tmp";
    const std::string others = std::string("a.json.other-app-") + kGonePid + "-aB3xYz.tmp";
    testkit::writeText(folder / ours, "x");
    testkit::writeText(folder / others, "x");

    engine::RuntimeConfig config;
    config.appName = "engine-test";
    config.echoConsole = false;
    {
        engine::Runtime rt(config);
        // Joining with an empty name adds the trailing slash that the writable path carries.
        EXPECT_EQ(rt.files().getWritablePath(), (folder / "").string());
        // Flushing a value makes the store write UserDefault.json, which shows that a normal save
        // leaves no temporary behind.
        rt.store().setString("k", "v");
        EXPECT_TRUE(rt.store().flush());
    }
    // Its stale temporary went on first use; another app's stays, and no temporary is left.
    std::vector<std::string> left;
    for (const auto& [name, what] : treeSnapshot(data)) left.push_back(name);
    EXPECT_EQ(left, (std::vector<std::string>{"engine-test", "engine-test/UserDefault.json",
                                              "engine-test/" + others}));
    fs::remove_all(data);
}

TEST(Files, RemovingAFolderStopsAtLinks) {
    Sentinel sentinel;
    const fs::path dir = testkit::makeTempDir("pellamoor-files");
    // With a trailing slash the system resolves a link to the folder behind it, so the slashed
    // spellings would empty the sentinel unless they are handled as the link itself.
    for (const char* name : {"cache_iconImage2", "cache_iconImage2/", "cache_iconImage2//"}) {
        SCOPED_TRACE(name);
        // Made anew each round, as the round before removed it; creating a link over an existing
        // name throws.
        fs::create_symlink(sentinel.dir / "folder", dir / "cache_iconImage2");
        EXPECT_TRUE(FileUtils().isLink((dir / name).string()));
        EXPECT_TRUE(FileUtils().removeDirectory((dir / name).string()));
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "cache_iconImage2")));
        EXPECT_TRUE(sentinel.untouched());
    }
    // A real folder holding links: the links go, not what they point to.
    fs::create_directories(dir / "cache_iconImage2" / "sub");
    // One link to a folder and one to a file, at different depths, so the recursive walk meets
    // both kinds.
    fs::create_symlink(sentinel.dir / "folder", dir / "cache_iconImage2" / "sub" / "f");
    fs::create_symlink(sentinel.dir / "keep.txt", dir / "cache_iconImage2" / "k.png");
    // The counterpart to the slashed links above: a slash alone must not make a real folder count
    // as a link.
    EXPECT_FALSE(FileUtils().isLink((dir / "cache_iconImage2/").string()));
    EXPECT_TRUE(FileUtils().removeDirectory((dir / "cache_iconImage2/").string()));
    EXPECT_FALSE(fs::exists(dir / "cache_iconImage2"));
    EXPECT_TRUE(sentinel.untouched());
    fs::remove_all(dir);
}

TEST(Files, ReadingFailsOnFoldersAndReadErrors) {
    const fs::path dir = testkit::makeTempDir("pellamoor-files");
    testkit::writeText(dir / "text.txt", "wait 1\n");
    testkit::writeText(dir / "empty.txt", "");
    struct Case {
        std::string path;
        bool ok;
        std::string content;
        std::errc error;
    } cases[] = {
        {(dir / "text.txt").string(), true, "wait 1\n", std::errc()},
        {(dir / "empty.txt").string(), true, "", std::errc()},
        {dir.string(), false, "", std::errc::is_a_directory},
        {(dir / "absent").string(), false, "", std::errc::no_such_file_or_directory},
        // Opens fine; reading its first page fails (nothing is mapped at address 0).
        {"/proc/self/mem", false, "", std::errc::io_error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The preset text tells the outcomes apart: a failed read leaves it alone, while reading
        // the empty file must clear it.
        std::string out = "untouched";
        std::error_code error;
        EXPECT_EQ(FileUtils().readFile(c.path, out, error), c.ok);
        EXPECT_EQ(out, c.ok ? c.content : "untouched");
        // Success must leave the error clear; failure must match the portable condition for its
        // cause.
        EXPECT_TRUE(c.ok ? !error : error == c.error) << error.message();
    }
    fs::remove_all(dir);
}

TEST(Files, TheDefaultWritableFolderFollowsTheXdgRules) {
    struct Case {
        // Null stands for a variable that is not set, "" for one set to nothing. Neither is
        // usable, and nor is a relative path.
        const char *xdg, *home;
        std::string account, working, expected;
        // True once neither XDG_DATA_HOME nor HOME could be used. An absolute XDG_DATA_HOME is
        // enough by itself, so the second row has no HOME and still expects false.
        bool fallback;
    } cases[] = {
        {"/x/data", "/home/me", "/acct", "/cwd", "/x/data/pellamoor/", false},
        {"/x/data/", nullptr, "/acct", "/cwd", "/x/data/pellamoor/", false},
        {"relative/data", "/home/me", "/acct", "/cwd", "/home/me/.local/share/pellamoor/", false},
        {"", "/home/me/", "/acct", "/cwd", "/home/me/.local/share/pellamoor/", false},
        {nullptr, "/home/me", "/acct", "/cwd", "/home/me/.local/share/pellamoor/", false},
        // No usable HOME: the account's home, else the working folder.
        {nullptr, nullptr, "/acct", "/cwd", "/acct/.local/share/pellamoor/", true},
        {"rel", "also-rel", "/acct", "/cwd", "/acct/.local/share/pellamoor/", true},
        {nullptr, "", "", "/cwd", "/cwd/pellamoor-data/", true},
        {nullptr, nullptr, "not-absolute", "/cwd/", "/cwd/pellamoor-data/", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        // Starts as the opposite of the expected value, so a function that never sets it fails in
        // every row.
        bool fallback = !c.fallback;
        EXPECT_EQ(engine::defaultWritableFolder("pellamoor", c.xdg, c.home, c.account, c.working,
                                                fallback),
                  c.expected);
        EXPECT_EQ(fallback, c.fallback);
    }
}
