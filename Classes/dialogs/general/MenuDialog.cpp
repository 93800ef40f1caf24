/*
 * Leads from the menu to the other dialogs through a single table of buttons. onEnter binds each
 * button in it to one handler, which finds the entry again by the sender's name, asks the tutorial
 * for leave, opens the dialog and hides the menu.
 */
#include "Classes/dialogs/general/MenuDialog.h"

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Sheets.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/HowToDialog.h"
#include "Classes/dialogs/general/PicBookListDialog.h"
#include "Classes/dialogs/general/SettingDialog.h"
#include "Classes/dialogs/general/StampDialog.h"
#include "Classes/dialogs/shop/ItemCategoryListDialog.h"
#include "Classes/dialogs/shop/ShopStageListDialog.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"

using namespace engine;
using namespace common;

namespace {

struct Entry {
    std::string_view button;
    void (*open)();
    /// The one step of the tutorial at which the button works, if there is any.
    std::optional<tutorial::Step> step = {};
};

// Gives each creator a plain function of the same type, so that its address fits in the constant
// table.
template <class Creator>
void open() {
    Creator::createLayer()->showPriority();
}

// Has its own function because this dialog must be told the stage, which open() can't pass.
void openMakeover() {
    ItemCategoryListDialogCreator::createLayer(DataManager::getInstance()->getMainStageType())
        ->showPriority();
}

void openStickers() {
    log("表情");
    open<StampDialogCreator>();
}

// A button added here needs one of the same name in the layout, and no change to the handler.
constexpr Entry kEntries[] = {
    {"btnPicBook", open<PicBookListDialogCreator>, tutorial::kOpenBook},
    {"btnMakeover", openMakeover, tutorial::kOpenMakeover},
    {"btnShop", open<ShopStageListDialogCreator>, tutorial::kOpenShop},
    {"btnHowTo", open<HowToDialogCreator>},
    {"btnSetting", open<SettingDialogCreator>},
    {"btnStamp", openStickers},
};

// The sheet is added first because the frames are looked up in it by name. The number beside each
// pose is its length in units of 0.1 seconds: 2 + 2 + 5 + 2 + 2 + 5 makes a cycle of 1.8 seconds.
void animateSticker(Sprite& sticker) {
    frames::addSheet(sheet::kGameCommon);
    const auto pose = [](int number) { return format("menu/stamp/stamp_button_%d.png", number); };
    sticker.runAction(act::repeatForever(act::animate(Animation::create(
        {{pose(1), 2}, {pose(2), 2}, {pose(3), 5}, {pose(2), 2}, {pose(1), 2}, {pose(4), 5}}, 0.1f,
        Animation::End::RestoresFrame))));
}

}  // namespace

bool MenuDialog::init() {
    if (!Dialog::init()) return false;
    textures::purgeUnused();
    return true;
}

void MenuDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    for (const Entry& entry : kEntries) bind(panel.child<Button>(entry.button), &MenuDialog::menuTouchEvent);
    bind(panel.child<Button>("btnClose"), &MenuDialog::onClose);
    panel.child("btnPicBook").child("imgBatch").setVisible(DataManager::getInstance()->mustShowBadge());
    panel.child("btnShop").child("imgBatch").setVisible(Common::isShopSale());
    animateSticker(panel.child("btnStamp").child<Sprite>("imgAnime"));
}

void MenuDialog::menuTouchEvent(Button& sender) {
    trace("menuTouchEvent", sender.name());
    // The search can't fail as long as only buttons from the table are bound to this handler; for
    // another it would give the end of the table, which must not be read.
    const Entry& entry = *std::ranges::find(kEntries, sender.name(), &Entry::button);
    // An entry without a step passes false, just like one whose step isn't the current one. A
    // refused tap makes no sound here and leaves the menu open.
    if (!tutorial::admits(entry.step && tutorial::isAt(*entry.step))) return;
    Sounds::playSE(sound::kConfirm);
    // In this order the stack is never empty, so the cats stay still.
    entry.open();
    hide();
}

void MenuDialog::onClose() { closeUnlessInTutorial(); }
