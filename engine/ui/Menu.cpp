#include "engine/ui/Menu.h"

#include <cmath>

#include "engine/core/ErrorGuard.h"
#include "engine/runtime/Runtime.h"

namespace engine {

MenuItem::MenuItem() { setAnchorPoint({0.5, 0.5}); }

std::shared_ptr<MenuItem> MenuItem::createWithImages(const std::string& normal,
                                                     const std::string& pressed, Callback cb) {
    return createWithSprites(Sprite::create(normal),
                             pressed.empty() ? nullptr : Sprite::create(pressed), std::move(cb));
}

std::shared_ptr<MenuItem> MenuItem::createWithSprites(std::shared_ptr<Sprite> normal,
                                                      std::shared_ptr<Sprite> pressed,
                                                      Callback cb) {
    auto item = std::make_shared<MenuItem>();
    item->callback_ = std::move(cb);
    item->setNormalSprite(std::move(normal));
    item->setPressedSprite(std::move(pressed));
    return item;
}

void MenuItem::setNormalSprite(std::shared_ptr<Sprite> s) {
    if (normal_) removeChild(normal_.get());
    normal_ = std::move(s);
    if (normal_) addChild(normal_);
    updateLayout();
}

void MenuItem::setPressedSprite(std::shared_ptr<Sprite> s) {
    if (pressed_) removeChild(pressed_.get());
    pressed_ = std::move(s);
    if (pressed_) addChild(pressed_);
    updateLayout();
}

void MenuItem::updateLayout() {
    Size size;
    if (normal_)
        size = Size(normal_->getContentSize().width * std::abs(normal_->getScaleX()),
                    normal_->getContentSize().height * std::abs(normal_->getScaleY()));
    setContentSize(size);
    // Both looks sit centred on the item, whatever their own scale.
    for (auto* s : {normal_.get(), pressed_.get()}) {
        if (!s) continue;
        s->setAnchorPoint({0.5, 0.5});
        s->setPosition(size.width / 2, size.height / 2);
    }
    if (normal_) normal_->setVisible(!selected_ || !pressed_);
    if (pressed_) pressed_->setVisible(selected_);
}

void MenuItem::selected() {
    selected_ = true;
    updateLayout();
}

void MenuItem::unselected() {
    selected_ = false;
    updateLayout();
}

void MenuItem::activate() {
    if (enabled_ && callback_) guarded([this] { callback_(*this); });
}

Menu::Menu() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0, 0});
    listener_ = std::make_shared<TouchListener>();
    listener_->swallowTouches = true;
    listener_->onTouchBegan = [this](Touch& t) {
        if (!enabled_) return false;
        selected_ = itemAt(t.location);
        if (!selected_) return false;
        selected_->selected();
        return true;
    };
    listener_->onTouchMoved = [this](Touch& t) {
        MenuItem* now = itemAt(t.location);
        if (now == selected_) return;
        if (selected_) selected_->unselected();
        selected_ = now;
        if (selected_) selected_->selected();
    };
    listener_->onTouchEnded = [this](Touch&) {
        MenuItem* item = selected_;
        selected_ = nullptr;
        if (!item) return;
        item->unselected();
        // The callback may remove the menu or the item; keep both alive until it returns.
        auto keepMenu = weak_from_this().lock();
        auto keepItem = item->weak_from_this().lock();
        item->activate();
    };
    listener_->onTouchCancelled = [this](Touch&) {
        if (selected_) selected_->unselected();
        selected_ = nullptr;
    };
}

void Menu::addItem(std::shared_ptr<MenuItem> item, int tag) {
    if (!item) return;
    if (tag != Node::kNoTag) item->setTag(tag);
    addChild(item);
}

void Menu::onEnter() {
    runtime().events().removeTouchListener(listener_.get());
    runtime().events().addTouchListener(listener_, this);
}

MenuItem* Menu::itemAt(const Vec2& world) const {
    // The item drawn on top wins.
    const auto& kids = getChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isEnabled() || !item->isVisibleInTree()) continue;
        Affine t = item->getNodeToWorldTransform();
        if (t.a * t.d - t.b * t.c == 0) continue;
        Vec2 local = t.inverse().apply(world);
        const Size& s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

}  // namespace engine
