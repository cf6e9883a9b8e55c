// The jigsaw's intro: the tray's drop, the assembled picture at 1.0 s, the scatter at 2.0 s
// into the left and right strips, and the pieces becoming draggable at 2.2 s.
#include <gtest/gtest.h>

#include "app/jigsaw/JigsawKit.h"
#include "engine/actions/Ease.h"
#include "engine/core/Clock.h"

using namespace jigsawkit;

TEST(JigsawTimeline, SlotsAreTheAuthoredLayoutEnlargedAboutTheCentre) {
    // Offsets of slots 1 to 20 from the visible centre.
    const Vec2 offsets[20] = {
        {-384, 288},      {-202.5, 289.5}, {10.5, 315},    {222, 289.5},   {411, 316.5},
        {-403.5, 124.5},  {-223.5, 99},    {13.5, 123},    {223.5, 124.5}, {411, 123},
        {-384, -78},      {-198, -79.5},   {-9, -81},      {204, -48},     {412.5, -81},
        {-403.5, -280.5}, {-196.5, -252},  {16.5, -253.5}, {207, -252},    {414, -250.5},
    };
    for (int width : {2280, 1706}) {
        SCOPED_TRACE("width " + std::to_string(width));
        Game g(1, {.width = width});
        ASSERT_EQ(g.game().positions().size(), 20u);
        for (int i = 1; i <= 20; ++i)
            EXPECT_EQ(g.slot(i), Vec2(width / 2.0, 640) + offsets[i - 1]) << "slot " << i;
    }
}

TEST(JigsawTimeline, DropShowScatterAndTake) {
    struct Case {
        int width;
    } cases[] = {{2280}, {1706}};
    for (const auto& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        Game g(2, {.width = c.width});
        const Vec2 centre(c.width / 2.0, 640);
        auto* tray = g.d.find(Scene::TAG_TRAY);
        auto* board = g.d.find(Scene::TAG_BOARD);
        ASSERT_NE(tray, nullptr);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getPosition(), centre);
        EXPECT_DOUBLE_EQ(board->getScale(), 1.5);

        // Built: the drop sound, the tray above the screen, the pieces hidden on their slots.
        EXPECT_EQ(g.d.played(), std::vector<std::string>{audio("pubpicturedown")});
        EXPECT_EQ(tray->getPosition(), centre + Vec2(0, 1280));
        for (int i = 1; i <= 20; ++i) {
            EXPECT_FALSE(g.piece(i).isVisible()) << i;
            EXPECT_EQ(g.piece(i).getTag(), i);
            EXPECT_EQ(g.piece(i).getPosition(), g.slot(i));
        }

        g.d.advance(0.5);
        EXPECT_NEAR(tray->getPositionY(), 640 + 1280 * (1 - engine::easing::bounceOut(0.5)), 1e-6);
        g.d.advance(0.5 - 2 * kFrame);
        for (int i = 1; i <= 20; ++i) EXPECT_FALSE(g.piece(i).isVisible()) << "before 1.0 s";

        // Landed, with the picture assembled: each piece over its own outline.
        g.d.advance(3 * kFrame);
        EXPECT_EQ(tray->getPosition(), centre);
        ASSERT_EQ(tray->getChildrenCount(), 20u);
        for (int i = 1; i <= 20; ++i) {
            EXPECT_TRUE(g.piece(i).isVisible()) << i;
            auto* outline = dynamic_cast<Sprite*>(tray->getChildren()[size_t(i - 1)].get());
            ASSERT_NE(outline, nullptr);
            EXPECT_EQ(outline->getFrameName(), "s143Box_" + std::to_string(i) + ".png");
            EXPECT_EQ(outline->getOpacity(), 80);
            EXPECT_DOUBLE_EQ(outline->getScale(), 1.5);
            const Vec2 onScreen = tray->convertToWorldSpace(outline->getPosition());
            EXPECT_NEAR(onScreen.x, g.slot(i).x, 1e-9) << i;
            EXPECT_NEAR(onScreen.y, g.slot(i).y, 1e-9) << i;
            if (c.width == 2280) {
                EXPECT_EQ(outline->getPosition(), g.slot(i) - Vec2(475, 190));
            }
        }

        // A touch during the intro takes nothing, even on a showing piece.
        const Vec2 p = g.slot(8);
        g.d.down(p.x, p.y);
        g.d.move(p.x + 80, p.y);
        g.d.up(p.x + 80, p.y);
        EXPECT_EQ(g.game().currentTag(), Scene::NO_PIECE);
        EXPECT_EQ(g.piece(8).getPosition(), g.slot(8));
        EXPECT_EQ(g.piece(8).getLocalZOrder(), Scene::Z_PIECE);

        // The flight starts at 2.0 s and is linear: still on the slots just before, halfway at
        // 2.1 s (within one frame's travel).
        g.d.advance(1.99 - g.d.rt().simulatedTime());
        for (int i = 1; i <= 20; ++i) EXPECT_EQ(g.piece(i).getPosition(), g.slot(i)) << i;
        g.d.advance(2.1 - g.d.rt().simulatedTime());
        for (int i = 1; i <= 20; ++i) {
            const Vec2 from = g.slot(i), to = g.game().scatterTarget(i);
            const Vec2 half = from + (to - from) * 0.5;
            const double frameTravel = (to - from).length() / 0.2 / 60 + 1e-6;
            EXPECT_LE((g.piece(i).getPosition() - half).length(), frameTravel) << i;
        }

        // Flying: not yet draggable.
        g.d.advance(2.199 - g.d.rt().simulatedTime());
        EXPECT_TRUE(g.game().touchSpriteArray().empty());
        EXPECT_EQ(count(g.d.played(), audio("ptSankai")), 0u);

        g.d.advance(0.002);
        const auto& list = g.game().touchSpriteArray();
        ASSERT_EQ(list.size(), 20u);
        for (int i = 1; i <= 20; ++i) {
            EXPECT_EQ(list[size_t(i - 1)], &g.piece(i)) << "in piece order";
            EXPECT_EQ(g.piece(i).getPosition(), g.game().scatterTarget(i)) << i;
        }
        EXPECT_EQ(count(g.d.played(), audio("ptSankai")), 20u);
    }
}

