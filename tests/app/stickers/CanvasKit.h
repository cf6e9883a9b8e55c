#pragma once
// Shared steps of the sticker-canvas tests: a canvas on a first or a later visit, its nodes,
// and gestures that take, carry and place stickers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "app/R.h"
#include "app/stickers/CanvasScene.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Sprite.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/PushButton.h"

namespace canvaskit {

using engine::Sprite;
using engine::Vec2;
using Scene = CanvasScene;
using Gesture = CanvasScene::Gesture;

// The intro's glide home ends at 7.4 s.
inline constexpr double kIntroOver = 7.5;
inline constexpr double kFrame = 1.0 / 60;

inline std::string audio(const char* key) { return R::audio(key); }

struct Canvas {
    testkit::GameDriver d;
    std::shared_ptr<Scene> canvas;

    // A later visit unless `firstVisit`: "firstTime" is already false in the store.
    explicit Canvas(int room = 1, bool firstVisit = false, testkit::DriverOptions o = {})
        : d(std::move(o)) {
        if (!firstVisit) engine::store().setBool(Scene::kFirstTimeKey, false);
        open(room);
    }
    void open(int room) {
        canvas = std::make_shared<Scene>(room);
        d.enter(canvas);
    }
    Scene& scene() { return *canvas; }

    // A later visit past its intro: the strip rests at x 0 and takes every touch.
    static std::unique_ptr<Canvas> ready(int room = 1) {
        auto c = std::make_unique<Canvas>(room);
        c->d.advance(kIntroOver);
        c->d.clearAudio();
        return c;
    }

    engine::Node& strip() { return *scene().brushBoard(); }
    double stripX() { return strip().getPositionX(); }
    void setStripX(double x) { strip().setPosition(x, 0); }
    Sprite* thumbnail(int n) { return strip().getChildByTag<Sprite>(n); }
    // Thumbnail n's centre on screen.
    Vec2 thumb(int n) { return {Scene::thumbnailX(n) + stripX(), Scene::kThumbnailY}; }

    engine::PushButton* button(bool camera) {
        std::vector<engine::PushButton*> menu;
        for (auto& c : scene().getChildren())
            if (auto* b = dynamic_cast<engine::PushButton*>(c.get())) menu.push_back(b);
        if (menu.size() != 2) return nullptr;
        // The back button was added first.
        return camera ? menu[1] : menu[0];
    }

    const std::vector<std::shared_ptr<Sprite>>& stickers() { return scene().nodeList(); }
    Sprite* lastSticker() { return stickers().empty() ? nullptr : stickers().back().get(); }
    std::vector<std::string> effects() { return d.played("playEffect"); }

    // Draws thumbnail n's copy straight up and lets go at `at`: a placed picture sticker.
    Sprite* place(int n, Vec2 at) {
        const Vec2 from = thumb(n);
        d.down(from.x, from.y);
        d.move(from.x, 300);
        d.move(at.x, at.y);
        d.up(at.x, at.y);
        return lastSticker();
    }
};

}  // namespace canvaskit
