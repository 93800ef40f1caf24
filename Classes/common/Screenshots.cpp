#include "Classes/Ext/OpenUrl.h"
#include "Classes/Ext/SnsShare.h"
#include "Classes/common/Common.h"
#include "Classes/common/Notices.h"
#include "Classes/common/SavedKeys.h"
#include "Classes/common/Settings.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "engine/render/PngFiles.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace common {
namespace {

constexpr char kFileName[] = "screenshot.png";
/// The stage and the sub stage, without the status layer.
constexpr float kKeptPoints = 870;

void capture(std::function<void(Image picture)> then) {
    log("屏幕截图！%s", Common::screenShotPath().c_str());
    Director::instance().captureScreen([then = std::move(then)](Image picture) {
        if (picture.pixels.empty()) log("屏幕截图失败！");
        then(std::move(picture));
    });
    log("saveToFile直前！");
}

/// The last notification comes in any case: hidden controls and the saving notice are waiting for it.
void finishTrimming(bool saved) {
    if (saved) {
        log("スクショパス:%s", Common::screenShotPath().c_str());
        return notifications::post(notice::kScreenShotTrimmingFinish);
    }
    notifications::post(notice::kScreenShotFailed);
    notifications::post(notice::kScreenShotTrimmingFinish);
    // Only now, since that notification closes every message box.
    CommonDialogCreator::createLayer(message::kScreenShotSaveFailed)->showPriority();
}

/// The part of a captured frame that its file keeps, logged: the picture may have come from a window that has
/// been resized since.
Rect keptPart(Size frame) {
    const float ratio = frame.width / kDesignSize.width;
    log("frameSize width:%f, height:%f", frame.width, frame.height);
    log("比率 %f", ratio);
    log("トリミング高さ:%f", frame.height - ratio * kKeptPoints);
    return {0, 1, frame.width, std::floor(std::min(ratio * kKeptPoints, frame.height - 1))};
}

}  // namespace

std::string Common::screenShotPath() { return files::writablePath() + kFileName; }

void Common::saveScreenShots() {
    capture([](Image picture) {
        notifications::post(notice::kScreenShotFinish);
        if (picture.pixels.empty()) return finishTrimming(false);
        CommonDialogCreator::createLayer(message::kScreenShotSave)->showPriority();
        // The crop is cut from the capture in memory and takes its place in the file: one write rather than
        // two, and the write starts at once.
        const std::string path = screenShotPath();
        textures::forget(path);
        const Rect kept = keptPart({static_cast<float>(picture.width), static_cast<float>(picture.height)});
        pngFiles::save(path, picture.part(kept), finishTrimming);
    });
}

void Common::screenShotTrimming() {
    const std::string path = screenShotPath();
    const auto picture = Sprite::create(path);
    if (!picture->hasPicture()) return finishTrimming(false);
    const Rect kept = keptPart(picture->contentSize());
    picture->setTextureRect(kept);
    picture->setAnchor({0, 0});
    // Dropped before the write, so that what shows the file next shows the crop.
    textures::forget(path);
    renderToFile(*picture, static_cast<int>(kept.width), static_cast<int>(kept.height), path, finishTrimming);
}

void Common::saveScreenShot(float) {
    capture([](Image picture) {
        if (picture.pixels.empty()) return;
        pngFiles::save(screenShotPath(), std::move(picture), [](bool saved) {
            const auto target = static_cast<Ext::ShareTarget>(saved::kScreenshotPlatform.get());
            if (saved) Ext::SnsShare::showShareDialog(getShareText(kShareTemplate), target);
        });
    });
}

std::string Common::getShareText(std::string_view pattern) {
    return fillFormat(pattern, settings::kShareUrl, "");
}

void Common::shareCompleteCallback() {
    log("Common::shareCompleteCallback");
    // Saved by the Java side, in numbers of its own.
    switch (saved::kSharePlatform.get()) {
        case 1:
            return log("LINE");
        case 2:
            return log("Twitter");
        default:
            return log("Facebook");
    }
}

void Common::reviewJump() { Ext::OpenUrl::show(settings::kStoreUrl); }

}  // namespace common
