/*
 * Helpers that place and fill what the scenes show: they fit nodes to the window height, make or
 * change sprites, keep clouds drifting and load the ads. For sprites, a path that contains the
 * marker is read as a picture file; without it, the path is the name of a frame.
 */
#include "Classes/Ads/AdManager.h"
#include "Classes/common/Common.h"
#include "Classes/common/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Chance.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace common {
namespace {

constexpr int kCloudCount = 3;
constexpr int kCloudShapes = 3;

/// The installed file, else the downloaded one, else a transparent stand-in.
std::string locatePicture(const std::string& path) {
    constexpr std::string_view kZoomFolder = "res/stage/zoom/";
    if (files::exists(path)) return path;
    // Downloaded pictures lie in the writable folder without the zoom folder:
    // "res/stage/zoom/a.png" is looked for there as "a.png". The min() keeps substr() from
    // throwing on a path shorter than the prefix.
    const std::string bareName = path.substr(std::min(kZoomFolder.size(), path.size()));
    log("zoom画像パス 一部削除後:%s", bareName.c_str());
    const std::string downloaded = files::writablePath() + bareName;
    return files::exists(downloaded) ? downloaded : kSpacerPicture;
}

bool namesFile(const std::string& path, std::string_view marker) { return path.find(marker) != path.npos; }

void drift(Sprite& cloud) {
    const float x = 600 + randomBelow(250);
    const float y = 400 + randomBelow(170);
    cloud.setAnchor({0.5f, 1});
    cloud.setScale(0.7f);
    cloud.setPosition({x, y});
    log("雲作成 x:%f, y:%f", x, y);
    const float seconds = 8 + randomBelow(10);
    // The cloud keeps its height, passes the left edge and removes itself, which leaves room for
    // addCloud() to add another.
    cloud.runAction(act::sequence(act::moveTo(seconds, {-100, y}), act::removeSelf()));
}

}  // namespace

void Common::setNodeHeightPosition(Node& node) {
    log("Common::setNodeHeightPosition");
    const double height = Director::instance().winSize().height;
    log("上から %f 子の数:%d", height, node.childCount());
    for (const auto& child : node.children()) {
        if (child->name() == kBackdropName) continue;
        const auto [x, y] = child->position();
        log("設定の高さ:%f", y);
        // Keeps each child's distance from the top: in a window 100 points higher than the design,
        // y = 500 becomes 600. The shift adds up, so a second call on the same node moves the
        // children again.
        child->setPosition({x, static_cast<float>(y + (height - kDesignSize.height))});
    }
}

RefPtr<Sprite> Common::createSpriteLocalOrPlist(const std::string& path, std::string_view marker, Vec2 anchor,
                                                Vec2 position) {
    const auto frame = namesFile(path, marker) ? frames::ofFile(locatePicture(path)) : frames::named(path);
    // Callers have to expect null when there is no such frame.
    if (!frame) return nullptr;
    auto sprite = Sprite::create();
    sprite->setFrame(*frame);
    sprite->setAnchor(anchor);
    sprite->setPosition(position);
    return sprite;
}

void Common::setChangeSprite(Sprite& sprite, const std::string& path, std::string_view marker) {
    // The path is used as it stands, without the search among downloaded files that
    // createSpriteLocalOrPlist() makes. If no frame is found, the sprite keeps its picture.
    if (const auto frame = namesFile(path, marker) ? frames::ofFile(path) : frames::named(path))
        sprite.setFrame(*frame);
}

void Common::addCloud(Node& parent, std::string_view pattern) {
    // Tops the parent up to three. Every child counts, so other children of this node would take
    // the place of clouds.
    for (int count = parent.childCount(); count < kCloudCount; ++count) {
        drift(parent.addChild(Sprite::create(fillFormat(pattern, randomBelow(kCloudShapes) + 1))));
    }
}

void Common::loadAd() {
    constexpr float kBannerHeight = 100;
    Ads::AdManager::loadAllScreen();
    // Worked out from the frame size, not the design size: a frame 1920 high puts the banner at y
    // = 1820.
    Ads::AdManager::loadBanner({0, Director::instance().frameSize().height - kBannerHeight});
    saved::kVarnixLoaded.set(false);
}

}  // namespace common
