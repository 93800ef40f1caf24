#pragma once

#include "Classes/common/HeldSheet.h"
#include "Classes/dialogs/Dialog.h"

/// Takes a picture of the scene, shows it, and hands it to the share sheet. It is invisible until the picture
/// is ready, and closes when there can be none.
class ShareDialog : public Dialog<ShareDialog> {
public:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

private:
    void savedScreenShotCallback();
    void onButton(engine::Button& sender);

    common::HeldSheet sheet_{"res/share.plist"};
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* preview_ = nullptr;
};

using ShareDialogReader = common::LayoutReader<ShareDialog>;
using ShareDialogCreator = common::LayoutCreator<ShareDialog>;
