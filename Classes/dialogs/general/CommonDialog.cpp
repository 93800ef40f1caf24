/*
 * Builds a message box from one entry of a property list and acts on the player's answer. A
 * creator sets the key, and for special boxes the kind and its data, before the box enters;
 * onEnter then uses the key to read the entry. That entry supplies the button pictures, the notice
 * that yes posts and, except in the tutorial, the text.
 */
#include "Classes/dialogs/general/CommonDialog.h"

#include "Classes/Ads/AdManager.h"
#include "Classes/characters/ButterflyKind.h"
#include "Classes/characters/CatRules.h"
#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Labels.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/scenes/DownloadScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/Store.h"

using namespace engine;
using namespace common;

namespace {

constexpr const char* kChoices[] = {"btnRight", "btnLeft", "btnCenter"};
constexpr float kChoiceDelay = 0.2f;  // Or the tap that follows the one that opened the box would answer it.

// Looks only at the main stage's cats; one counts as locked while it still needs at least one tap.
bool stageHasLockedCat() {
    const RoomInfo& room = Common::getRoomInfo(DataManager::getInstance()->getMainStageType());
    return std::ranges::any_of(room.at("characters").asVector(),
                               [](const Value& cat) { return cats::tapsToUnlock(cat.asMap()) > 0; });
}

// When no video can be shown, neither the bonus time nor the saved flag changes, though onYes
// still posts its notice and hides the box.
void startMovieCharacterVideo() {
    if (!Ads::AdManager::canShowVideo()) return;
    DataManager::getInstance()->setLastBonusTime();
    saved::kMovieCharacter.set(true);
    Ads::AdManager::showVideo();
}

}  // namespace

RefPtr<CommonDialog> CommonDialogCreator::createLayer(std::string key) {
    auto box = CommonDialogReader::load();
    box->key_ = std::move(key);
    return box;
}

// One test picks both the saved incentive and the text, so the reward the box promises is the one
// on record. It is saved when the box is made, before the player answers.
RefPtr<CommonDialog> CommonDialogCreator::createMovieCharacter(CharaInfo movieCharacter) {
    const bool offersTaps = stageHasLockedCat();
    saved::kMovieCharacterInsentiveType.set(offersTaps ? kTapIncentive : kPointIncentive);
    auto box = createLayer(offersTaps ? message::kMovieCharacterTap : message::kMovieCharacterPoint);
    box->kind_ = CommonDialogKind::MovieCharacter;
    box->movieCharacter_ = std::move(movieCharacter);
    return box;
}

RefPtr<CommonDialog> CommonDialogCreator::createTutorialLayer(std::string text) {
    auto box = createLayer(message::kTutorial);
    box->kind_ = CommonDialogKind::Tutorial;
    box->tutorialText_ = std::move(text);
    return box;
}

RefPtr<CommonDialog> CommonDialogCreator::createDownloadAskLayer(CharaId charaId) {
    auto box = createLayer(message::kDownloadAsk);
    box->kind_ = CommonDialogKind::DownloadAsk;
    box->charaId_ = charaId;
    return box;
}

void CommonDialog::onEnter() {
    Dialog::onEnter();
    observe(notice::kScreenShotTrimmingFinish, &CommonDialog::finishScreenShotSave);
    observe(notice::kScreenShotImageFinish, &CommonDialog::finishScreenShotSave);
    frame_ = &child<Sprite>("imgFrame");
    buttons_ = &frame_->child("buttons");

    log("きー:%s", key_.c_str());
    entry_ = readValueMap("infos/CommonDialog.plist").at(key_).asMap();
    showText();
    setUpChoices();

    // The two quiet boxes set no sound here and show no close button. A tutorial box keeps its
    // sound but hides the button too, so that it isn't closed without passing through the choices.
    const bool quiet = key_ == message::kScreenShotSave || key_ == message::kMovieInsentiveTapDouble;
    if (!quiet) opening_.sound = key_ == message::kPicBookNew ? sound::kPicBookDialog : sound::kDialog;
    auto& closeButton = buttons_->child<Button>("btnClose");
    closeButton.setVisible(!quiet && kind_ != CommonDialogKind::Tutorial);
    bind(closeButton, &CommonDialog::onClose);
}

Label& CommonDialog::addLabel(std::string text, VAlign align) {
    auto& label = frame_->addChild(Label::create(kMainFont, std::move(text)));
    label.setPosition(frame_->contentSize().center());
    label.setColor(kInk);
    label.setAlignment(HAlign::Center, align);
    label.setDimensions(frame_->contentSize());
    return label;
}

