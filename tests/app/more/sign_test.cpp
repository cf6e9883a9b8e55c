// The more-apps sign: its nodes, the drop and swing, the lift-and-change cycle over the cached
// icons, the fetch trigger and the tap action.
#include <cmath>

#include "app/more/BRMoreLayer.h"
#include "app/more/MoreKit.h"
#include "engine/actions/Ease.h"
#include "engine/assets/Texture.h"
#include "engine/host/Host.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

using morekit::putIcon;
using morekit::resBytes;
using morekit::settle;

namespace {

// Common fixture for the sign tests. Its constructor forces connectivity off, so the icons in most
// tests are the ones they put in the cache themselves. A test that wants the online path sets the
// override to true before it builds the sign.
class MoreSignTest : public morekit::MoreTest {
protected:
    explicit MoreSignTest(testkit::DriverOptions o = {}) : MoreTest(o) {
        engine::http().setConnectivityOverride(false);
    }

    // Builds a sign on a fresh scene and makes that scene the running one.
    BRMoreLayer& buildSign() {
        // The local shared pointers end with this function, so the returned reference relies on
        // the scene that the driver keeps running. Calling buildSign again replaces that scene,
        // and a reference from the earlier call must not be used afterwards.
        auto scene = engine::Scene::create();
        // Each sign built in a test raises the same counter, so taps adds up across signs instead
        // of starting again at zero.
        auto sign = std::make_shared<BRMoreLayer>([this] { ++taps; });
        scene->addChild(sign, 3000, 18);
        d.enter(scene);
        return *sign;
    }
    // The picture on the icon item: a cached file name, "default", or "?".
    static std::string shown(const BRMoreLayer& sign) {
        auto* normal = sign.iconItem()->getNormalSprite();
        auto* pressed = sign.iconItem()->getPressedSprite();
        // Both looks of the item have to share one texture object. An icon change that reached
        // only the normal look would give "?" and fail the comparison in the test.
        if (!normal->getTexture() || normal->getTexture() != pressed->getTexture()) return "?";
        const std::string& path = normal->getTexture()->path();
        if (path.find(BRMoreLayer::kDefaultIcon) != std::string::npos) return "default";
        // With no slash in the path, rfind returns npos, and adding 1 wraps it to 0, so the whole
        // path comes back.
        return path.substr(path.rfind('/') + 1);
    }
    // Three cached icons with different pictures.
    void cacheThree(const std::vector<bool>& present = {true, true, true}) {
        const char* pictures[] = {"public/image/p_home.png", "public/image/p_back.png",
                                  "HouseScene/image/button.png"};
        for (int i = 0; i < 3; ++i) {
            std::string name = std::string(1, char('a' + i)) + ".png";
            // The name is listed even when its file is not written. That is how a test gets an
            // entry that the client knows of but that has no picture on disk.
            ProductListsSeed::addIcon(name);
            if (present[i]) putIcon(name, resBytes(pictures[i]));
        }
    }

    int taps = 0;
    // Height the board positions are measured from: it waits out of sight at top + 400 and hangs
    // at top + 60, a travel of 340.
    const double top = 1280;
};

class MoreSignAndroidTest : public MoreSignTest {
protected:
    // Static because its result is an argument to the base constructor, which runs before this
    // object's own members exist.
    static testkit::DriverOptions options() {
        testkit::DriverOptions o;
        o.android = true;
        o.offline = true;
        return o;
    }
    MoreSignAndroidTest() : MoreSignTest(options()) {}
    void setHostOnline(bool online) {
        // The cast is to a reference, so a backend of another type throws std::bad_cast here
        // instead of silently leaving the host offline.
        dynamic_cast<engine::SimulatedHostBackend&>(d.rt().host().backend()).setOnline(online);
    }
};

}  // namespace

