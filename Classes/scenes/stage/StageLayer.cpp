/*
 * Runs one stage of the play scene, from the sky and the interior to the cats and their hunger
 * marks. onEnter builds it from the scene's room data and must come first, since it sets the stage
 * number and the pointers that other methods use without a check. Once the transition is over, the
 * slots are dressed and the time of day is applied; an item change repeats both steps, the
 * half-minute timer just the second. Derived stages supply the traits, the item effects and the
 * horrors.
 */
#include "Classes/scenes/stage/StageLayer.h"

#include "Classes/characters/CatRules.h"
#include "Classes/characters/Character.h"
#include "Classes/characters/MainCharaButton.h"
#include "Classes/characters/SubLayer.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sheets.h"
#include "Classes/common/StageImage.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/LeavingHomeTutorialDialog.h"
#include "Classes/scenes/MainScene.h"
#include "Classes/scenes/stage/MovieCharacter.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

constexpr float kRefreshInterval = 30;

// The loop skips the first button because the fallback covers it: "subStageButton2" gives the
// first substage plus 1, while "subStageButton1" and any unknown name give the first.
SubLayerNo subStageOfButton(StageNo stageNo, const std::string& buttonName) {
    for (int index = 1; index < kSubStagesPerStage; ++index) {
        if (buttonName == fillFormat("subStageButton%d", index + 1)) return firstSubStageOf(stageNo) + index;
    }
    return firstSubStageOf(stageNo);
}

// Looks the cat up afresh, so that its mark follows what has changed since the stage was entered.
// One day of food left already counts as hungry, and a cat that is not at home never does.
bool isHungry(CharaId id) {
    const CharaInfo cat = Common::getCharaInfo(id);
    return cats::isAtHome(cat) && cats::daysOfFood(cat) <= 1;
}

}  // namespace

StageLayer::~StageLayer() {
    // Stage number 0 means that onEnter never ran, so there is no stage whose sheets could be
    // removed.
    if (stageNo_ == 0) return;
    for (int index = 0; index < kSubStagesPerStage; ++index) {
        for (const std::string& file : sheet::ofSubStage(firstSubStageOf(stageNo_) + index))
            frames::removeSheet(file);
    }
}

void StageLayer::onEnter() {
    Layer::onEnter();
    observe(notice::kOpenCharacter, &StageLayer::openCharacter);
    observe(notice::kUpdateInteriorItem, &StageLayer::updateInteriorItemCallback);
    observe(notice::kScreenShotStart, &StageLayer::screenShotStart);
    observe(notice::kScreenShotTrimmingFinish, &StageLayer::savedScreenShotCallback);

    stageNo_ = playScene().stageNo;
    sky_.emplace(child<Sprite>("imgSky"), traits().night);
    interior_.emplace(child("imgSky"), stageNo_, traits().slots,
                      playScene().roomInfo.at("main").asMap().at("imgs").asVector());
    buttons_ = &prop("buttons");
    characters_ = &prop("characters");
    for (const auto& button : prop("subStageButtons").children())
        bind(dynamic_cast<Button&>(*button), &StageLayer::subStageTouchEvent);

    const ValueVector& cats = playScene().roomInfo.at("characters").asVector();
    if (traits().logsCatCount) log("角色情报数目 :%zu", cats.size());
    for (const Value& cat : cats) addResident(cat.asMap());

    noises_ = &addChild(horror::Noises::create(traits().firstHorrorNoise, traits().lastHorrorNoise));
    movieCharacter_ = &addChild(MovieCharacter::create(prop("movieCharacter"), traits().movieCharacterId));
    schedule(&StageLayer::updateStageChange, kRefreshInterval);
}

void StageLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    setInterior();
    setTimeDivisionImage();
    movieCharacter_->appearByChance();
    startHorrors();
}

void StageLayer::setInterior() {
    traceCall(typeid(*this), "setInterior");
    interior_->dress();
    playScene().setHorrorVisible();
    if (playScene().isHorror()) noises_->restart();
    switchItemEffects();
    // Last, so that pictures replaced in the steps above are already out of use when the purge
    // runs.
    textures::purgeUnused();
}

void StageLayer::setTimeDivisionImage() {
    traceCall(typeid(*this), "setTimeDivisionImage");
    // Read once and handed to both, so that sky and interior cannot disagree when the division
    // changes in between.
    const TimeDivision division = Common::getTimeDivision();
    log("時間区分:%d", static_cast<int>(division));
    sky_->show(division);
    interior_->followTime(division);
    markHungryCats();
}

