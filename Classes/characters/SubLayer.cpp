/*
 * Shows one sub stage of the current stage, with its pictures, the cats at home, their food bowls
 * and the zoom button. The saved sub stage number is the source of truth: others store it and call
 * setSubLayer, which rebuilds only if the number differs from shownSubLayerNo_, while rebuild()
 * forces it. A tapped cat reaches setSelectedZoomIcon through a notice, and zoomTouchEvent then
 * opens the close-up of that choice. The pictures and the cats are children of base_, so onEnter
 * has to run before any of this.
 */
#include "Classes/characters/SubLayer.h"

#include "Classes/characters/Backdrop.h"
#include "Classes/characters/CatRules.h"
#include "Classes/characters/Character.h"
#include "Classes/characters/ZoomDialog.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Sheets.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/StageImage.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/scenes/MainScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/platform/Chance.h"

using namespace engine;
using namespace common;

namespace {

constexpr SubLayerNo kHauntedSubLayerNo = 6;

/// The room loads the sheets of one sub stage at a time, the other stages those of all three.
void addSheets(StageNo stageNo, SubLayerNo subLayerNo) {
    for (int no = firstSubStageOf(stageNo); no < firstSubStageOf(stageNo) + kSubStagesPerStage; ++no) {
        if (stageNo == 1 && no != subLayerNo) continue;
        for (const std::string& file : sheet::ofSubStage(no)) frames::addSheet(file);
    }
}

SubLayerNo savedSubLayerNo(StageNo stageNo) {
    const SubLayerNo first = firstSubStageOf(stageNo);
    const SubLayerNo saved = DataManager::getInstance()->getSubLayerNo(stageNo, first);
    // A missing number, or one outside this stage's range, falls back to the stage's first sub
    // stage.
    return saved >= first && saved < first + kSubStagesPerStage ? saved : first;
}

void fillBowls(Node& bowls, int days) {
    // With 2 days and three bowls, food1 and food2 are full and food3 is empty.
    for (int i = 1; i <= bowls.childCount(); ++i)
        bowls.child<Sprite>(format("food%d", i))
            .setPicture(days >= i ? "care/sub_esa_on.png" : "care/sub_esa_off.png");
}

}  // namespace

void SubLayer::onEnter() {
    TracedLayer::onEnter();
    observe(notice::kSubLayerCharacterTapped, &SubLayer::setSelectedZoomIcon);
    observe(notice::kUpdateInteriorItem, &SubLayer::updateInteriorItemCallback);
    base_ = &child<Sprite>("imgBase");
    // Hearts and hit areas of the upper cats would otherwise reach into the stage.
    base_->setClipsChildren(true);
    base_->child("imgs").setVisible(true);
    bind(zoomButton().child<Button>("btnZoomIcon"), &SubLayer::zoomTouchEvent);
    setSelectedZoomIcon(nullptr);
}

void SubLayer::onEnterTransitionDidFinish() {
    TracedLayer::onEnterTransitionDidFinish();
    setSubLayer();
    // Follows setSubLayer because the figure is looked up among the pictures that it has just
    // made.
    if (scene().isHorror() && shownSubLayerNo_ == kHauntedSubLayerNo) runHorrorFigure();
}

MainScene& SubLayer::scene() const { return dynamic_cast<MainScene&>(*parent()); }

void SubLayer::setSubLayer() {
    base_->child("imgHorror").setVisible(scene().isHorror());
    const SubLayerNo subLayerNo = savedSubLayerNo(scene().stageNo);
    addSheets(scene().stageNo, subLayerNo);
    // Stores the new number and compares the old one in a single step. If the sub stage is shown
    // already, its cats keep playing undisturbed; only the horror picture and the sheets are
    // brought up to date.
    if (std::exchange(shownSubLayerNo_, subLayerNo) == subLayerNo) return;

    showPictures();
    showCats();
    // The chosen cat belonged to the sub stage just left, so the zoom button loses its face.
    selectedCat_ = 0;
    setSelectedZoomIcon(nullptr);
}

void SubLayer::rebuild() {
    // 0 is no sub stage's number, so the comparison in setSubLayer cannot match and everything is
    // built anew.
    shownSubLayerNo_ = 0;
    setSubLayer();
}