TEST_F(MoreSignTest, BuildsItsNodesAboveTheTopEdge) {
    BRMoreLayer& sign = buildSign();
    auto* board = sign.board();
    ASSERT_EQ(sign.getChildByTag(BRMoreLayer::TAG_BOARD), board);
    EXPECT_EQ(board->getLocalZOrder(), 1);
    EXPECT_EQ(board->getAnchorPoint(), engine::Vec2(0.52, 0.67));
    EXPECT_EQ(board->getPosition(), engine::Vec2(170, top + 400));
    EXPECT_EQ(sign.menu()->getParent(), board);
    EXPECT_EQ(sign.menu()->getPosition(), engine::Vec2(0, 0));
    auto* icon = sign.iconItem();
    EXPECT_EQ(sign.menu()->getChildByTag(BRMoreLayer::TAG_ICON), icon);
    EXPECT_EQ(icon->getLocalZOrder(), 1);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(122, 130));
    EXPECT_EQ(icon->getPressedSprite()->getColor(), (engine::Color3B{166, 166, 166}));
    EXPECT_EQ(shown(sign), "default");
    EXPECT_EQ(d.consoleCount("require HTTP"), 1u);
}

TEST_F(MoreSignTest, DropsTiltsAndSwingsAndWithoutIconsNeverLifts) {
    BRMoreLayer& sign = buildSign();
    struct Sample {
        double t, y, rotation;
    };
    // Drop from 0.3 s to 0.9 s (back-out), tilt to +6 by 2.2 s (sine-out), then swing to -6
    // at 4.2 s and +6 at 6.2 s (sine in-out), and so on.
    using engine::easing::backOut, engine::easing::sineOut, engine::easing::sineInOut;
    // The drop lasts 0.6 s, so 0.6 is its midpoint and the eased part of the 340 travel is taken
    // off. At 2.7 a quarter of the 2 s swing is done: 6 - 12 * 0.146 is about 4.24 degrees. The
    // last two samples lie past 15 s, where a sign with icons would have lifted.
    const Sample samples[] = {{0.3, top + 400, 0},
                              {0.6, top + 400 - 340 * backOut(0.5), 0},
                              {0.9, top + 60, 0},
                              {1.2, top + 60, 0},
                              {1.7, top + 60, 6 * sineOut(0.5)},
                              {2.2, top + 60, 6},
                              {2.7, top + 60, 6 - 12 * sineInOut(0.25)},
                              {3.2, top + 60, 0},
                              {4.2, top + 60, -6},
                              {6.2, top + 60, 6},
                              {16.2, top + 60, -6},
                              {30.2, top + 60, 6}};
    double now = 0;
    for (const auto& s : samples) {
        // The sample times count from the build while advance takes a step, so the samples must
        // stay in rising order.
        d.advance(s.t - now);
        now = s.t;
        EXPECT_NEAR(sign.board()->getPositionY(), s.y, 0.01) << s.t;
        EXPECT_NEAR(sign.board()->getPositionX(), 170, 1e-9) << s.t;
        EXPECT_NEAR(sign.board()->getRotation(), s.rotation, 0.01) << s.t;
    }
    EXPECT_EQ(shown(sign), "default");
}

