// The sticker canvas's description, construction, first-visit rule, intro and photo. The touch
// handling is in CanvasTouch.cpp.
#include "app/stickers/CanvasScene.h"

#include "app/HostCall.h"
#include "app/R.h"
#include "app/room/Rooms.h"
#include "app/utils/Buttons.h"
#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/Audio.h"
#include "engine/core/Console.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Sprite.h"
#include "engine/store/KeyValueStore.h"

using engine::Vec2;

namespace {
constexpr const char* kAtlas = "brushScene";
constexpr const char* kCameraFrame = "camera.png";
constexpr const char* kPhotoLine = ">>>>>>>>>>>>>>>>>>>>>> fullpath: ";
constexpr double kFirstVisitPause = 8.0;
constexpr double kStripBoardY = 63, kStripBoardScale = 2.25;
constexpr double kMenuBelowTop = 65, kCameraFromRight = 150;
// The intro: three pops; 1.1 s after each, a paging step (after the last, the glide home).
constexpr double kPopAt[] = {0.1, 2.2, 4.3};
constexpr int kPopped[] = {1, 8, 13};
constexpr double kAfterPop = 1.1;
constexpr double kPageSeconds = 0.5, kGlideSeconds = 2.0;
constexpr double kPopFrom = 0.7, kPopSeconds = 1.4, kPopPeriod = 0.2;

std::shared_ptr<engine::MoveTo> stripMove(double seconds, double x) {
    return std::make_shared<engine::MoveTo>(seconds, Vec2(x, 0));
}

// Each room's picture is `R` image "bg<room>" and its tune audio "c_bgmusic<room>", played once.
MiniGameDescription describe(int room) {
    room = rooms::known(room);
    return {.room = room,
            .analyticsWord = "canvas",
            .atlases = {kAtlas},
            .tunes = {"c_bgmusic1", "c_bgmusic2", "c_bgmusic3", "c_dianji", "c_camera", "c_delete"},
            .music = R::audio("c_bgmusic" + std::to_string(room)),
            .touchesEndOnExit = true};
}
}  // namespace

std::string CanvasScene::thumbnailFrame(int n) { return "brushS" + std::to_string(n) + ".png"; }
std::string CanvasScene::pictureFrame(int n) { return "brush" + std::to_string(n) + ".png"; }

CanvasScene::CanvasScene(int roomNumber) : MiniGameScene(describe(roomNumber)) {
    handleTouches({.began = [this](engine::Touch& t) { return onTouchBegan(t); },
                   .moved = [this](engine::Touch& t) { onTouchMoved(t); },
                   .ended = [this](engine::Touch& t) { onTouchEnded(t); },
                   .cancelled = [this](engine::Touch& t) { onTouchCancelled(t); }});
    for (int n = 1; n <= kBrushCount; ++n) brushList_.push_back(n);
    loadResource();
    initInterface();
}