// A tutorial box shows the text its creator was given and ignores that of the entry. In a video
// offer the entry's text is a pattern that takes the cat's name. The screenshot box gets a second,
// smaller label below the first.
void CommonDialog::showText() {
    if (kind_ == CommonDialogKind::Tutorial) return showTutorialText();
    std::string text = entry_.at("text").asString();
    if (kind_ == CommonDialogKind::MovieCharacter)
        text = fillFormat(text, movieCharacter_.at("name").asString());
    addLabel(text, VAlign::Center);
    if (key_ != message::kScreenShotSave) return;

    auto& hint = addLabel("可能会耗费些时间。\n「待机」键出现后\n按下「待机」键稍等。", VAlign::Bottom);
    hint.setPosition(hint.position() - Vec2{0, 50});
    hint.setScale(0.6f);
}

void CommonDialog::showTutorialText() {
    const TutorialNo step = DataManager::getInstance()->getTutorialNo();
    const bool withButterfly = step == tutorial::kMeetButterfly || step == tutorial::kMeetGoldButterfly;
    auto& label = addLabel(tutorialText_, withButterfly ? VAlign::Top : VAlign::Center);
    label.setScale(0.95f);
    if (!withButterfly) return;

    const auto [width, height] = frame_->contentSize();
    // Anchored at its top centre, the label hangs from the given point and grows downwards,
    // whatever its scale. In a frame 600 high its top is at 500 and the butterfly is centred at
    // 200.
    label.setAnchor({0.5f, 1});
    label.setPosition({width / 2, height - 100});
    auto& butterfly = frame_->addChild(Sprite::create());
    butterfly.setPosition({width / 2, height / 3});
    butterfly.setScale(2);
    flutter(butterfly, step == tutorial::kMeetButterfly ? ButterflyKind::Normal : ButterflyKind::Gold);
}

// The entry's enableBtn names the buttons to show and the picture of each; the others are hidden.
// The right button means no, the left and the centre one both mean yes, so onYes needn't know
// which was tapped.
void CommonDialog::setUpChoices() {
    const ValueMap& pictures = entry_.at("enableBtn").asMap();
    for (const std::string_view name : kChoices) {
        auto& button = buttons_->child<Button>(name);
        bind(button, name == "btnRight" ? &CommonDialog::onNo : &CommonDialog::onYes);
        button.setVisible(pictures.contains(name));
        if (button.isVisible()) setBtn(button, pictures.at(name).asString());
    }
    enableDialogButtons(false);
    frame_->runAfter(kChoiceDelay, [this] { enableDialogButtons(true); });
}

void CommonDialog::enableDialogButtons(bool enabled) {
    for (const char* name : kChoices) buttons_->child<Button>(name).setEnabled(enabled);
}

// The work of the box comes before the notice, so whoever receives the notice finds that work
// already begun. Doubled taps go by the key and not by the kind, since createLayer alone leaves
// the kind Plain.
void CommonDialog::onYes() {
    trace("onYes");
    if (kind_ == CommonDialogKind::MovieCharacter) startMovieCharacterVideo();
    if (kind_ == CommonDialogKind::Tutorial) tutorial::advance();
    if (kind_ == CommonDialogKind::DownloadAsk)
        Director::instance().replaceScene(DownloadScene::createScene(Common::checkDownloadFile(charaId_)));
    if (key_ == message::kMovieInsentiveTapDouble) Common::startTapDouble();
    notifications::post(entry_.at("notice").asString());
    Sounds::playSE(sound::kConfirm);
    hide();
}

// Overridden so that yes and no alike reach the retry.
void CommonDialog::hide() {
    // The box says that the game saves by itself once there is room, which the player may just have made.
    if (key_ == message::kSaveFailed) Store::instance().retry();
    Dialog::hide();
}

void CommonDialog::onNo() {
    trace("onNo");
    Sounds::playSE(sound::kConfirm);
    hide();
}

// Tutorial boxes hide this button, so the step is advanced here for a box of another kind that is
// closed during the tutorial.
void CommonDialog::onClose() {
    trace("onClose");
    tutorial::advanceAt(tutorial::kCloseBookNotice);
    close();
}

// The screenshot box has no close button; either of the two notices takes it down without a tap.
void CommonDialog::finishScreenShotSave() {
    trace("finishScreenShotSave");
    hide();
}