TEST_F(MoreSignTest, ShowsTheCachedIconsInTurnSkippingMissingFiles) {
    struct Case {
        std::vector<bool> present;
        std::vector<std::string> shown;  // at build, then after each lift
        std::vector<int> current;        // `currentImage` after each of them
    };
    // currentImage is the 1-based entry to try next. The rows fit a search that goes forward past
    // missing files and, at the end of the list, wraps to the first entry and takes it even if its
    // file is missing. With only b present, entry 3 is missing, the wrap lands on a, the default
    // shows and the position becomes 2.
    const Case cases[] = {
        {{true, true, true}, {"a.png", "b.png", "c.png", "a.png", "b.png"}, {2, 3, 1, 2, 3}},
        {{true, false, true}, {"a.png", "c.png", "a.png", "c.png", "a.png"}, {2, 1, 2, 1, 2}},
        {{false, true, false}, {"b.png", "default", "b.png", "default", "b.png"}, {3, 2, 3, 2, 3}},
        {{true, false, false}, {"a.png", "a.png", "a.png", "a.png", "a.png"}, {2, 2, 2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown[0] + " " + c.shown[1]);
        BRHttpClient::reset();
        // Icon files written for one case would otherwise still be there for the next, and an icon
        // meant to be missing would be found.
        std::filesystem::remove_all(BRHttpClient::cachePath());
        cacheThree(c.present);
        BRMoreLayer& sign = buildSign();
        EXPECT_EQ(shown(sign), c.shown[0]);  // at once, before it drops in
        EXPECT_EQ(BRHttpClient::currentImage(), c.current[0]);
        for (size_t i = 1; i < c.shown.size(); ++i) {
            // One cycle takes 15.9 s: 15 s of hanging, 0.3 s to turn upright and 0.6 s to lift.
            // The picture changes at the end of the lift, so 0.05 s earlier the old one must still
            // show.
            d.advance(15.85);
            EXPECT_EQ(shown(sign), c.shown[i - 1]) << i;  // still lifting
            d.advance(0.05);
            EXPECT_EQ(shown(sign), c.shown[i]) << i;
            EXPECT_EQ(BRHttpClient::currentImage(), c.current[i]) << i;
        }
    }
}

TEST_F(MoreSignTest, ANewSignGoesOnFromTheSharedPosition) {
    cacheThree();
    buildSign();
    d.advance(15.95);  // a, then b
    EXPECT_EQ(BRHttpClient::currentImage(), 3);
    // The position belongs to the client and not to the sign, so the new sign takes entry 3 at
    // once and the position wraps to 1.
    BRMoreLayer& next = buildSign();  // replaces the scene of the first
    EXPECT_EQ(shown(next), "c.png");
    EXPECT_EQ(BRHttpClient::currentImage(), 1);
}

TEST_F(MoreSignTest, AMissingOrUnreadableIconShowsTheDefaultAndTheSignKeepsLifting) {
    struct Case {
        const char* what;
        bool writeJunk;
    };
    // The missing case has to come first, while nothing has yet written only.png.
    for (const Case& c : {Case{"missing", false}, Case{"unreadable", true}}) {
        SCOPED_TRACE(c.what);
        BRHttpClient::reset();
        d.clearConsole();
        ProductListsSeed::icons({"only.png"});
        if (c.writeJunk) putIcon("only.png", "this is not a picture");
        BRMoreLayer& sign = buildSign();
        EXPECT_EQ(shown(sign), "default");
        EXPECT_EQ(BRHttpClient::currentImage(), 1);
        // Only the junk file may be reported; a file that is simply absent falls back to the
        // default without this message.
        EXPECT_EQ(d.consoleHas("not a readable picture"), c.writeJunk);
        for (int lift = 0; lift < 2; ++lift) {
            d.advance(15.9);
            EXPECT_NEAR(sign.board()->getPositionY(), top + 400, 0.05) << lift;  // lifted away
        }
        EXPECT_EQ(shown(sign), "default");
        EXPECT_EQ(BRHttpClient::currentImage(), 1);
    }
}

TEST_F(MoreSignTest, EachIconIsDecodedOnceAndAnUnreadableOneReportedOnce) {
    const std::string whole = resBytes("public/image/p_back.png");
    ProductListsSeed::icons({"a.png", "cut.png", "wide.png"});
    putIcon("a.png", resBytes("public/image/p_home.png"));
    // Half of a real PNG still starts like one, so this reaches the failure of a picture whose
    // data breaks off.
    putIcon("cut.png", whole.substr(0, whole.size() / 2));
    putIcon("wide.png", morekit::pngBytes(BRHttpClient::kMaxIconSide + 1, 2));  // over the cap
    BRMoreLayer& sign = buildSign();
    ASSERT_EQ(shown(sign), "a.png");
    // The address serves as the identity of the decoded picture. Comparing paths would not show
    // whether the file had been decoded a second time.
    const engine::Texture* first = sign.iconItem()->getNormalSprite()->getTexture().get();
    std::vector<std::string> seen;
    // Six lifts go round the three entries twice, so each bad icon comes up two times while its
    // message may appear just once.
    for (int lift = 0; lift < 6; ++lift) {
        d.advance(15.9);
        seen.push_back(shown(sign));
        if (seen.back() == "a.png") {  // the same decoded picture, not a new one
            EXPECT_EQ(sign.iconItem()->getNormalSprite()->getTexture().get(), first) << lift;
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"default", "default", "a.png", "default", "default",
                                              "a.png"}));
    for (const char* name : {"cut.png", "wide.png"}) {
        const std::string line = "icon is not a readable picture, showing the default: " +
                                 BRHttpClient::getIconPath(name);
        EXPECT_EQ(d.consoleCount(line), 1u) << name;
    }
}

