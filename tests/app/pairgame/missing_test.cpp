// Broken or missing data: the position file, its layouts and the sprite frames. The game names
// what is missing on the console, deals nothing it cannot, and back still leads out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/pairgame/LookAgainDeal.h"
#include "app/pairgame/PairKit.h"
#include "app/room/RoomScene.h"
#include "app/utils/ClockSeed.h"
#include "engine/assets/SpriteFrameCache.h"
#include "support/Fixtures.h"

using namespace pairkit;
namespace fs = std::filesystem;

namespace {
// A resource root that is the generated one except for the position file.
struct PositionFileRoot {
    fs::path dir = testkit::makeTempDir("pair-res");
    explicit PositionFileRoot(const std::optional<std::string>& plist) {
        const fs::path real = testkit::resourceDir();
        const fs::path file = R::plist("s145InfoList");
        // Links to everything but the folders on the way to the position file.
        std::function<void(const fs::path&)> mirror = [&](const fs::path& rel) {
            fs::create_directories(dir / rel);
            for (auto& e : fs::directory_iterator(real / rel)) {
                fs::path sub = rel / e.path().filename();
                bool onTheWay =
                    std::mismatch(sub.begin(), sub.end(), file.begin()).first == sub.end();
                if (sub == file) continue;
                if (onTheWay && e.is_directory())
                    mirror(sub);
                else
                    fs::create_symlink(e.path(), dir / sub);
            }
        };
        mirror("");
        if (plist) std::ofstream(dir / file) << *plist;
    }
    ~PositionFileRoot() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// A position file with every layout of every level, `points` points each; `pointThree`, when
// given, is the inside of every layout's third point.
std::string positionFile(int points, const std::string& skipKey = "",
                         const std::string& pointThree = "") {
    std::ostringstream out;
    out << "<plist version=\"1.0\"><dict>";
    for (int level = 1; level <= 3; ++level)
        for (int n = 1; n <= 10; ++n) {
            const std::string key = lookagain::layoutKey(level, n);
            if (key == skipKey || skipKey == "*") continue;
            out << "<key>" << key << "</key><array>";
            for (int i = 0; i < points; ++i) {
                // A 4 × 4 grid; points beyond the 16th fall far off the board.
                double xx = i < 16 ? 150 + (i % 4) * 260 : 5000,
                       yy = i < 16 ? 120 + (i / 4) * 170 : 5000;
                if (i == 2 && !pointThree.empty())
                    out << "<dict>" << pointThree << "</dict>";
                else
                    out << "<dict><key>xx</key><real>" << xx << "</real><key>yy</key><real>" << yy
                        << "</real></dict>";
            }
            out << "</array>";
        }
    out << "</dict></plist>";
    return out.str();
}

std::string xx(const std::string& v) { return "<key>xx</key><real>" + v + "</real>"; }
std::string yy(const std::string& v) { return "<key>yy</key><real>" + v + "</real>"; }

std::string layoutAtClock(int64_t clock) {
    engine::Random r;
    r.seed(seedFromClock(clock));
    return lookagain::layoutKey(1, lookagain::planDeal(1, r).layoutNumber);
}
}  // namespace

TEST(PairMissing, PositionFileProblemsAreNamedAndNothingIsDealt) {
    const std::string key = layoutAtClock(kClock);
    const std::string file = R::plist("s145InfoList");
    struct Case {
        const char* what;
        std::optional<std::string> plist;
        std::string line;  // the console line that names the problem
    } cases[] = {
        {"no file", std::nullopt, "position file " + file + " missing or unreadable"},
        {"not a property list", "garbage", "position file " + file + " missing or unreadable"},
        {"layout key missing", positionFile(16, key), "layout " + key + " missing in " + file},
        {"no layouts at all", positionFile(0, "*"), "layout " + key + " missing in " + file},
        {"short layout", positionFile(7), "layout " + key + " has 7 points, needs 8"},
        {"point without yy", positionFile(8, "", xx("150")),
         "layout " + key + " point 3 has no xx/yy"},
        // Numbers outside the file's 1280 x 768 space, or no numbers at all, deal nothing.
        {"nan", positionFile(8, "", xx("nan") + yy("120")),
         "layout " + key + " point 3 (nan, 120) is outside the 1280 x 768 space in " + file},
        {"huge", positionFile(8, "", xx("150") + yy("1e308")),
         "layout " + key + " point 3 (150, 1e+308) is outside the 1280 x 768 space"},
        {"infinite", positionFile(8, "", xx("-inf") + yy("120")),
         "layout " + key + " point 3 (-inf, 120) is outside the 1280 x 768 space"},
        {"negative", positionFile(8, "", xx("150") + yy("-0.5")),
         "layout " + key + " point 3 (150, -0.5) is outside the 1280 x 768 space"},
        {"just past the edge", positionFile(8, "", xx("1280.01") + yy("768")),
         "layout " + key + " point 3 (1280.01, 768) is outside the 1280 x 768 space"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PositionFileRoot root(c.plist);
        Game g(1, {.clock = kClock, .resourceRoot = root.dir.string()});
        g.toPlay();
        EXPECT_TRUE(g.d.consoleHas(c.line)) << c.line;
        EXPECT_TRUE(g.d.consoleHas("level 1 not dealt"));
        EXPECT_TRUE(g.game().canSelectAry().empty());
        EXPECT_FALSE(g.game().isTouchGame());
        EXPECT_NE(g.d.find(Scene::TAG_BOARD), nullptr);
        g.d.tapNode(*g.backButton());
        ASSERT_NE(g.d.running<RoomScene>(), nullptr);
    }
}

TEST(PairMissing, ALayoutLongerThanTheLevelDealsFromItsFirstPoints) {
    PositionFileRoot root(positionFile(20));
    Game g(1, {.clock = kClock, .resourceRoot = root.dir.string()});
    g.toPlay();
    ASSERT_EQ(g.game().canSelectAry().size(), 8u);
    std::set<std::pair<double, double>> places;
    for (auto& p : g.game().canSelectAry()) places.insert({p->getPositionX(), p->getPositionY()});
    std::set<std::pair<double, double>> expected;
    for (int i = 0; i < 8; ++i) {
        Vec2 rest =
            lookagain::restPlace(lookagain::designPoint(150 + (i % 4) * 260, 120 + (i / 4) * 170));
        expected.insert({rest.x, rest.y});
    }
    EXPECT_EQ(places, expected);
}

TEST(PairMissing, MissingFramesAreNamedAndBackStillLeadsOut) {
    Game g;
    g.d.rt().spriteFrames().removeAll();  // the sheets are gone before the deal
    g.toPlay();
    for (const char* frame : {"s145board1.png", "s145boardBg.png"})
        EXPECT_TRUE(g.d.consoleHas(std::string("sprite frame not found: ") + frame)) << frame;
    // Pictures without a frame cannot be touched, but nothing breaks.
    Vec2 p = g.emptySpot();
    g.d.tap(p.x, p.y);
    g.d.advance(1.0);
    g.d.key(engine::KeyCode::Back);
    ASSERT_NE(g.d.running<RoomScene>(), nullptr);
}

TEST(PairMissing, ThePositionFileIsReadOncePerRun) {
    PositionFileRoot root(
        testkit::readBytes((fs::path(testkit::resourceDir()) / R::plist("s145InfoList")).string()));
    const fs::path file = root.dir / R::plist("s145InfoList");
    {
        Game g(1, {.clock = kClock, .resourceRoot = root.dir.string()});
        g.toPlay();
        ASSERT_EQ(g.game().canSelectAry().size(), 8u);
        // Gone after the first deal: the run keeps what it read.
        std::ofstream(file) << "garbage";
        g.game().playSmallGame();
        EXPECT_EQ(g.game().canSelectAry().size(), 8u);
        EXPECT_FALSE(g.d.consoleHas("missing or unreadable"));
    }
    // A new run reads it anew.
    Game next(1, {.clock = kClock, .resourceRoot = root.dir.string()});
    next.toPlay();
    EXPECT_TRUE(next.d.consoleHas("missing or unreadable"));
    EXPECT_TRUE(next.game().canSelectAry().empty());
}