TEST(JigsawTimeline, ScatterStripsPerWidth) {
    // Even pieces gather near the left edge and odd ones near the right, with y from 200 to
    // 1080, on any screen width, also one that shows a fractional width (16:9: 2275.6).
    struct Case {
        int width, height;
    } cases[] = {{2280, 1280}, {1920, 1080}, {1706, 1280}};
    for (const auto& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(c.width) + "x" + std::to_string(c.height));
        Game g(3, {.width = c.width, .height = c.height});
        const double W = engine::visibleSize().width;
        for (int visit = 0; visit < 8; ++visit) {
            g.d.enter(std::make_shared<Scene>(1 + visit % 3));
            for (int i = 1; i <= 20; ++i) {
                const Vec2 t = g.game().scatterTarget(i);
                EXPECT_GE(t.y, 200) << i;
                EXPECT_LE(t.y, 1080) << i;
                EXPECT_EQ(t.y, std::floor(t.y));
                if (i % 2 == 0) {
                    EXPECT_GE(t.x, 150) << i;
                    EXPECT_LE(t.x, 350) << i;
                } else {
                    EXPECT_GE(t.x, W - 350) << i;
                    EXPECT_LE(t.x, W - 150) << i;
                }
            }
        }
    }
}

TEST(JigsawTimeline, ScatterDrawsYThenXFromTheUnseededSharedGenerator) {
    Game g(1);
    // The generator as the previous screen left it: the jigsaw draws on from there.
    g.d.rt().random().seed(4242);
    engine::Random expected;
    expected.seed(4242);
    g.d.enter(std::make_shared<Scene>(1));
    for (int i = 1; i <= 20; ++i) {
        const int y = expected.range(200, 1080);
        const int x =
            i % 2 == 0 ? expected.range(150, 350) : expected.range(2280 - 350, 2280 - 150);
        EXPECT_EQ(g.game().scatterTarget(i), Vec2(x, y)) << i;
    }

    // The next visit goes on drawing, so it scatters differently.
    std::vector<Vec2> first;
    for (int i = 1; i <= 20; ++i) first.push_back(g.game().scatterTarget(i));
    g.d.enter(std::make_shared<Scene>(1));
    int same = 0;
    for (int i = 1; i <= 20; ++i) same += g.game().scatterTarget(i) == first[size_t(i - 1)];
    EXPECT_LT(same, 20);
}
