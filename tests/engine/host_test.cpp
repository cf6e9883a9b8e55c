// The host seam: every static call is recorded and, when tracing, printed; the desktop has
// no host, the simulated Android host answers. Analytics exist only on the simulated Android.
#include "engine/host/Host.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"
#include "support/Driver.h"

using namespace engine;

TEST(HostCall, DescriptionShowsMethodArgumentsAndSignature) {
    struct Case {
        // Filled in order: class, method, arguments, signature.
        HostCallRecord call;
        const char* text;
    };
    // Numbers appear bare and strings in quotes, so 3 and "3" stay distinguishable in a trace. The
    // signature follows after a space; the first row has none and must not end in a blank.
    const Case cases[] = {
        {{"AppActivity", "sendMSG_toMore", {}, ""}, "AppActivity.sendMSG_toMore()"},
        {{"AppActivity", "sendMSG_PlayVideoIndex", {int64_t(3)}, "(I)V"},
         "AppActivity.sendMSG_PlayVideoIndex(3) (I)V"},
        {{"AppActivity",
          "sendUpdateMediaImagesMessage",
          {std::string("/w/Pellamoor.png")},
          "(Ljava/lang/String;)V"},
         "AppActivity.sendUpdateMediaImagesMessage(\"/w/Pellamoor.png\") (Ljava/lang/String;)V"},
        {{"AppActivity", "isNetworkConnected", {}, "()Z"}, "AppActivity.isNetworkConnected() ()Z"},
        {{"AppActivity", "two", {int64_t(1), std::string("x")}, "(ILjava/lang/String;)V"},
         "AppActivity.two(1, \"x\") (ILjava/lang/String;)V"},
    };
    for (const auto& c : cases) EXPECT_EQ(describeHostCall(c.call), c.text);
}

TEST(HostBackends, DesktopFailsAndTheSimulatedHostAnswers) {
    // One call that returns a boolean and one that returns nothing, so success is checked with and
    // without a value.
    const HostCallRecord network{"AppActivity", "isNetworkConnected", {}, "()Z"};
    const HostCallRecord video{"AppActivity", "sendMSG_PlayVideoIndex", {int64_t(2)}, "(I)V"};

    NoHostBackend desktop;
    EXPECT_FALSE(desktop.call(network).ok);
    EXPECT_FALSE(desktop.call(video).ok);

    // The argument is the initial connection state, which setOnline changes later.
    SimulatedHostBackend android(true);
    EXPECT_TRUE(android.call(video).ok);
    HostResult online = android.call(network);
    EXPECT_TRUE(online.ok);
    // The fallback passed to asBool is the opposite of the expected answer, here and in the
    // offline check, so a result without a value cannot pass.
    EXPECT_TRUE(online.value.asBool(false));
    android.setOnline(false);
    HostResult offline = android.call(network);
    // Being offline changes the answer, not whether the call succeeds.
    EXPECT_TRUE(offline.ok);
    EXPECT_FALSE(offline.value.asBool(true));
}

TEST(HostBridge, RecordsEveryCallAndTracesWhenAsked) {
    testkit::Driver driver;
    HostBridge bridge(std::make_unique<NoHostBackend>());
    // Made before tracing is on: it must be recorded but not printed.
    bridge.callStaticMethod("AppActivity", "sendMSG_showAd");
    bridge.setTrace(true);
    bridge.callStaticMethod("AppActivity", "sendMSG_PlayVideoIndex", {int64_t(5)}, "(I)V");

    // Stops the test here if a record is absent, because the lines below index into the list. Both
    // calls failed on this backend and are recorded all the same.
    ASSERT_EQ(bridge.calls().size(), 2u);
    EXPECT_EQ(bridge.calls()[0].method, "sendMSG_showAd");
    // std::get throws if the argument is not an integer, so this checks type as well as value.
    EXPECT_EQ(std::get<int64_t>(bridge.calls()[1].args.at(0)), 5);
    EXPECT_EQ(bridge.calls()[1].signature, "(I)V");
    EXPECT_EQ(driver.console(),
              std::vector<std::string>{"[host] AppActivity.sendMSG_PlayVideoIndex(5) (I)V"});
}

namespace {

struct PlatformCase {
    const char* name;
    bool android, offline;
    // Kept apart because the offline Android host still answers the call, and its answer is false.
    bool callOk, networkUp;
    size_t analyticsEvents;
    std::vector<std::string> lines;  // with tracing on
};

}  // namespace

TEST(HostPlatform, TheRuntimePicksTheHostAndAnalyticsOfItsPlatform) {
    const PlatformCase cases[] = {
        {"desktop", false, false, false, false, 0, {"[host] AppActivity.isNetworkConnected() ()Z"}},
        {"android",
         true,
         false,
         true,
         true,
         2,
         {"[host] AppActivity.isNetworkConnected() ()Z", "[analytics] startLevel pintu2",
          "[analytics] finishLevel pintu2"}},
        {"android offline",
         true,
         true,
         true,
         false,
         2,
         {"[host] AppActivity.isNetworkConnected() ()Z", "[analytics] startLevel pintu2",
          "[analytics] finishLevel pintu2"}},
    };
    std::string dir = testkit::makeTempDir("pellamoor-host");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RuntimeConfig config;
        config.android = c.android;
        config.offline = c.offline;
        config.trace = true;
        config.echoConsole = false;
        config.writableDir = dir;
        // The free functions host() and analytics() used below work on this runtime, so it must
        // exist before they are called.
        Runtime rt(config);
        HostResult r = host().callStaticMethod("AppActivity", "isNetworkConnected", {}, "()Z");
        EXPECT_EQ(r.ok, c.callOk);
        // The failed desktop call carries no answer, so the fallback false is what comes out.
        EXPECT_EQ(r.value.asBool(false), c.networkUp);
        analytics().startLevel("pintu2");
        analytics().finishLevel("pintu2");
        EXPECT_EQ(analytics().events().size(), c.analyticsEvents);
        // The whole list is compared, so order counts and the desktop must print no analytics
        // line. Its failed host call is still traced.
        EXPECT_EQ(rt.console().lines(), c.lines);
    }
    std::filesystem::remove_all(dir);
}
