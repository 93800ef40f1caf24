#include "desktop/Cover.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace desktop {
namespace {

constexpr int kBackdropOpacity = 150;

}  // namespace

bool Cover::init(const std::string& layoutFile) {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::Swallows);
    addChild(ColorLayer::create({0, 0, 0}, kBackdropOpacity));
    layout_ = &addChild(loadLayout(layoutFile));
    return true;
}

void Cover::onEnter() {
    Layer::onEnter();
    ++openCount_;
    Director::instance().pause();
    // As on a phone, the other app's screen ends the touch that was under way in the game.
    Director::instance().cancelTouch();
}

void Cover::onExit() {
    if (--openCount_ == 0) Director::instance().resume();
    Director::instance().cancelTouch();
    Layer::onExit();
}

Card& Card::show(const std::string& layoutFile) {
    return Director::instance().overlay().addChild(make<Card>(layoutFile));
}

}  // namespace desktop