void SubLayer::showPictures() {
    const ValueVector& subs = scene().roomInfo.at("subs").asVector();
    const auto sub = std::ranges::find(subs, shownSubLayerNo_,
                                       [](const Value& entry) { return entry.asMap().at("id").asInt(); });
    if (sub == subs.end()) throw DataError(format("infos/Room.plist: no sub stage %d", shownSubLayerNo_));

    Node& backdrop = base_->child("imgs");
    backdrop.removeAllChildren();
    // Read once for the whole loop, so that all pictures show the same time of day even if it
    // changes meanwhile.
    const TimeDivision division = Common::getTimeDivision();
    for (const Value& entry : sub->asMap().at("imgs").asVector()) {
        const StageImage image(entry);
        // Horror figures are added hidden; runHorrorFigure is what brings one into view.
        for (const std::string& path : image.paths(StageImage::View::SubStage, scene().stageNo, division))
            addToBackdrop(backdrop, image.name(), path, {0.5f, 0.5f}).setVisible(!image.isHorrorFigure());
    }
}

void SubLayer::showCats() {
    Node& figures = base_->child("characters");
    figures.removeAllChildren();
    Node& panels = base_->child("foodStatus");
    Node& panel = panels.child(format("sub%d", shownSubLayerNo_));
    for (const auto& each : panels.children()) {
        // A fade left over from an earlier visit would otherwise go on changing the opacity that
        // is reset here.
        each->stopAllActions();
        each->setOpacity(0);
        each->setVisible(each.get() == &panel);
    }

    for (const Value& entry : scene().roomInfo.at("characters").asVector()) {
        const CharaInfo& charaInfo = entry.asMap();
        // An entry without a "subLayerNo" counts as 0 and is passed over, since 0 is never shown.
        if (charaInfo.get("subLayerNo", 0).asInt() != shownSubLayerNo_) continue;
        Node& bowls = panel.child("chara" + charaInfo.at("id").asString());
        // The same test decides on the bowls and the cat, so a locked or absent cat leaves neither
        // behind.
        bowls.setVisible(cats::isAtHome(charaInfo));
        if (!bowls.isVisible()) continue;
        // The empty position has no effect, as a sub stage cat takes its place from its entry.
        figures.addChild(Character::createFigure(charaInfo, {}, 1, CharaViewType::SubStage));
        fillBowls(bowls, cats::daysOfFood(charaInfo));
    }
    // The bowls show for a moment after each rebuild: 0.2 seconds to appear, 3 to stay and 1 to
    // fade.
    panel.runAction(act::sequence(act::fadeTo(0.2f, 255), act::delay(3), act::fadeTo(1, 0)));
}

void SubLayer::runHorrorFigure() {
    Node* figure = base_->child("imgs").findChild("anpan");
    if (!figure) return;
    figure->setPosition({365, 20});
    figure->setVisible(true);
    // After a random wait the figure crosses from right to left, 735 units in 15 seconds.
    figure->runAction(
        act::sequence(act::delay(static_cast<float>(randomBetween(1, 5))), act::moveTo(15, {-370, 20})));
}

// The notice brings a node whose tag is the cat's id. With nullptr the choice stays as it is and
// only the button is redrawn, which is how onEnter and setSubLayer use it.
void SubLayer::setSelectedZoomIcon(Ref* cat) {
    frames::addSheet(sheet::kGameCommon);
    // The tutorial has the player fill a gauge, and only its own cat's is sure not to be full already.
    if (const auto* tagged = dynamic_cast<Node*>(cat))
        selectedCat_ = tutorial::isRunning() ? tutorial::kCat : tagged->tag();
    auto& face = zoomButton().child<Sprite>("imgZoomButtonCharacter");
    face.setVisible(selectedCat_ != 0);
    if (face.isVisible()) face.setPicture(Character::zoomFace(selectedCat_));
}

void SubLayer::zoomTouchEvent() {
    // Without a chosen cat, or at a tutorial step that does not admit the close-up, the tap passes
    // without even a sound.
    if (selectedCat_ < 1 || !tutorial::admits(tutorial::kOpenCloseUp)) return;
    Sounds::playSE(sound::kConfirm);
    // An empty result means that nothing has to be downloaded for this cat; otherwise the player
    // is asked about the download first.
    if (Common::checkDownloadFile(selectedCat_).empty()) {
        ZoomDialogCreator::createLayer(selectedCat_)->showPriority();
    } else {
        CommonDialogCreator::createDownloadAskLayer(selectedCat_)->showPriority();
    }
}
