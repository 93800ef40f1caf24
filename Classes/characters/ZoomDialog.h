#pragma once

#include <optional>

#include "Classes/characters/HeartGauge.h"
#include "Classes/common/HeldSheet.h"
#include "Classes/dialogs/Dialog.h"
#include "engine/base/Value.h"

/// The close-up: one cat, large, in its corner of the stage. Here the player pets it, which fills its
/// closeness gauge, and feeds it.
class ZoomDialog : public Dialog<ZoomDialog> {
public:
    ZoomDialog() : Dialog({.backdrop = Backdrop::None}) {}
    ~ZoomDialog() override;

    bool init() override;
    void onEnter() override;

private:
    friend struct ZoomDialogCreator;

    // Pictures and buttons (ZoomDialog.cpp)
    engine::Node& statusPanel() const { return child("imgStatusBase"); }
    void showCat();
    void setImgs();
    void updateInteriorItemCallback();
    void setControlsVisible(bool visible);
    void screenShotSavedFinish() { setControlsVisible(true); }
    void showBadge();
    void menuTouchEvent();
    void shareTouchEvent();
    void onClose();

    // The closeness gauge (ZoomGauge.cpp)
    void setHearts();
    void completeLevel(int level);
    void charaTapCallback();

    // Feeding (ZoomFeeding.cpp)
    void setUpFood();
    void setFoodStatus(bool animated);
    void foodTouchEvent();
    void runFoodAnimation();
    void updateFoodSE(float);

    common::HeldSheet sheet_{"res/stage/zoom_common.plist"};
    CharaId charaId_ = 0;
    CharaInfo charaInfo_;
    /// None for an id without an entry.
    std::optional<HeartGauge> gauge_;
    engine::Node* foodFrame_ = nullptr;
    bool feeding_ = false;
};

using ZoomDialogReader = common::LayoutReader<ZoomDialog>;

struct ZoomDialogCreator {
    static engine::RefPtr<ZoomDialog> createLayer(CharaId charaId);
};
