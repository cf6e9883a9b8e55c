// Push buttons and menus: the order of their events, what they take and swallow.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PushButton.h"
#include "support/Driver.h"
#include "support/Fixtures.h"

using namespace engine;
using testkit::Driver;

namespace {
// A scene with one button that writes down the name of each event it gets. The callback captures
// this, so the fixture must stay where it was built; the tests keep it as a local variable.
struct ButtonFixture {
    Driver d;
    std::shared_ptr<Scene> scene = Scene::create();
    std::shared_ptr<PushButton> button;
    std::vector<std::string> events;
    ButtonFixture() {
        std::string pic = testkit::writePng(d.writableDir() + "b.png", 100, 50);
        button = PushButton::create(pic);
        button->setPosition(200, 200);  // covers 150..250 × 175..225
        button->setCallback([this](PushButton& b, PushButton::Event e, const Touch&) {
            // The names are indexed by the enum's value, so their order must match that of
            // PushButton::Event.
            const char* names[] = {"pressed", "moved", "released", "clicked", "cancelled"};
            events.push_back(names[int(e)]);
            // The button shrinks when pressed and grows back when released. A final scale of 1
            // therefore shows that the release arrived, even when the touch ended off the button.
            if (e == PushButton::Event::Pressed) b.setScale(0.9);
            if (e == PushButton::Event::Released) b.setScale(1);
        });
        scene->addChild(button);
        d.enter(scene);
    }
};
}  // namespace

// A tap gives pressed, released, clicked, in that order, so a click action finds the button
// already back at its normal scale. In the second touch 400 lies outside 150..250, and released
// arrives without clicked.
TEST(PushButton, PressedThenReleasedBeforeClicked) {
    ButtonFixture f;
    f.d.tap(200, 200);
    EXPECT_EQ(f.events, (std::vector<std::string>{"pressed", "released", "clicked"}));
    f.events.clear();
    f.d.down(200, 200);
    f.d.move(400, 400);
    f.d.up(400, 400);  // ends off the button: no click
    EXPECT_EQ(f.events, (std::vector<std::string>{"pressed", "moved", "released"}));
    EXPECT_EQ(f.button->getScale(), 1);
}

TEST(PushButton, TakesNoTouchAtScaleZeroOrHidden) {
    ButtonFixture f;
    f.button->setScale(0);
    f.d.tap(200, 200);
    f.button->setScale(1);
    f.button->setVisible(false);
    f.d.tap(200, 200);
    f.d.tap(10, 10);  // off the button
    EXPECT_TRUE(f.events.empty());
}

// The scene's handler counts a touch only if the button lets it through. The first tap stops at
// the button and leaves 0; with swallowing off the second reaches both and gives 1.
TEST(PushButton, SwallowsUnlessToldNot) {
    ButtonFixture f;
    int sceneSaw = 0;
    f.scene->setTouchHandler([&](const std::string& phase, double, double) {
        sceneSaw += phase == "began";
        return true;
    });
    f.d.tap(200, 200);
    EXPECT_EQ(sceneSaw, 0);
    f.button->setSwallowTouches(false);
    f.d.tap(200, 200);
    EXPECT_EQ(sceneSaw, 1);
}

TEST(PushButton, ErrorInActionIsReportedAndTheNextTouchWorks) {
    ButtonFixture f;
    int clicks = 0;
    // This replaces the fixture's recording callback. Only the first click throws, so the second
    // tap can show that the error did not leave the button stuck.
    f.button->setCallback([&](PushButton&, PushButton::Event e, const Touch&) {
        if (e != PushButton::Event::Clicked) return;
        if (++clicks == 1) throw std::runtime_error("broken action");
    });
    f.d.tap(200, 200);
    const auto& lines = f.d.console();
    // The report is framed: a rule of 40 dashes, the message, an empty line, the call stack, and a
    // closing rule. The ASSERT checks on the neighbouring positions must come before they are
    // dereferenced, or a short report would read outside the vector.
    auto it = std::find(lines.begin(), lines.end(), "APP ERROR: broken action");
    ASSERT_NE(it, lines.end());
    ASSERT_NE(it, lines.begin());
    EXPECT_EQ(*(it - 1), std::string(40, '-'));
    ASSERT_NE(it + 1, lines.end());
    EXPECT_EQ(*(it + 1), "");
    EXPECT_EQ(lines.back(), std::string(40, '-'));
    // The message, the empty line and the closing rule account for 3 lines, so more than 3 means
    // at least one line of stack.
    EXPECT_GT(lines.end() - it, 3);  // a call stack between
    f.d.tap(200, 200);
    EXPECT_EQ(clicks, 2);
}

TEST(Menu, TapRunsTheItemCallbackWithItsTagAndShowsThePressedLook) {
    Driver d;
    std::string pic = testkit::writePng(d.writableDir() + "i.png", 80, 80);
    auto scene = Scene::create();
    auto menu = Menu::create();
    std::vector<int> tapped;
    auto item =
        MenuItem::createWithImages(pic, pic, [&](MenuItem& i) { tapped.push_back(i.getTag()); });
    item->setPosition(100, 100);
    // The 4 becomes the item's tag, which the callback reads back through getTag.
    menu->addItem(item, 4);
    scene->addChild(menu);
    d.enter(scene);
    d.down(100, 100);
    EXPECT_TRUE(item->getPressedSprite()->isVisible());
    EXPECT_FALSE(item->getNormalSprite()->isVisible());
    d.up(100, 100);
    EXPECT_EQ(tapped, (std::vector<int>{4}));
    EXPECT_TRUE(item->getNormalSprite()->isVisible());
    // A disabled item ignores the tap, so the list still holds the single entry from before.
    item->setEnabled(false);
    d.tap(100, 100);
    EXPECT_EQ(tapped.size(), 1u);
}

// At scale 0.25 the 600 x 400 picture is drawn 150 x 100, covering 425..575 by 450..550 around the
// item. The tap at (570, 500) hits it. The one at (700, 620) misses, though it would lie within
// the unscaled picture, so two rounds give 2 taps, not 4.
TEST(Menu, AnItemAnswersTapsWhereItsScaledLookIsDrawn) {
    Driver d;
    std::string big = testkit::writePng(d.writableDir() + "big.png", 600, 400);
    auto scene = Scene::create();
    auto menu = Menu::create();
    int taps = 0;
    auto look = Sprite::create(big), pressed = Sprite::create(big);
    look->setScale(0.25);  // drawn 150 x 100
    pressed->setScale(0.25);
    auto item = MenuItem::createWithSprites(look, pressed, [&](MenuItem&) { ++taps; });
    item->setPosition(500, 500);
    menu->addItem(item);
    scene->addChild(menu);
    d.enter(scene);
    for (int round = 0; round < 2; ++round) {  // the same after a press re-lays it out
        d.tap(500 + 70, 500);
        d.tap(500 + 200, 500 + 120);  // inside the unscaled picture only
    }
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(item->getContentSize(), Size(150, 100));
}