TEST_F(MoreSignTest, AnIconTheClientNoLongerListsIsLetGo) {
    cacheThree();
    BRMoreLayer& sign = buildSign();
    ASSERT_EQ(shown(sign), "a.png");
    // A weak pointer does not keep the texture alive, so expired() tells whether the last owner
    // has dropped it.
    const std::weak_ptr<engine::Texture> a = sign.iconItem()->getNormalSprite()->getTexture();
    d.advance(15.9);
    ASSERT_EQ(shown(sign), "b.png");
    EXPECT_FALSE(a.expired()) << "kept while it is listed";
    // The client drops a from its list, as trimming its cache does; c shows next.
    ProductListsSeed::icons({"b.png", "c.png"});
    // The position pointed at entry 3 of the old list. In the shorter list c is entry 2, so the
    // position has to move with it.
    ProductListsSeed::currentImage(2);
    d.advance(15.9);
    ASSERT_EQ(shown(sign), "c.png");
    EXPECT_TRUE(a.expired()) << "no longer listed: let go";
}

TEST_F(MoreSignTest, EveryLiftTurnsUprightAndTheSwingStartsAgainFromZero) {
    cacheThree();
    BRMoreLayer& sign = buildSign();
    d.advance(15);  // 12.8 s into the swing, at about +1.85 degrees
    const double at = sign.board()->getRotation();
    // Makes sure the board is clearly tilted before the lift; otherwise the upright check at 15.3
    // s could pass without any turning.
    EXPECT_GT(std::abs(at), 0.5);
    struct Sample {
        double t, y, rotation;
    };
    const double lift = 15;
    // After the change at 15.9 s the sign waits 0.3 s, drops for 0.6 s, rests 0.3 s and tilts for
    // 1 s, which gives 18.1 s for +6. The next lift begins at 15.9 + 15 = 30.9 s and is finished
    // 0.9 s later, at 31.8 s.
    const Sample samples[] = {
        {lift + 0.3, top + 60, 0},       // upright, still hanging
        {lift + 0.9, top + 400, 0},      // lifted away; the icon changes
        {lift + 1.2, top + 400, 0},      // waits 0.3 s
        {lift + 1.8, top + 60, 0},       // dropped again
        {lift + 3.1, top + 60, 6},       // the tilt to +6 once more
        {lift + 5.1, top + 60, -6},      // and the swing
        {2 * lift + 1.8, top + 400, 0},  // the next lift, 15 s after the change
    };
    for (const auto& s : samples) {
        // These times are on the simulated clock, which works because the sign is built before the
        // test advances any time.
        d.advance(s.t - d.rt().simulatedTime());
        EXPECT_NEAR(sign.board()->getPositionY(), s.y, 0.05) << s.t;
        EXPECT_NEAR(sign.board()->getRotation(), s.rotation, 0.05) << s.t;
    }
}

