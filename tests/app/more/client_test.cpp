// The product-list client against a product service on 127.0.0.1: the list request, the icon
// download chain, the reuse folder, failures and the network check.
#include <filesystem>

#include "app/more/MoreKit.h"
#include "engine/host/Host.h"
#include "engine/net/Md5.h"
#include "engine/store/KeyValueStore.h"

using morekit::deliverNext;
using morekit::settle;
using testkit::HttpReply;
using testkit::reply;

namespace fs = std::filesystem;

namespace {

class MoreClientTest : public morekit::MoreTest {
protected:
    // Icon addresses on the service: "/1.png", "/2.png", ... each answering with its own body.
    std::vector<std::string> icons(int n) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i) {
            std::string path = "/" + std::to_string(i) + ".png";
            service.setIcon(path, reply(200, "picture " + path));
            out.push_back(service.url(path));
        }
        return out;
    }
    static std::string nameOf(const std::string& address) {
        return engine::md5Hex(address) + ".png";
    }
    static std::string cached(const std::string& name) {
        std::string bytes;
        engine::files().readFile(BRHttpClient::getIconPath(name), bytes);
        return bytes;
    }
    std::string storedList() {
        return engine::store().getString(BRHttpClient::kCacheKey, "<unset>");
    }
    std::string reuseDir() { return d.writableDir() + BRHttpClient::kReuseFolder + "/"; }
};

}  // namespace

TEST_F(MoreClientTest, AProductListDownloadsItsIconsOneAfterAnother) {
    auto addresses = icons(3);
    service.setList(addresses);
    BRHttpClient::requestServerData();
    EXPECT_EQ(BRHttpClient::state, BRHttpClient::STATE_REQUESTING);
    EXPECT_TRUE(fs::is_directory(BRHttpClient::cachePath()));

    // After each delivery: names listed, addresses queued, transfers pending.
    struct Step {
        size_t icons, queued;
    };
    std::vector<Step> steps;
    while (deliverNext(d)) {
        EXPECT_LE(d.rt().http().pending(), 1u);  // never two downloads at once
        steps.push_back({BRHttpClient::table_icon.size(), BRHttpClient::table_more.size()});
        if (!BRHttpClient::table_icon.empty()) {  // listed only once its file is saved
            EXPECT_EQ(cached(BRHttpClient::table_icon.back()).substr(0, 7), "picture");
        }
    }
    ASSERT_EQ(steps.size(), 4u);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].icons, i);
        EXPECT_EQ(steps[i].queued, 3 - i);
    }
    EXPECT_EQ(service.log(), (std::vector<std::string>{"POST /goods/goodsinfo?", "GET /1.png",
                                                       "GET /2.png", "GET /3.png"}));
    EXPECT_EQ(service.server().requests().front().body, "platform=2");
    std::vector<std::string> names = {nameOf(addresses[0]), nameOf(addresses[1]),
                                      nameOf(addresses[2])};
    EXPECT_EQ(BRHttpClient::table_icon, names);
    EXPECT_EQ(cached(names[1]), "picture /2.png");
    EXPECT_EQ(storedList(), names[0] + "#" + names[1] + "#" + names[2]);
    EXPECT_EQ(BRHttpClient::state, BRHttpClient::STATE_RECEIVED);
    EXPECT_EQ(d.consoleCount("code:200"), 1u);
    // Flushed: a fresh store over the same file reads it back.
    EXPECT_EQ(engine::KeyValueStore(engine::store().filePath()).getString(BRHttpClient::kCacheKey),
              storedList());
}

TEST_F(MoreClientTest, AnEmptyListStoresAnEmptyTextAndEndsReceived) {
    service.setList(std::vector<std::string>{});
    BRHttpClient::requestServerData();
    settle(d);
    EXPECT_EQ(BRHttpClient::state, BRHttpClient::STATE_RECEIVED);
    EXPECT_TRUE(BRHttpClient::table_icon.empty());
    EXPECT_TRUE(BRHttpClient::table_more.empty());
    EXPECT_EQ(storedList(), "");
    EXPECT_EQ(service.log().size(), 1u);
}

TEST_F(MoreClientTest, TheSameAddressTwiceIsDownloadedAndListedTwice) {
    auto one = icons(1);
    service.setList({one[0], one[0]});
    BRHttpClient::requestServerData();
    settle(d);
    EXPECT_EQ(service.log(),
              (std::vector<std::string>{"POST /goods/goodsinfo?", "GET /1.png", "GET /1.png"}));
    EXPECT_EQ(BRHttpClient::table_icon, (std::vector<std::string>{nameOf(one[0]), nameOf(one[0])}));
    EXPECT_EQ(storedList(), nameOf(one[0]) + "#" + nameOf(one[0]));
}

