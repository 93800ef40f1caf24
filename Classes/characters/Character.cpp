/*
 * Plays a cat's motions from its table, which is split by view. setMotion is the hub: it picks the
 * motion, shows its first picture, plays its sounds, chooses the successor and runs the animation.
 * In the sub stage and the close-up the end of the animation calls onMotionFinished, which calls
 * setMotion again, so the chain never stops by itself; on the stage one animation repeats instead.
 * Animations live in a shared cache under names made from cat, motion and view, and each cat
 * removes the entries that it added.
 */
#include "Classes/characters/Character.h"

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/FrameTable.h"
#include "Classes/common/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/Chance.h"

using namespace engine;
using namespace common;

namespace {

bool hasHolder(CharaId id) { return id == 13 || id == 16; }

const char* partOf(CharaViewType view) {
    if (view == CharaViewType::SubStage) return "sub";
    return view == CharaViewType::CloseUp ? "zoom" : "main";
}

/// Two cats speak in their sub stage, this long after the "rand" picture of their idling has ended.
std::optional<float> idleVoiceLag(CharaId id) {
    if (id == 10) return 0.2f;
    if (id == 20) return 0.0f;
    return std::nullopt;
}

}  // namespace

RefPtr<Character> Character::create(CharaId charaId, CharaInfo charaInfo, Vec2 position, float scale,
                                    CharaViewType viewType) {
    return make<Character>(charaId, std::move(charaInfo), position, scale, viewType);
}

// The cat is created first because its init may replace position and z with those of its entry.
// The holder takes them over together with the scale, and the cat is then centred in it at scale
// 1, since keeping its own scale would apply it twice.
RefPtr<Node> Character::createFigure(const CharaInfo& charaInfo, Vec2 position, float scale,
                                     CharaViewType viewType) {
    const CharaId id = charaInfo.at("id").asInt();
    const auto cat = create(id, charaInfo, position, scale, viewType);
    if (!hasHolder(id)) return cat;

    const auto holder = Sprite::create(format("chara%d_0.png", id));
    holder->setTag(id);
    holder->setPosition(cat->position());
    holder->setScale(scale);
    holder->setZ(cat->z());
    cat->setPosition(holder->contentSize().center());
    cat->setScale(1);
    holder->addChild(cat);
    return holder;
}

Vec2 Character::pointOf(const Value& place) {
    return {place.asMap().at("x").asFloat(), place.asMap().at("y").asFloat()};
}

std::string Character::zoomFace(CharaId charaId) {
    return format("zoom_up_character/zoom_up_chara%d.png", charaId);
}

Character::~Character() {
    releaseAnimations();
    // The stage's cat outlives those of the other two views, so the sheet goes with it.
    if (viewType_ == CharaViewType::Stage) frames::removeSheet(sheet());
}

bool Character::init(CharaId charaId, CharaInfo charaInfo, Vec2 position, float scale,
                     CharaViewType viewType) {
    if (!Traced::init()) return false;
    charaId_ = charaId;
    charaInfo_ = std::move(charaInfo);
    viewType_ = viewType;
    setTag(charaId);
    setScale(scale);
    setPosition(position);
    if (charaId <= kLastCatId) {
        log("キャラPLIST読み込み:%d", charaId);
        frames::addSheet(sheet());
    }
    if (viewType == CharaViewType::Stage) setZ(charaInfo_.at("mainLayerZOrder").asInt());
    if (viewType == CharaViewType::SubStage) {
        setPosition(pointOf(charaInfo_.at("subLayerPos")));
        setZ(charaInfo_.at("subLayerZOrder").asInt());
    }
    // Comes last, as setMotion reads the id, the entry and the view set above. "normal" needs
    // neither a parent nor the hit area, and at this point the cat has neither.
    setMotion(motion::kNormal, true);
    return true;
}

void Character::onEnter() {
    Traced::onEnter();
    observe(notice::kSubStageChara7Onara, &Character::onaraCallback);
    // A close-up cat does not take part, so it goes on moving while a dialog is open.
    if (viewType_ != CharaViewType::CloseUp) holdStillUnderDialogs();
    const DataManager& data = *DataManager::getInstance();
    const int foodMax = Common::foodMax(charaInfo_);
    log("残り日:%d日, 残り時間:%d", data.getCurrentFoodStatus(charaId_, foodMax),
        data.getLeaveHomeRemainingTime(charaId_, foodMax));
    addButton();
    // The default for quick taps, until a motion that names a "nextContinuityKey" replaces it.
    continuityKey_ = motion::kContinuity;
}

void Character::onExit() {
    Traced::onExit();
    // A rebuilt view makes this cat anew before this one is destroyed, and must not find its entries.
    releaseAnimations();
}

