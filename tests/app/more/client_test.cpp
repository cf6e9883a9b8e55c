// The product-list client against a product service on 127.0.0.1: the list request, the icon
// download chain, the reuse folder, failures and the network check.
#include <filesystem>

#include "app/more/MoreKit.h"
#include "engine/assets/FileUtils.h"
#include "engine/host/Host.h"
#include "engine/net/Md5.h"
#include "engine/store/KeyValueStore.h"

using morekit::deliverNext;
using morekit::settle;
using testkit::HttpReply;
using testkit::reply;

namespace fs = std::filesystem;

namespace {

// Builds on MoreTest, whose constructor resets the client, points it at the local service and
// reports the network up before each test body. Nothing arrives by itself: a reply counts only
// once deliverNext or settle runs a zero-length frame, so checks placed before those calls see the
// client with its request still out.
class MoreClientTest : public morekit::MoreTest {
protected:
    // Icon addresses on the service: "/1.png", "/2.png", ... each answering with its own
    // picture (i x 1 pixels).
    std::vector<std::string> icons(int n) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i) {
            std::string path = "/" + std::to_string(i) + ".png";
            // Each picture has its own width, so comparing bytes tells which icon ended up in
            // which file.
            service.setIcon(path, reply(200, picture(i)));
            out.push_back(service.url(path));
        }
        return out;
    }
    static std::string picture(int i) { return morekit::pngBytes(i, 1); }
    // Works the file name out independently of the client: the MD5 of the whole address, host and
    // port included, so the same path on another port gives another name.
    static std::string nameOf(const std::string& address) {
        return engine::md5Hex(address) + ".png";
    }
    static std::string cached(const std::string& name) {
        std::string bytes;
        engine::files().readFile(BRHttpClient::getIconPath(name), bytes);
        return bytes;
    }
    // The default "<unset>" separates a key that was never written from a list stored as an empty
    // text, which an empty product list produces.
    std::string storedList() {
        return engine::store().getString(BRHttpClient::kCacheKey, "<unset>");
    }
    // Ends in a slash because the tests append file names straight to it.
    std::string reuseDir() { return d.writableDir() + BRHttpClient::kReuseFolder + "/"; }
};

}  // namespace

// Follows a whole successful run: one list reply, then one download per address, each started only
// after the one before was delivered. The joined names reach the store when the queue is empty.
TEST_F(MoreClientTest, AProductListDownloadsItsIconsOneAfterAnother) {
    auto addresses = icons(3);
    service.setList(addresses);
    BRHttpClient::requestServerData();
    // Checked before any delivery: the state changes and the cache folder exists as soon as the
    // request is made, not when the reply comes.
    EXPECT_EQ(BRHttpClient::state(), BRHttpClient::STATE_REQUESTING);
    EXPECT_TRUE(fs::is_directory(BRHttpClient::cachePath()));

    // After each delivery: names listed, addresses queued, transfers pending.
    struct Step {
        size_t icons, queued;
    };
    std::vector<Step> steps;
    while (deliverNext(d)) {
        EXPECT_LE(d.rt().http().pending(), 1u);  // never two downloads at once
        steps.push_back({BRHttpClient::table_icon().size(), BRHttpClient::table_more().size()});
        if (!BRHttpClient::table_icon().empty()) {  // listed only once its file is saved
            // A PNG starts with the byte 0x89 followed by the letters PNG, hence three characters
            // from position 1.
            EXPECT_EQ(cached(BRHttpClient::table_icon().back()).substr(1, 3), "PNG");
        }
    }
    // One delivery for the list and three for the icons. Stopping here on any other count also
    // keeps 3 - i below from wrapping round, since both operands are unsigned and a fifth step
    // would compute 3 - 4.
    ASSERT_EQ(steps.size(), 4u);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].icons, i);
        // An address leaves the queue when its download is delivered, not when it starts. After
        // the list reply the first download is already out, yet all three are still queued: 0
        // listed and 3 queued, then 1 and 2, 2 and 1, 3 and 0.
        EXPECT_EQ(steps[i].queued, 3 - i);
    }
    EXPECT_EQ(service.log(), (std::vector<std::string>{"POST /goods/goodsinfo?", "GET /1.png",
                                                       "GET /2.png", "GET /3.png"}));
    EXPECT_EQ(service.server().requests().front().body, "platform=2");
    std::vector<std::string> names = {nameOf(addresses[0]), nameOf(addresses[1]),
                                      nameOf(addresses[2])};
    EXPECT_EQ(BRHttpClient::table_icon(), names);
    EXPECT_EQ(cached(names[1]), picture(2));
    EXPECT_EQ(storedList(), names[0] + "#" + names[1] + "#" + names[2]);
    EXPECT_EQ(BRHttpClient::state(), BRHttpClient::STATE_RECEIVED);
    // Only the list reply prints this line; the three icon replies also carry status 200 but add
    // none.
    EXPECT_EQ(d.consoleCount("code:200"), 1u);
    // Flushed: a fresh store over the same file reads it back.
    EXPECT_EQ(engine::KeyValueStore(engine::store().filePath(), engine::files())
                  .getString(BRHttpClient::kCacheKey),
              storedList());
}