void StageLayer::updateStageChange(float) { setTimeDivisionImage(); }

void StageLayer::subStageTouchEvent(Button& sender) {
    if (tutorial::isRunning()) return;
    traceCall(typeid(*this), "subStageTouchEvent");
    DataManager::getInstance()->setSubLayerNo(stageNo_, subStageOfButton(stageNo_, sender.name()));
    playScene().subLayer->setSubLayer();
}

void StageLayer::openCharacter(Ref* sender) {
    const CharaId id = notifications::tagOf(sender);
    traceCall(typeid(*this), fillFormat("openCharacter charaId:%d", id));
    if (const CharaInfo cat = playScene().getCharaInfo(id); !cat.empty()) placeCat(cat);
}

void StageLayer::updateInteriorItemCallback() {
    traceCall(typeid(*this), "updateInteriorItemCallback");
    setInterior();
    setTimeDivisionImage();
}

// Hides the whole buttons node, and with it the paw prints that addResident put there, until
// savedScreenShotCallback shows it again.
void StageLayer::screenShotStart() {
    traceCall(typeid(*this), "screenShotStart");
    buttons_->setVisible(false);
}

void StageLayer::savedScreenShotCallback() {
    traceCall(typeid(*this), "savedScreenShotCallback");
    buttons_->setVisible(true);
}

// Needs the layer to hang below a MainScene: the cast to a reference throws std::bad_cast for a
// parent of another type.
MainScene& StageLayer::playScene() const { return dynamic_cast<MainScene&>(*parent()); }

bool StageLayer::isPlaced(std::string_view category, int itemNo) const {
    return placedItem(stageNo_, category) == itemNo;
}

void StageLayer::maybeSlideInFigure(int percent, float x) {
    if (playScene().isHorror() && Common::execProbability(percent))
        horror::slideIn(prop("imgHorrorAnpanman"), x);
}

void StageLayer::addResident(const CharaInfo& cat) {
    const CharaId id = cat.at("id").asInt();
    // An entry with no place among the paw prints, such as a movie character, is no resident of this stage.
    Node* pawPlace = buttons_->findChildByTag(id);
    if (!pawPlace) return;
    Node& hungerMark = prop("hungers").child(fillFormat("hunger%d", id));
    hungerMark.setVisible(false);
    // Kept for cats that are not at home too, so that one that comes later needs no further step
    // to get its mark.
    hungerMarks_.emplace_back(id, &hungerMark);

    const Vec2 position = pawPlace->position();
    pawPlace->removeFromParent();
    if (cats::isAtHome(cat)) return placeCat(cat);

    // A cat that is not at home but has no taps left to unlock it counts as away rather than
    // locked.
    const bool away = cats::tapsToUnlock(cat) == 0;
    buttons_->addChild(MainCharaButton::create(id, cat, position, away));
    // The cat's placeholder stays, unseen, for the day that it comes.
    if (Node* place = characters_->findChildByTag(id)) place->setOpacity(0);
}

// Swaps the node tagged with the cat's id for a new figure at the same position and horizontal
// scale; without such a node nothing is placed.
void StageLayer::placeCat(const CharaInfo& cat) {
    const CharaId id = cat.at("id").asInt();
    Node* place = characters_->findChildByTag(id);
    if (!place) return;
    const Vec2 position = place->position();
    const float scale = place->scaleX();
    place->removeFromParent();
    characters_->addChild(Character::createFigure(cat, position, scale, CharaViewType::Stage));
}

void StageLayer::markHungryCats() {
    bool anyHungry = false;
    for (const auto& [id, mark] : hungerMarks_) {
        mark->setVisible(isHungry(id));
        anyHungry |= mark->isVisible();
    }
    // During the tutorial the lesson would cover what the arrow points at.
    if (!anyHungry || saved::kTutorialFoodCareEnd.get() || tutorial::isRunning()) return;
    // Saved before the dialog opens, as this method runs again every half minute and must not
    // repeat the lesson. While a tutorial runs the flag stays unset, so the lesson is put off, not
    // lost.
    saved::kTutorialFoodCareEnd.set(true);
    LeavingHomeTutorialDialogCreator::createLayer(HungerLesson::FoodCare)->showPriority();
}

// The class logged is that of the part's parent, so the part has to be a direct child of the
// stage.
void traceOnStage(const Node& part, std::string_view method) { traceCall(typeid(*part.parent()), method); }
