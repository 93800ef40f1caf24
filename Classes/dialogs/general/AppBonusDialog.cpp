/*
 * Lists other apps from a property list, shows for each banner whether its app is installed, and
 * opens the store entry of a tapped one. The number of an entry, kept as the banner's tag, links
 * button, install check and store address.
 */
#include "Classes/dialogs/general/AppBonusDialog.h"

#include "Classes/Ext/OpenUrl.h"
#include "Classes/common/Common.h"
#include "engine/base/Text.h"
#include "engine/storage/PropertyList.h"
#include "engine/ui/Label.h"

using namespace engine;
using namespace common;

namespace {

constexpr float kInstallCheckInterval = 5;

}  // namespace

void AppBonusDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    panel.child<Label>("textMessage").setText("安装以下游戏\n【店】里的商品会打折！\n和每日折扣并用后");
    bind(panel.child<Button>("btnClose"), &AppBonusDialog::onClose);

    apps_ = readValueMap(Common::kOtherAppsFile);
    // Entries count from 1 without gaps: with three, app1 to app3 are looked for. One without a
    // button in the layout is passed over.
    for (int number = 1; number <= static_cast<int>(apps_.size()); ++number) {
        auto* banner = panel.child("apps").findChild<Button>(format("app%d", number));
        if (!banner) continue;
        banner->setTag(number);
        bind(*banner, &AppBonusDialog::onBanner);
        banners_.push_back(banner);
    }
    // Without this first call the labels would keep the layout's text until the timer fires.
    updateInstallCheck(0);
    schedule(&AppBonusDialog::updateInstallCheck, kInstallCheckInterval);
}

void AppBonusDialog::updateInstallCheck(float) {
    for (Button* banner : banners_) {
        const bool installed = Common::isAppBonus(banner->tag());
        banner->child<Label>("textInstall").setText(installed ? "インストール：済" : "インストール：未");
    }
}

void AppBonusDialog::onBanner(Button& banner) {
    trace("onBanner");
    Ext::OpenUrl::show(apps_.at(banner.tag()).asMap().at("android_store").asString());
}