TEST_F(MoreClientTest, AnEmptyListStoresAnEmptyTextAndEndsReceived) {
    // The type is spelled out because setList also takes an HttpReply, and bare braces could stand
    // for either.
    service.setList(std::vector<std::string>{});
    BRHttpClient::requestServerData();
    settle(d);
    EXPECT_EQ(BRHttpClient::state(), BRHttpClient::STATE_RECEIVED);
    EXPECT_TRUE(BRHttpClient::table_icon().empty());
    EXPECT_TRUE(BRHttpClient::table_more().empty());
    // With nothing to download, the list reply itself completes the run and writes the store; an
    // untouched key would read "<unset>".
    EXPECT_EQ(storedList(), "");
    EXPECT_EQ(service.log().size(), 1u);
}

// Duplicates are not merged. Both entries carry the same name, since the name depends on the
// address alone, and so share one cache file.
TEST_F(MoreClientTest, TheSameAddressTwiceIsDownloadedAndListedTwice) {
    auto one = icons(1);
    service.setList({one[0], one[0]});
    BRHttpClient::requestServerData();
    settle(d);
    EXPECT_EQ(service.log(),
              (std::vector<std::string>{"POST /goods/goodsinfo?", "GET /1.png", "GET /1.png"}));
    EXPECT_EQ(BRHttpClient::table_icon(),
              (std::vector<std::string>{nameOf(one[0]), nameOf(one[0])}));
    EXPECT_EQ(storedList(), nameOf(one[0]) + "#" + nameOf(one[0]));
}