void CanvasScene::initInterface() {
    beginInterface();

    // The first visit of the installation is counted at once, even if the child leaves
    // before the pause is over.
    engine::KeyValueStore& store = engine::store();
    const bool firstVisit = store.getBool(kFirstTimeKey, true);
    if (firstVisit) {
        canTouch_ = false;
        store.setBool(kFirstTimeKey, false);
        store.flush();
        runAction(engine::sequence(engine::delay(kFirstVisitPause),
                                   engine::callFunc([this] { canTouch_ = true; })));
    } else {
        canTouch_ = true;
    }

    nodeList_.clear();

    const engine::Size visible = engine::visibleSize();
    const Vec2 origin = engine::visibleOrigin();
    const double top = origin.y + visible.height;

    auto background = engine::Sprite::create(R::image("bg" + std::to_string(roomNumber())));
    background->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    addChild(background, Z_BACKGROUND, TAG_BACKGROUND);

    auto camera = ui::makeFrameButton(kCameraFrame, ui::pressScale([this] { takePhotoes(); }));
    camera->setAnchorPoint({0, 0.5});
    camera->setPosition(origin.x + visible.width - kCameraFromRight, top - kMenuBelowTop);
    addChild(camera, Z_CANVAS_MENU);

    auto stripBoard = engine::Sprite::create(R::image("brushBoard"));
    stripBoard->setPosition(origin.x + visible.width / 2, kStripBoardY);
    stripBoard->setScale(kStripBoardScale);
    addChild(stripBoard, Z_STRIP_BOARD, TAG_STRIP_BOARD);

    brushBoard_ = engine::Layer::create();
    brushBoard_->setContentSize({kStripWidth, kStripHeight});
    brushBoard_->setPosition(0, 0);
    addChild(brushBoard_, Z_BRUSH_BOARD, TAG_BRUSH_BOARD);
    for (int n : brushList_) {
        auto thumbnail = engine::Sprite::createWithSpriteFrameName(thumbnailFrame(n));
        thumbnail->setPosition(thumbnailX(n), kThumbnailY);
        thumbnail->setScale(kThumbnailScale);
        brushBoard_->addChild(thumbnail, Z_THUMBNAIL, n);
    }

    if (firstVisit) return;
    // The intro, timed from when the scene starts running.
    auto pop = [this](int t) { return engine::callFunc([this, t] { popThumbnail(t); }); };
    auto page = [this] { return engine::callFunc([this] { moveRight(); }); };
    runAction(engine::sequence(engine::delay(kPopAt[0]), pop(kPopped[0]), engine::delay(kAfterPop),
                               page()));
    runAction(engine::sequence(engine::delay(kPopAt[1]), pop(kPopped[1]), engine::delay(kAfterPop),
                               page()));
    runAction(engine::sequence(engine::delay(kPopAt[2]), pop(kPopped[2])));
    // The glide home 1.1 s after the last pop, queued on the strip itself so that it starts
    // on time whatever frame the pop fell in.
    brushBoard_->runAction(engine::sequence(engine::delay(kPopAt[2] + kAfterPop),
                                            stripMove(kGlideSeconds, kStripLeftEnd)));
}

void CanvasScene::popThumbnail(int t) {
    auto* old = brushBoard_->getChildByTag<engine::Sprite>(t);
    if (!old) return;
    const Vec2 at = old->getPosition();
    const engine::SpriteFramePtr frame = old->getSpriteFrame();
    brushBoard_->removeChild(old);
    auto popped = frame ? engine::Sprite::createWithSpriteFrame(frame)
                        : engine::Sprite::createWithSpriteFrameName(thumbnailFrame(t));
    popped->setPosition(at);
    popped->setScale(kPopFrom);
    brushBoard_->addChild(popped, Z_THUMBNAIL, t);
    popped->runAction(engine::easeElasticOut(
        std::make_shared<engine::ScaleTo>(kPopSeconds, kThumbnailScale), kPopPeriod));
}

void CanvasScene::moveRight() {
    // A strip the child has moved off a page is left where it is.
    const double x = brushBoard_->getPositionX();
    if (x == kStripLeftEnd)
        brushBoard_->runAction(stripMove(kPageSeconds, kPageOne));
    else if (x == kPageOne)
        brushBoard_->runAction(stripMove(kPageSeconds, kPageTwo));
}

void CanvasScene::takePhotoes() {
    // The camera sound takes the music channel: the tune does not come back on this visit.
    engine::audio().playMusic(R::audio("c_camera"), false);
    const std::string path = engine::files().getWritablePath() + kPhotoName;
    // The photo is what the child sees: the visible screen, one pixel per design unit. The save
    // replaces the file atomically: a failed one leaves any earlier photo intact (the engine
    // says so on the console), and the gallery is told only of a file that was written.
    const bool saved = engine::renderNodeToPng(*this, engine::visibleSize(), path);
    engine::log(kPhotoLine + path);
    if (saved && engine::isAndroid()) HostCall::updateMediaImages(path);
}

void CanvasScene::onExit() {
    MiniGameScene::onExit();
    brushList_.clear();
}