// The key is taken by value because callers pass members such as nextKey_, which chooseNextMotion
// overwrites while this call is still running.
void Character::setMotion(std::string key, bool repeat) {
    const MotionTable& motions = charaInfo_.at("motions").asMap().at(partOf(viewType_)).asMap();
    // "normal" itself is exempt from the fallback; a view without it would otherwise send this
    // call round for ever.
    if (key != motion::kNormal && !motions.contains(key)) return setMotion(motion::kNormal, true);
    currentMotion_ = motions.at(key).asMap();
    motionKey_ = std::move(key);
    setPicture(currentMotion_.at("imgs").asVector().at(0).asMap().at("path").asString());
    playSounds();
    // Each start of a motion sets the count back, so taps made during one motion do not carry over
    // to the next.
    continuityCount_ = 0;
    chooseNextMotion(repeat);

    ActionPtr once = act::animate(animation());
    if (viewType_ == CharaViewType::Stage) {
        // With no call at the end, a stage cat stays in the motion that it was given and the
        // chosen successor is not used.
        runAction(act::repeatForever(std::move(once)));
        return;
    }
    runAction(act::sequence(std::move(once), act::call([this] { onMotionFinished(); })));
    if (viewType_ == CharaViewType::CloseUp) {
        updateContinuityWindow();
    } else {
        timeIdleVoice();
        startOnaraEvent();
    }
}

std::string Character::sheet() const { return format("res/characters/character_%d.plist", charaId_); }

// Cat 7 idling in a sub stage gives "7normal2". The view is part of the name because the same key
// has other pictures in each view.
std::string Character::animationName() const {
    return format("%d%s%d", charaId_, motionKey_.c_str(), static_cast<int>(viewType_));
}

AnimationPtr Character::animation() {
    const std::string name = animationName();
    if (AnimationPtr cached = animations::find(name)) {
        log("アニメーションキャッシュ作成済み:%s", name.c_str());
        return cached;
    }
    log("アニメキャッシュ作成:%s", name.c_str());
    // The count is drawn only when the animation is built, and is kept by name so that
    // timeIdleVoice can use the same number while the animation comes from the cache.
    const auto table =
        frameTableOf(currentMotion_, [&] { return randomCounts_[name] = randomBetween(20, 69); });
    AnimationPtr built =
        Animation::create(table, currentMotion_.at("unit").asFloat(), Animation::End::RestoresFrame);
    animations::add(name, built);
    builtAnimations_.push_back(name);
    return built;
}

void Character::releaseAnimations() {
    // The list is emptied before the loop, so the call in the destructor finds nothing left to
    // remove after the one in onExit.
    for (const std::string& name : std::exchange(builtAnimations_, {})) animations::remove(name);
}

void Character::playSounds() {
    // While the last voice is still sounding, both the new voice and the effect are skipped. Only
    // the voice's id is kept, so an effect never holds back later sounds.
    if (Sounds::isPlaying(voiceId_)) return;
    if (const Value* voice = currentMotion_.find("voice")) voiceId_ = Sounds::playVoice(voice->asString());
    if (const Value* effect = currentMotion_.find("se")) Sounds::playVoice(effect->asString());
}

void Character::timeIdleVoice() {
    const auto lag = idleVoiceLag(charaId_);
    if (!lag || motionKey_ != motion::kNormal) return;
    // Must run after animation(), which draws the count. For cat 10, 40 frames with a unit of 0.1
    // give 40 * 0.1 + 0.2 = 4.2 seconds. A name without a drawn count yields 0.
    const int frames = randomCounts_[animationName()];
    runAfter(static_cast<float>(frames) * currentMotion_.at("unit").asFloat() + *lag,
             [id = charaId_] { Sounds::playVoice(format("chara%d_vo01", id)); });
}

// Without table keys, setMotion("x", true) is followed by "x" with repeat false, and that by
// "normal". "normal" always names itself, so idling goes on. The mere presence of "isRepeat" also
// makes a motion its own successor, unless the table has a "nextKey".
void Character::chooseNextMotion(bool repeat) {
    const Value* isRepeat = currentMotion_.find("isRepeat");
    nextKey_ = currentMotion_.get("nextKey", repeat || isRepeat ? motionKey_ : motion::kNormal).asString();
    nextRepeat_ = isRepeat ? isRepeat->asBool() : !repeat;
    nextTapKey_ = currentMotion_.get("nextTapKey", motion::kOneTap).asString();
}

void Character::onMotionFinished() {
    // Returns before another motion is started, as the cat is about to disappear from its scene.
    if (motionKey_ == motion::kOnara && charaId_ == kFleeingCat) return leaveHome();
    if (motionKey_ == motion::kContinuity) {
        // setMotion cleared the count when this round began, so each further round of petting
        // takes at least one new tap. Otherwise the table's "nextKey" leads out, and for this
        // motion it is required.
        const bool stillPetted = continuityCount_ > 0;
        nextKey_ = stillPetted ? motionKey_ : currentMotion_.at("nextKey").asString();
        log(stillPetted ? "連続を続ける" : "連続から戻る");
    }
    tappable_ = true;
    setMotion(nextKey_, nextRepeat_);
}
