#pragma once

#include "Classes/dialogs/Dialog.h"
#include "engine/base/Value.h"

/// The banners of our other apps, each of which lowers the prices of one stage while it is installed.
class AppBonusDialog : public Dialog<AppBonusDialog> {
public:
    AppBonusDialog() : Dialog({.sound = sound::kDialog}) {}

    void onEnter() override;

private:
    void updateInstallCheck(float);
    void onBanner(engine::Button& banner);

    engine::ValueMap apps_;
    /// Those that have an entry in `apps_`, tagged with its number.
    std::vector<engine::Button*> banners_;
};

using AppBonusDialogReader = common::LayoutReader<AppBonusDialog>;
using AppBonusDialogCreator = common::LayoutCreator<AppBonusDialog>;
