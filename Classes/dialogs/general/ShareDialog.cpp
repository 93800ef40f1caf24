#include "Classes/dialogs/general/ShareDialog.h"

#include "Classes/Ext/SnsShare.h"
#include "Classes/common/Common.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "engine/render/PngFiles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

constexpr float kPreviewWidth = 0.48f * kDesignSize.width;

struct Service {
    std::string_view button;
    const char* logLine;
    Ext::ShareTarget target;
};

constexpr Service kServices[] = {
    {"btnTwitter", "推特", Ext::ShareTarget::Twitter},
    {"btnLine", "LINE", Ext::ShareTarget::Screenshot},
    {"btnFacebook", "FACE BOOK", Ext::ShareTarget::Screenshot},
};

}  // namespace

void ShareDialog::onEnter() {
    Dialog::onEnter();
    observe(notice::kScreenShotTrimmingFinish, &ShareDialog::savedScreenShotCallback);
    observe(notice::kScreenShotFailed, [this](Ref*) { hide(); });
    panel_ = &child<Sprite>("imgDialog");
    preview_ = &panel_->child<Sprite>("imgCapture");
    bind(panel_->child<Button>("btnClose"), &ShareDialog::onClose);
    for (const Service& service : kServices)
        bind(panel_->child<Button>(service.button), &ShareDialog::onButton);
}

void ShareDialog::onEnterTransitionDidFinish() {
    Dialog::onEnterTransitionDidFinish();
    backdrop().setOpacity(0);
    panel_->setVisible(false);
    // While the screen is captured and cropped, so that the frame which shows the panel need not wait.
    decodePicturesAhead(*panel_);
    notifications::post(notice::kScreenShotStart);
    Common::saveScreenShots();
}

void ShareDialog::savedScreenShotCallback() {
    const std::string path = Common::screenShotPath();
    log("取得したパス:%s", path.c_str());
    preview_->setPicture(path);
    preview_->setScale(kPreviewWidth / preview_->contentSize().width);
    panel_->setVisible(true);
}

void ShareDialog::onButton(Button& sender) {
    trace("onButton");
    const auto savingNotice = CommonDialogCreator::createLayer(message::kScreenShotSave);
    savingNotice->showPriority();

    const Service& service = *std::ranges::find(kServices, sender.name(), &Service::button);
    log("%s", service.logLine);
    // A newer capture may still be on its way to the file: the share sheet gets the picture whole, or
    // nothing.
    pngFiles::whenWritten(Common::screenShotPath(), [savingNotice, &service](bool saved) {
        // The notice has no close button, and only a share sheet that opened will report its end.
        if (saved &&
            Ext::SnsShare::showShareDialog(Common::getShareText(Common::kShareTemplate), service.target))
            return;
        if (savingNotice->parent()) savingNotice->hide();
    });
    Sounds::playSE(sound::kConfirm);
}
