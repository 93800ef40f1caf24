/*
 * Builds the close-up of one cat and answers its buttons. The creator loads the layout and then
 * stores the id and the cat's entry, which onEnter() needs for choosing the bowls, the backdrop
 * and the figure. From there on notifications drive the dialog: a changed item redraws the
 * backdrop, a finished screenshot brings the controls back, and a tap on the cat updates the
 * gauge. Closing posts the item notification itself before the dialog hides.
 */
#include "Classes/characters/ZoomDialog.h"

#include "Classes/characters/Backdrop.h"
#include "Classes/characters/Character.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/StageImage.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/MenuDialog.h"
#include "Classes/dialogs/general/ShareDialog.h"
#include "engine/base/Text.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr CharaId kCatByTheFence = 21;

/// One tree reaches over the fence behind that cat.
void addTreeOverFence(Node& backdrop, StageNo stageNo) {
    // Only the tree with this item number gets the extra picture; with any other tree placed,
    // nothing is added.
    constexpr int kOverhangingTree = 5;
    log("キャラ21でフェンス");
    const int tree = placedItem(stageNo, "wood");
    log("woodItemNo:%d", tree);
    if (tree == kOverhangingTree) addToBackdrop(backdrop, "wood", "res/stage/zoom/zoom21_01.png", kTopLeft);
}

// Does nothing unless the tutorial is at kLookAtGauge. The step is set to kLookAtMarks before
// advance(), so that the advance starts from there and not from the gauge.
void skipLookingAtMarks() {
    if (!tutorial::isAt(tutorial::kLookAtGauge)) return;
    DataManager::getInstance()->setTutorialNo(tutorial::kLookAtMarks);
    tutorial::advance();
}

}  // namespace

// The id and the entry are filled in only after the layout is loaded, so code that depends on them
// belongs in onEnter() and not in the constructor. An unknown id gives an empty entry, which
// onEnter() checks for.
RefPtr<ZoomDialog> ZoomDialogCreator::createLayer(CharaId charaId) {
    log("ZoomDialogCreator::createLayer  %d", charaId);
    auto dialog = ZoomDialogReader::load();
    dialog->charaId_ = charaId;
    dialog->charaInfo_ = Common::getCharaInfo(charaId);
    return dialog;
}

ZoomDialog::~ZoomDialog() { textures::purgeUnused(); }

bool ZoomDialog::init() {
    if (!Dialog::init()) return false;
    textures::purgeUnused();
    return true;
}

void ZoomDialog::onEnter() {
    Dialog::onEnter();
    observe(notice::kUpdateInteriorItem, &ZoomDialog::updateInteriorItemCallback);
    observe(notice::kScreenShotFinish, &ZoomDialog::screenShotSavedFinish);
    observe(notice::kShowMenuBadge, &ZoomDialog::showBadge);
    bind(child("imgZoomButtonBg").child<Button>("btnZoomIcon"), &ZoomDialog::onClose);
    bind(child<Button>("btnMenu"), &ZoomDialog::menuTouchEvent);
    bind(child<Button>("btnShare"), &ZoomDialog::shareTouchEvent);
    statusPanel().child<Button>("btnTutorial").onTap(skipLookingAtMarks);
    // Runs even for a cat without an entry, because it sets foodFrame_, which setControlsVisible()
    // dereferences.
    setUpFood();
    setImgs();
    // Leaving here also keeps the tap callback unobserved, so that it can't reach setHearts()
    // while gauge_ is empty.
    if (!charaInfo_.contains("id")) return log("情報なし.return;");

    showCat();
    gauge_.emplace(statusPanel());
    observe(notice::kZoomCharacterTapping, &ZoomDialog::charaTapCallback);
    setHearts();
    showBadge();
}

// The position, scale and name are required keys of the entry. The two labels are optional: a
// layout without them is shown without the text.
void ZoomDialog::showCat() {
    child("characters")
        .addChild(Character::createFigure(charaInfo_, Character::pointOf(charaInfo_.at("zoomPos")),
                                          charaInfo_.at("zoomScale").asFloat(), CharaViewType::CloseUp));
    if (auto* name = statusPanel().findChild<Label>("labelName"))
        name->setText(charaInfo_.at("name").asString());
    if (auto* number = statusPanel().findChild<Label>("labelPicNo"))
        number->setText(format("图鉴 No%d", charaId_));
    child("imgZoomButtonBg")
        .child<Sprite>("imgZoomButtonCharacter")
        .setPicture(Character::zoomFace(charaId_));
}

void ZoomDialog::setImgs() {
    // Also the way out for an empty entry: the backdrop and "imgHorror" then stay as the layout
    // has them.
    const Value* usual = charaInfo_.find("zoomImgs");
    if (!usual) return;
    child("imgHorror").setVisible(Common::isHorror());
    const TimeDivision division = Common::getTimeDivision();
    log("時間区分:%d", static_cast<int>(division));

    const StageNo stageNo = DataManager::getInstance()->getMainStageType();
    // A stage can replace the usual list. On stage 2 the key is "zoomImgs_type+2", with the plus
    // sign as part of it; without that key, "zoomImgs" applies.
    const Value entries = charaInfo_.get(format("zoomImgs_type+%d", stageNo), *usual);
    Node& backdrop = child("imgs");
    for (const Value& entry : entries.asVector()) {
        const StageImage image(entry);
        log("レイヤー画像タイプ:%s", image.type().c_str());
        for (const std::string& path : image.paths(StageImage::View::CloseUp, stageNo, division))
            addToBackdrop(backdrop, image.name(), path, kTopLeft);
        if (charaId_ == kCatByTheFence && image.isCollection() && image.name() == "fence")
            addTreeOverFence(backdrop, stageNo);
    }
}

void ZoomDialog::updateInteriorItemCallback() {
    trace("updateInteriorItemCallback");
    // setImgs() only adds pictures, so without this step each update would stack another backdrop
    // on the old one.
    child("imgs").removeAllChildren();
    setImgs();
}

void ZoomDialog::setControlsVisible(bool visible) {
    for (const char* name : {"imgZoomButtonBg", "btnMenu", "btnShare"}) child(name).setVisible(visible);
    statusPanel().setVisible(visible);
    // Only the frame that setUpFood() chose is switched; showing both would put two sets of bowls
    // on the screen.
    foodFrame_->setVisible(visible);
}

void ZoomDialog::showBadge() {
    child("btnMenu").child("imgBatch").setVisible(DataManager::getInstance()->mustShowBadge());
}

void ZoomDialog::menuTouchEvent() {
    trace("menuTouchEvent");
    if (tutorial::isRunning()) return;
    Sounds::playSE(sound::kConfirm);
    MenuDialogCreator::createLayer()->showPriority();
}

void ZoomDialog::shareTouchEvent() {
    trace("shareTouchEvent");
    if (tutorial::isRunning()) return;
    Sounds::playSE(sound::kConfirm);
    // The controls come back through screenShotSavedFinish(), so they stay hidden until
    // kScreenShotFinish is posted.
    setControlsVisible(false);
    ShareDialogCreator::createLayer()->showPriority();
}

void ZoomDialog::onClose() {
    trace("onNo");
    // Checked first, so that a tap the tutorial doesn't admit makes no sound, redraws nothing and
    // leaves the dialog open.
    if (!tutorial::admits(tutorial::kCloseCloseUp)) return;
    Sounds::playSE(sound::kClose);
    // The stage and the sub stage redraw on this, and so show a feeding.
    notifications::post(notice::kUpdateInteriorItem);
    hide();
}
