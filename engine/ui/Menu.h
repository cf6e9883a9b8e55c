#pragma once
// A menu holds items; a tap on an enabled item runs its callback with the item. The item under
// the finger shows its pressed look while held.
#include <functional>
#include <memory>
#include <string>

#include "engine/events/Events.h"
#include "engine/scene/Sprite.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem& item)>;

    MenuItem();
    // Normal and pressed images by path; an empty pressed path reuses the normal picture.
    static std::shared_ptr<MenuItem> createWithImages(const std::string& normal,
                                                      const std::string& pressed,
                                                      Callback cb = nullptr);
    // Normal and pressed looks as sprites (e.g. a scaled or tinted copy).
    static std::shared_ptr<MenuItem> createWithSprites(std::shared_ptr<Sprite> normal,
                                                       std::shared_ptr<Sprite> pressed,
                                                       Callback cb = nullptr);

    void setCallback(Callback cb) { callback_ = std::move(cb); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void setNormalSprite(std::shared_ptr<Sprite> s);
    void setPressedSprite(std::shared_ptr<Sprite> s);
    Sprite* getNormalSprite() const { return normal_.get(); }
    Sprite* getPressedSprite() const { return pressed_.get(); }
    void selected();
    void unselected();
    void activate();
    bool isSelected() const { return selected_; }
    // Sizes the item to its normal look as drawn (with the look's own scale) and centres both
    // looks; call it after changing a look's picture or scale.
    void updateLayout();

private:
    std::shared_ptr<Sprite> normal_, pressed_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class Menu : public Node {
public:
    Menu();
    static std::shared_ptr<Menu> create() { return std::make_shared<Menu>(); }
    void addItem(std::shared_ptr<MenuItem> item, int tag = Node::kNoTag);
    void setEnabled(bool e) { enabled_ = e; }
    void onEnter() override;

private:
    MenuItem* itemAt(const Vec2& world) const;
    TouchListenerPtr listener_;
    MenuItem* selected_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