TEST_F(MoreClientTest, AFailedDownloadStopsTheChainAndKeepsTheRest) {
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(testkit::LocalHttpServer::closedPort()) + "/3.png";
    struct Case {
        const char* what;
        bool unreachable;  // the third address cannot be reached at all
        HttpReply third;
        const char* line;
    };
    const Case cases[] = {
        {"status 404", false, reply(404, "gone"), "code 404"},
        {"status 500", false, reply(500, ""), "code 500"},
        {"unreachable", true, reply(200, ""), "request faile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BRHttpClient::reset();
        BRHttpClient::setServiceAddress(service.url());
        d.clearConsole();
        auto addresses = icons(5);
        if (c.unreachable)
            addresses[2] = closed;
        else
            service.setIcon("/3.png", c.third);
        service.setList(addresses);
        engine::store().setString(BRHttpClient::kCacheKey, "earlier");

        BRHttpClient::requestServerData();
        settle(d);
        EXPECT_EQ(BRHttpClient::state, BRHttpClient::STATE_FAILED);
        EXPECT_EQ(BRHttpClient::table_icon,
                  (std::vector<std::string>{nameOf(addresses[0]), nameOf(addresses[1])}));
        EXPECT_EQ(BRHttpClient::table_more,
                  (std::deque<std::string>{addresses[2], addresses[3], addresses[4]}));
        EXPECT_EQ(storedList(), "earlier");
        EXPECT_TRUE(d.consoleHas(c.line));
        EXPECT_EQ(d.consoleCount("request faile"), 1u);
    }
}

TEST_F(MoreClientTest, IconsInTheReuseFolderAreMovedNotDownloadedAndTheFolderGoes) {
    auto addresses = icons(3);
    service.setList(addresses);
    fs::create_directories(reuseDir() + "nested");
    const std::string kept = nameOf(addresses[1]);
    ASSERT_TRUE(engine::files().writeFileAtomically(reuseDir() + kept, "kept picture"));
    ASSERT_TRUE(engine::files().writeFileAtomically(reuseDir() + "stray.png", "other"));

    BRHttpClient::requestServerData();
    settle(d);
    EXPECT_EQ(service.log(),
              (std::vector<std::string>{"POST /goods/goodsinfo?", "GET /1.png", "GET /3.png"}));
    // The reused name is listed while the list is read, before any download.
    EXPECT_EQ(BRHttpClient::table_icon,
              (std::vector<std::string>{kept, nameOf(addresses[0]), nameOf(addresses[2])}));
    EXPECT_EQ(cached(kept), "kept picture");
    EXPECT_FALSE(fs::exists(reuseDir()));
    EXPECT_EQ(d.consoleCount("is Exist:" + kept), 1u);
}

TEST_F(MoreClientTest, ListRepliesThatFailOrAreNotAListChangeNothingElse) {
    struct Case {
        const char* what;
        HttpReply reply;
        int state;
        std::vector<std::string> lines;
    };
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
        EXPECT_EQ(BRHttpClient::state, c.state);
        EXPECT_TRUE(BRHttpClient::table_icon.empty());
        EXPECT_TRUE(BRHttpClient::table_more.empty());
        for (const auto& line : c.lines) EXPECT_EQ(d.consoleCount(line), 1u) << line;
    }
    // No service at all.
    BRHttpClient::setServiceAddress("http://127.0.0.1:" +
                                    std::to_string(testkit::LocalHttpServer::closedPort()));
    BRHttpClient::requestServerData();
    settle(d);
    EXPECT_EQ(BRHttpClient::state, BRHttpClient::STATE_FAILED);
}

TEST_F(MoreClientTest, IconAddressesOutsideHttpAreNeverFetchedNorSteerAPath) {
    service.setList({"file:///etc/hostname", "../../escape.png", "ftp://127.0.0.1/x.png"});
    BRHttpClient::requestServerData();
    settle(d);
    EXPECT_EQ(BRHttpClient::state, BRHttpClient::STATE_FAILED);
    EXPECT_TRUE(BRHttpClient::table_icon.empty());
    EXPECT_EQ(BRHttpClient::table_more.size(), 3u);
    EXPECT_TRUE(fs::is_empty(BRHttpClient::cachePath()));
    EXPECT_FALSE(fs::exists(d.writableDir() + "../escape.png"));
    // A name is the digest whatever the address holds.
    EXPECT_EQ(BRHttpClient::iconFileName("../../escape.png"), nameOf("../../escape.png"));
    EXPECT_EQ(nameOf("../../escape.png").size(), 36u);
}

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
        BRHttpClient::state = c.state;
        engine::http().setConnectivityOverride(c.online);
        BRHttpClient::requestServerData();
        EXPECT_EQ(d.rt().http().pending(), c.sends ? 1u : 0u);
        EXPECT_EQ(BRHttpClient::state, c.sends ? BRHttpClient::STATE_REQUESTING : c.state);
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
        EXPECT_EQ(BRHttpClient::getNetworkState(), std::optional<bool>(c.expected));
        if (c.android) {
            ASSERT_EQ(d.hostCalls().size(), 1u);
            EXPECT_EQ(d.hostCalls()[0].method, "isNetworkConnected");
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
    EXPECT_EQ(BRHttpClient::serviceAddress(), "http://shop.example:8080");
    BRHttpClient::reset();
    if (!std::getenv(BRHttpClient::kServiceVariable)) {
        EXPECT_EQ(BRHttpClient::serviceAddress(), BRHttpClient::kDefaultService);
    }
    EXPECT_EQ(BRHttpClient::cachePath(), d.writableDir() + "cache_iconImage/");
}

TEST(MoreClientNetwork, AHostWithoutAnAnswerIsNeitherOnlineNorOffline) {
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
    const auto& log = service.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "POST /goods/goodsinfo?"), 2);
    const size_t downloads = log.size() - 2;
    EXPECT_GE(downloads, 4u);
    EXPECT_TRUE(BRHttpClient::table_more.empty());
    EXPECT_EQ(BRHttpClient::table_icon.size(), downloads);
    const std::vector<std::string> names = {nameOf(addresses[0]), nameOf(addresses[1])};
    for (const auto& name : names)
        EXPECT_NE(std::find(BRHttpClient::table_icon.begin(), BRHttpClient::table_icon.end(), name),
                  BRHttpClient::table_icon.end());
    for (const auto& name : BRHttpClient::table_icon)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
    EXPECT_EQ(BRHttpClient::state, BRHttpClient::STATE_RECEIVED);
}