// Whatever goes wrong with the third of five icons, the outcome is the same: the first two stay
// listed, the failed address stays at the head of the queue with the two behind it, and the stored
// list is not rewritten.
TEST_F(MoreClientTest, AFailedDownloadStopsTheChainAndKeepsTheRest) {
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(testkit::LocalHttpServer::closedPort()) + "/3.png";
    // One case sends only the first 20 bytes: 8 of signature, 8 of chunk length and type and 4 of
    // width, so the height is missing.
    const std::string png = picture(3);
    struct Case {
        const char* what;
        bool unreachable;  // the third address cannot be reached at all
        HttpReply third;
        const char* line;
        std::string reason;  // the start of the line after "request faile"
    };
    // A bad HTTP status prints its own "code N" line besides "request faile". The other cases have
    // no such line, so they name "request faile" itself. The 1025x1 picture is one pixel over the
    // limit in one direction only.
    const Case cases[] = {
        {"status 404", false, reply(404, "gone"), "code 404", "reason: HTTP status 404"},
        {"status 500", false, reply(500, ""), "code 500", "reason: HTTP status 500"},
        {"unreachable", true, reply(200, ""), "request faile", "reason: Failed to connect"},
        // A body that is not a PNG of at most 1024 x 1024 is a failed download too.
        {"HTML", false, reply(200, "<html>Not here</html>"), "request faile",
         "reason: icon not kept: not a PNG picture"},
        {"SVG", false, reply(200, "<svg xmlns='http://www.w3.org/2000/svg'/>"), "request faile",
         "reason: icon not kept: not a PNG picture"},
        {"JPEG", false, reply(200, std::string("\xFF\xD8\xFF\xE0", 4) + "rest"), "request faile",
         "reason: icon not kept: a JPEG"},
        {"cut header", false, reply(200, png.substr(0, 20)), "request faile",
         "reason: icon not kept: a PNG without a size"},
        {"too wide", false, reply(200, testkit::pngClaiming(1025, 1)), "request faile",
         "reason: icon not kept: a PNG of 1025x1, larger than 1024x1024"},
        {"huge", false, reply(200, testkit::pngClaiming(12000, 12000)), "request faile",
         "reason: icon not kept: a PNG of 12000x12000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, and the client's lists and state outlive a run, so each
        // case starts from a reset. The address is set after it because reset also drops the
        // service address.
        BRHttpClient::reset();
        BRHttpClient::setServiceAddress(service.url());
        d.clearConsole();
        // Registers all five good pictures again, which undoes the bad third reply of the case
        // before; the replacement for this case must therefore come after it.
        auto addresses = icons(5);
        if (c.unreachable)
            addresses[2] = closed;
        else
            service.setIcon("/3.png", c.third);
        service.setList(addresses);
        // A marker value: finding it unchanged afterwards shows that a broken chain never writes
        // the store, not even the two names it did list.
        engine::store().setString(BRHttpClient::kCacheKey, "earlier");
        // The cases use the same cache folder, so a leftover file is removed first; otherwise the
        // check that no file was kept could concern an earlier case.
        engine::files().removeFile(BRHttpClient::getIconPath(nameOf(addresses[2])));

        BRHttpClient::requestServerData();
        settle(d);
        EXPECT_EQ(BRHttpClient::state(), BRHttpClient::STATE_FAILED);
        EXPECT_EQ(BRHttpClient::table_icon(),
                  (std::vector<std::string>{nameOf(addresses[0]), nameOf(addresses[1])}));
        EXPECT_EQ(BRHttpClient::table_more(),
                  (std::deque<std::string>{addresses[2], addresses[3], addresses[4]}));
        EXPECT_FALSE(fs::exists(BRHttpClient::getIconPath(nameOf(addresses[2]))));
        EXPECT_EQ(storedList(), "earlier");
        EXPECT_TRUE(d.consoleHas(c.line));
        EXPECT_EQ(d.consoleCount("request faile"), 1u);
        // The game's line as it always was, and what went wrong on its own line after it.
        const auto& lines = d.console();
        // Both the line and its successor must exist before failed[1] is read, so these two checks
        // stop the test instead of merely recording a failure.
        const auto failed = std::find(lines.begin(), lines.end(), "request faile");
        ASSERT_NE(failed, lines.end());
        ASSERT_NE(failed + 1, lines.end());
        // rfind with position 0 matches only at the start of the line, so a reason may be given in
        // part, as with the 12000x12000 picture.
        EXPECT_EQ(failed[1].rfind(c.reason, 0), 0u) << failed[1];
    }
}

TEST_F(MoreClientTest, AListReplyGivesAtMost64Products) {
    std::vector<std::string> addresses;
    for (int i = 0; i < 70; ++i) addresses.push_back(service.url("/" + std::to_string(i) + ".png"));
    service.setList(addresses);
    BRHttpClient::requestServerData();
    // A single delivery is enough, and the paths have no pictures behind them, so the chain is not
    // run on. The address being downloaded still counts in the queue, which is why its size equals
    // the full limit.
    ASSERT_TRUE(morekit::deliverNext(d));  // the list; the first download is then out
    EXPECT_EQ(BRHttpClient::table_more().size(), BRHttpClient::kMaxProducts);
    // Addresses 0 to 63 are taken and 64 to 69 dropped, so the cut is made at the end of the list.
    EXPECT_EQ(BRHttpClient::table_more().back(), addresses[63]);
    EXPECT_EQ(d.consoleCount("the product list names 70 products; the first 64 are taken"), 1u);
}

TEST_F(MoreClientTest, TheIconCacheStaysWithin32MiBDroppingTheOldestFirst) {
    // Sparse files: the sizes count, the disk holds almost nothing.
    auto sized = [](const std::string& path, uintmax_t mib) {
        testkit::writeText(path, "");
        // Shifting by 20 turns MiB into bytes: 12 becomes 12582912.
        fs::resize_file(path, mib << 20);
    };
    engine::files().createDirectory(BRHttpClient::cachePath());
    const std::string listed[] = {nameOf("listed 1"), nameOf("listed 2"), nameOf("listed 3")};
    const std::string stale = nameOf("from an earlier run");
    for (const auto& name : listed) sized(BRHttpClient::getIconPath(name), 12);
    // Written after the listed files, yet it is the first to go: being unlisted counts for more
    // than the age of the file.
    sized(BRHttpClient::getIconPath(stale), 1);
    // Larger than the cap on its own, so counting it would force every icon out.
    sized(BRHttpClient::cachePath() + "notes.txt", 40);  // not an icon: neither counted nor removed
    ProductListsSeed::icons({listed[0], listed[1], listed[2]});
    // Positions count from 1, so 3 means listed[2]. When listed[0] is dropped from the front, the
    // position has to move down to 2 to keep pointing at the same icon.
    ProductListsSeed::currentImage(3);  // listed[2] shows next

    auto one = icons(1);
    service.setList(one);
    BRHttpClient::requestServerData();
    settle(d);
    // 37 MiB and the new icon: the file no name lists goes first, then the oldest listed name,
    // which brings the total within the cap.
    EXPECT_EQ(BRHttpClient::table_icon(),
              (std::vector<std::string>{listed[1], listed[2], nameOf(one[0])}));
    EXPECT_FALSE(fs::exists(BRHttpClient::getIconPath(stale)));
    EXPECT_FALSE(fs::exists(BRHttpClient::getIconPath(listed[0])));
    EXPECT_TRUE(fs::exists(BRHttpClient::getIconPath(listed[1])));
    EXPECT_TRUE(fs::exists(BRHttpClient::cachePath() + "notes.txt"));
    EXPECT_EQ(BRHttpClient::currentImage(), 2) << "still the same icon next";
    EXPECT_EQ(storedList(), listed[1] + "#" + listed[2] + "#" + nameOf(one[0]));
    EXPECT_EQ(d.consoleCount("icon cache over 32 MiB: removed 2 oldest icons"), 1u);
}

TEST_F(MoreClientTest, IconsInTheReuseFolderAreMovedNotDownloadedAndTheFolderGoes) {
    auto addresses = icons(3);
    service.setList(addresses);
    // Creates the reuse folder and a folder inside it, so its disappearance below shows that the
    // whole tree is removed, along with a file no address asks for.
    fs::create_directories(reuseDir() + "nested");
    const std::string kept = nameOf(addresses[1]);
    // The text is not a picture the service could have sent, so finding it in the cache proves the
    // file came from the reuse folder.
    ASSERT_TRUE(engine::files().writeFileAtomically(reuseDir() + kept, "kept picture"));
    ASSERT_TRUE(engine::files().writeFileAtomically(reuseDir() + "stray.png", "other"));

    BRHttpClient::requestServerData();
    settle(d);
    EXPECT_EQ(service.log(),
              (std::vector<std::string>{"POST /goods/goodsinfo?", "GET /1.png", "GET /3.png"}));
    // The reused name is listed while the list is read, before any download.
    EXPECT_EQ(BRHttpClient::table_icon(),
              (std::vector<std::string>{kept, nameOf(addresses[0]), nameOf(addresses[2])}));
    EXPECT_EQ(cached(kept), "kept picture");
    EXPECT_FALSE(fs::exists(reuseDir()));
    EXPECT_EQ(d.consoleCount("is Exist:" + kept), 1u);
}

// Three outcomes: a bad status ends in STATE_FAILED, a 200 reply without a usable list leaves
// STATE_REQUESTING in place, and a usable list ends in STATE_RECEIVED even with white space around
// it.
TEST_F(MoreClientTest, ListRepliesThatFailOrAreNotAListChangeNothingElse) {
    struct Case {
        const char* what;
        HttpReply reply;
        int state;
        std::vector<std::string> lines;
    };
    // Also sent with status 500, to show that the status decides and a good body is then not read
    // as a list.
    const std::string valid = morekit::listReply({});
    const Case cases[] = {
        {"status 500",
         reply(500, valid),
         BRHttpClient::STATE_FAILED,
         {"code:500", "code 500", "request faile"}},
        {"not JSON", reply(200, "<html>busy</html>"), BRHttpClient::STATE_REQUESTING, {"code:200"}},
        {"no obj", reply(200, R"({"code":0})"), BRHttpClient::STATE_REQUESTING, {}},
        {"obj without the list",
         reply(200, R"({"obj":{"1:hot":[]}})"),
         BRHttpClient::STATE_REQUESTING,
         {}},
        {"list not an array",
         reply(200, R"({"obj":{"7:新品上线":"none"}})"),
         BRHttpClient::STATE_REQUESTING,
         {}},
        {"padded with white space",
         reply(200, " \r\n\t" + valid + "\n\n"),
         BRHttpClient::STATE_RECEIVED,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BRHttpClient::reset();
        BRHttpClient::setServiceAddress(service.url());
        d.clearConsole();
        service.setList(c.reply);
        BRHttpClient::requestServerData();
        settle(d);
        EXPECT_EQ(BRHttpClient::state(), c.state);
        EXPECT_TRUE(BRHttpClient::table_icon().empty());
        EXPECT_TRUE(BRHttpClient::table_more().empty());
        for (const auto& line : c.lines) EXPECT_EQ(d.consoleCount(line), 1u) << line;
    }
    // No service at all.
    BRHttpClient::setServiceAddress("http://127.0.0.1:" +
                                    std::to_string(testkit::LocalHttpServer::closedPort()));
    BRHttpClient::requestServerData();
    settle(d);
    EXPECT_EQ(BRHttpClient::state(), BRHttpClient::STATE_FAILED);
}

// The first address already fails and stops the chain, so all three remain queued and nothing is
// written to the cache folder.
TEST_F(MoreClientTest, IconAddressesOutsideHttpAreNeverFetchedNorSteerAPath) {
    service.setList({"file:///etc/hostname", "../../escape.png", "ftp://127.0.0.1/x.png"});
    BRHttpClient::requestServerData();
    settle(d);
    EXPECT_EQ(BRHttpClient::state(), BRHttpClient::STATE_FAILED);
    EXPECT_TRUE(BRHttpClient::table_icon().empty());
    EXPECT_EQ(BRHttpClient::table_more().size(), 3u);
    EXPECT_TRUE(fs::is_empty(BRHttpClient::cachePath()));
    EXPECT_FALSE(fs::exists(d.writableDir() + "../escape.png"));
    // A name is the digest whatever the address holds.
    EXPECT_EQ(BRHttpClient::iconFileName("../../escape.png"), nameOf("../../escape.png"));
    // 32 hexadecimal digits of MD5 and 4 characters of ".png"; no slash or dot from the address
    // can get into the name.
    EXPECT_EQ(nameOf("../../escape.png").size(), 36u);
}

// A request is held back only when both conditions meet: offline and STATE_REQUESTING. Either one
// alone still sends, and a request held back leaves the state as it was.
TEST_F(MoreClientTest, NetworkDownHoldsBackOnlyWhileARequestIsInFlight) {
    struct Case {
        int state;
        bool online;
        bool sends;
    };
    const Case cases[] = {
        {BRHttpClient::STATE_REQUESTING, false, false}, {BRHttpClient::STATE_IDLE, false, true},
        {BRHttpClient::STATE_RECEIVED, false, true},    {BRHttpClient::STATE_FAILED, false, true},
        {BRHttpClient::STATE_REQUESTING, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + (c.online ? " online" : " offline"));
        ProductListsSeed::state(c.state);
        engine::http().setConnectivityOverride(c.online);
        BRHttpClient::requestServerData();
        EXPECT_EQ(d.rt().http().pending(), c.sends ? 1u : 0u);
        EXPECT_EQ(BRHttpClient::state(), c.sends ? BRHttpClient::STATE_REQUESTING : c.state);
        // Finishes the request just sent, so the pending count of the next case starts from zero.
        settle(d);
    }
}

TEST(MoreClientNetwork, AndroidAsksTheHostElsewhereTheEngineAnswers) {
    struct Case {
        bool android, offline;
        bool expected;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, true, false}};
    for (const auto& c : cases) {
        testkit::DriverOptions o;
        o.android = c.android;
        o.offline = c.offline;
        testkit::GameDriver d(o);
        // Compared as a filled optional, so an unknown state does not pass for offline.
        EXPECT_EQ(BRHttpClient::getNetworkState(), std::optional<bool>(c.expected));
        if (c.android) {
            ASSERT_EQ(d.hostCalls().size(), 1u);
            EXPECT_EQ(d.hostCalls()[0].method, "isNetworkConnected");
            // The JNI signature of a method that takes nothing and returns a boolean.
            EXPECT_EQ(d.hostCalls()[0].signature, "()Z");
            EXPECT_TRUE(d.hostCalls()[0].args.empty());
        } else {
            EXPECT_TRUE(d.hostCalls().empty());
        }
    }
}

TEST(MoreClientSetup, LoadPrintsOnceAndTheAddressIsASetting) {
    testkit::GameDriver d;
    BRHttpClient::reset();
    BRHttpClient::load();
    BRHttpClient::load();
    EXPECT_EQ(d.consoleCount("require HTTP"), 1u);
    BRHttpClient::setServiceAddress("http://shop.example:8080/");
    // The trailing slash is cut because the request paths begin with one.
    EXPECT_EQ(BRHttpClient::serviceAddress(), "http://shop.example:8080");
    BRHttpClient::reset();
    // The environment variable can supply the address too, so the built-in default is expected
    // only while it is unset.
    if (!std::getenv(BRHttpClient::kServiceVariable)) {
        EXPECT_EQ(BRHttpClient::serviceAddress(), BRHttpClient::kDefaultService);
    }
    EXPECT_EQ(BRHttpClient::cachePath(), d.writableDir() + "cache_iconImage/");
}

TEST(MoreClientNetwork, AHostWithoutAnAnswerIsNeitherOnlineNorOffline) {
    // Answers each call with an empty result, which must come out as no value rather than as
    // false.
    struct SilentHost : engine::HostBackend {
        engine::HostResult call(const engine::HostCallRecord&) override { return {}; }
    };
    testkit::GameDriver d({.android = true});
    d.rt().host().setBackend(std::make_unique<SilentHost>());
    // The sign asks again later; the request guard does not hold a request back.
    EXPECT_EQ(BRHttpClient::getNetworkState(), std::nullopt);
}

TEST_F(MoreClientTest, TwoRequestsInFlightShareTheListsAndTheQueue) {
    // Nothing holds back a second request while one is in flight: both replies are read into
    // the same lists and two chains take turns on the one queue, until it is empty. How the two
    // chains interleave depends on when each answer comes; every finished download lists its
    // icon once.
    auto addresses = icons(2);
    service.setList(addresses);
    BRHttpClient::requestServerData();
    BRHttpClient::requestServerData();
    settle(d);
    // log() returns a copy, which this reference keeps alive, so the counts below all describe the
    // same snapshot.
    const auto& log = service.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "POST /goods/goodsinfo?"), 2);
    const size_t downloads = log.size() - 2;
    // Two replies of two addresses queue four entries. Since an address stays queued while it
    // downloads, both chains can fetch the same one, so the number may exceed four.
    EXPECT_GE(downloads, 4u);
    EXPECT_TRUE(BRHttpClient::table_more().empty());
    EXPECT_EQ(BRHttpClient::table_icon().size(), downloads);
    const std::vector<std::string> names = {nameOf(addresses[0]), nameOf(addresses[1])};
    for (const auto& name : names)
        EXPECT_NE(
            std::find(BRHttpClient::table_icon().begin(), BRHttpClient::table_icon().end(), name),
            BRHttpClient::table_icon().end());
    for (const auto& name : BRHttpClient::table_icon())
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
    EXPECT_EQ(BRHttpClient::state(), BRHttpClient::STATE_RECEIVED);
}
