// Nothing outside the writable folder is written or removed, whatever links it holds: links
// planted at every name the game writes or removes point into a sentinel folder, and the game
// paths that write and remove them run (the canvas's first visit and its photo, the more-apps
// client against a local product service).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/more/MoreKit.h"
#include "app/stickers/CanvasKit.h"
#include "engine/net/Md5.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

struct Planting {
    const char* what;
    bool foldersAreLinks;  // else the cache folders are real and the icons in them are links
};

// A small PNG of one colour as bytes: what the product service answers for an icon.
std::string iconBytes(unsigned rgba) {
    const std::string dir = testkit::makeTempDir("pellamoor-icon");
    std::string bytes;
    engine::FileUtils().readFile(testkit::writePng(dir + "icon.png", 8, 8, rgba), bytes);
    fs::remove_all(dir);
    return bytes;
}

}  // namespace

TEST(WritableFolder, LinksAtEveryNameTheGameWritesOrRemovesLeadNowhereOutside) {
    for (const Planting& setup :
         {Planting{"cache folders are links", true}, Planting{"icon files are links", false}}) {
        SCOPED_TRACE(setup.what);
        testkit::Sentinel sentinel;
        morekit::ProductService service;
        const std::string iconOne = iconBytes(0x3366ccffu);
        service.setIcon("/1.png", testkit::reply(200, iconOne));
        service.setIcon("/2.png", testkit::reply(200, iconBytes(0xcc6633ffu)));
        const std::vector<std::string> icons = {service.url("/1.png"), service.url("/2.png")};
        service.setList(icons);
        const std::string one = engine::md5Hex(icons[0]) + ".png";

        // The sentinel holds a store that asks for a first visit, and icon one under its name.
        testkit::writeText((sentinel.dir / "store.json").string(), R"({"firstTime": true})");
        testkit::writeText((sentinel.dir / "folder" / one).string(), "outside icon");
        sentinel.settle();

        const fs::path dir = testkit::makeTempDir("pellamoor-links");
        auto link = [&](const std::string& name, const fs::path& target) {
            fs::create_symlink(target, dir / name);
        };
        link("UserDefault.json", sentinel.dir / "store.json");
        link("UserDefault.json.tmp", sentinel.dir / "keep.txt");
        link("Pellamoor.png", sentinel.dir / "keep.txt");
        link("Pellamoor.png.tmp", sentinel.dir / "keep.txt");
        link("Pellamoor.png.pellamoor-999999999-aaaaaa.tmp", sentinel.dir / "keep.txt");
        if (setup.foldersAreLinks) {
            link("cache_iconImage", sentinel.dir / "folder");
            link("cache_iconImage2", sentinel.dir / "folder");
        } else {
            fs::create_directory(dir / "cache_iconImage");
            fs::create_directory(dir / "cache_iconImage2");
            link("cache_iconImage/" + one, sentinel.dir / "keep.txt");
            link("cache_iconImage/" + one + ".tmp", sentinel.dir / "keep.txt");
            link("cache_iconImage2/" + one, sentinel.dir / "folder" / one);
            link("cache_iconImage2/other.png", sentinel.dir / "folder");
        }

        {
            canvaskit::Canvas canvas(1, /*firstVisit=*/true, {.writableDir = dir.string()});
            testkit::GameDriver& d = canvas.d;
            EXPECT_FALSE(engine::store().getBool(canvaskit::Scene::kFirstTimeKey, true));
            d.tapNode(*canvas.button(/*camera=*/true));
            EXPECT_TRUE(d.consoleHas(">>>>>>>>>>>>>>>>>>>>>> fullpath: "));
            EXPECT_FALSE(d.consoleHas("cannot write"));

            BRHttpClient::setServiceAddress(service.url());
            engine::http().setConnectivityOverride(true);
            BRHttpClient::requestServerData();
            morekit::settle(d);
            if (setup.foldersAreLinks) {
                EXPECT_EQ(d.consoleCount("cache_iconImage is a link; not used"), 1u);
                EXPECT_EQ(d.consoleCount("cache_iconImage2 is a link; not used"), 1u);
                EXPECT_TRUE(BRHttpClient::table_icon().empty());
                EXPECT_FALSE(BRHttpClient::isFileExist(one).exists);
            } else {
                EXPECT_EQ(BRHttpClient::table_icon().size(), 2u);
                EXPECT_FALSE(d.consoleHas("is Exist:")) << "a linked icon is not taken over";
                std::string bytes;
                engine::files().readFile(BRHttpClient::getIconPath(one), bytes);
                EXPECT_EQ(bytes, iconOne);
                EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "cache_iconImage2")));
            }
            BRHttpClient::reset();
        }

        EXPECT_TRUE(sentinel.untouched());
        // The game's own files are real files now; the links in their place are gone.
        for (const char* name : {"UserDefault.json", "Pellamoor.png"})
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name))) << name;
        EXPECT_FALSE(
            fs::exists(fs::symlink_status(dir / "Pellamoor.png.pellamoor-999999999-aaaaaa.tmp")));
        fs::remove_all(dir);
    }
}