TEST_F(MoreSignTest, ATapRunsTheActionOncePerTapWhateverTheIcon) {
    BRMoreLayer& sign = buildSign();
    // At 1 s the drop has ended (0.9 s) and the tilt has not begun (1.2 s), so the item is at rest
    // under the touch point.
    d.advance(1);  // hanging
    auto* icon = sign.iconItem();
    auto p = testkit::GameDriver::centreOf(*icon);
    d.down(p.x, p.y);
    EXPECT_TRUE(icon->getPressedSprite()->isVisible());
    EXPECT_FALSE(icon->getNormalSprite()->isVisible());
    d.up(p.x, p.y);
    EXPECT_EQ(taps, 1);
    d.tapNode(*icon);
    EXPECT_EQ(taps, 2);

    cacheThree();
    BRMoreLayer& withIcon = buildSign();
    d.advance(1);
    ASSERT_EQ(shown(withIcon), "a.png");
    // A picture of another size (130 x 130) is fitted into the default icon's box.
    auto* look = withIcon.iconItem()->getNormalSprite();
    // The content size stays that of the picture and the scale does the fitting: 130 * 150 / 130 =
    // 150. The item's own size, checked next, must not change with the picture.
    EXPECT_NEAR(look->getContentSize().width * look->getScale(), 150, 1e-9);
    EXPECT_EQ(withIcon.iconItem()->getContentSize(), engine::Size(150, 150));
    d.tapNode(*withIcon.iconItem());
    EXPECT_EQ(taps, 3);
    d.tap(50, 50);  // elsewhere
    EXPECT_EQ(taps, 3);
}

TEST_F(MoreSignTest, OnlineTheFirstIconShowsAfterTheLookThatFollowsItsDownload) {
    engine::http().setConnectivityOverride(true);
    service.setIcon("/one.png", testkit::reply(200, resBytes("public/image/p_home.png")));
    service.setList({service.url("/one.png")});
    BRMoreLayer& sign = buildSign();
    // The sign looks for icons at 15 s and finds none, so the downloaded one has to wait for the
    // look at 30 s and the end of that lift at 30.9 s.
    d.advance(15);  // the first look (nothing yet) and the fetch
    EXPECT_EQ(d.consoleCount("updateTheTimeForIcon"), 1u);
    settle(d);
    ASSERT_EQ(BRHttpClient::table_icon().size(), 1u);
    EXPECT_EQ(shown(sign), "default");
    d.advance(15.85);
    EXPECT_EQ(shown(sign), "default");
    d.advance(0.1);
    EXPECT_EQ(shown(sign), BRHttpClient::table_icon()[0]);
    d.advance(60);
    EXPECT_EQ(d.consoleCount("updateTheTimeForIcon"), 1u);  // no further check
    EXPECT_EQ(service.log().size(), 2u);                    // the list and the icon
}

TEST_F(MoreSignTest, OnlineWithIconsListedItStopsLooking) {
    engine::http().setConnectivityOverride(true);
    // The icons must be listed before the check at 15 s, since a filled list is what makes the
    // sign stop there without sending a request.
    cacheThree();
    buildSign();
    d.advance(15);
    EXPECT_EQ(d.consoleCount("stop find icon---------------------"), 1u);
    EXPECT_EQ(d.rt().http().pending(), 0u);
    EXPECT_TRUE(service.log().empty());
}

TEST_F(MoreSignAndroidTest, OfflineAtBuildItAsksEvery15sAndRequestsOnceWhenUp) {
    buildSign();
    auto asks = [&] { return d.consoleCount("updateTheTimeForIcon"); };
    d.advance(14.9);
    EXPECT_EQ(asks(), 0u);
    d.advance(0.2);
    EXPECT_EQ(asks(), 1u);
    d.advance(15);
    EXPECT_EQ(asks(), 2u);
    EXPECT_EQ(d.rt().http().pending(), 0u);
    // While offline, the connectivity query is the only host call allowed. "()Z" is the JNI
    // signature of a method with no arguments that returns a boolean.
    for (const auto& call : d.hostCalls()) {
        EXPECT_EQ(call.method, "isNetworkConnected");
        EXPECT_EQ(call.signature, "()Z");
    }
    setHostOnline(true);
    d.advance(15);
    EXPECT_EQ(asks(), 3u);
    // The request is out (the local service may already have answered it).
    settle(d);
    // Four more intervals pass here. The count staying at 3 shows that the asking ends once a
    // request has gone out.
    d.advance(60);
    EXPECT_EQ(asks(), 3u);
    EXPECT_EQ(service.log(), (std::vector<std::string>{"POST /goods/goodsinfo?"}));
}
