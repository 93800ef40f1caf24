#pragma once

#include <map>

#include "Classes/characters/StillUnderDialogs.h"
#include "Classes/common/Traced.h"
#include "engine/base/Value.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

/// Where a cat is shown. Each view has motions and pictures of its own.
enum class CharaViewType { Stage = 1, SubStage, CloseUp };

/// The keys of the motions that the code knows. Any other is reached through a cat's motion table.
namespace motion {

inline constexpr char kNormal[] = "normal";
inline constexpr char kOneTap[] = "oneTap";
inline constexpr char kContinuity[] = "continuityMotion";
inline constexpr char kOneTapOnara[] = "oneTapOnara";
inline constexpr char kOnara[] = "onara";

}  // namespace motion

/// A cat on screen, playing the motions of its table. On a stage it idles for ever; in a sub stage and in the
/// close-up each motion leads to the next, and taps start others.
class Character : public common::Traced<Character, StillUnderDialogs<engine::Sprite>> {
public:
    /// In a sub stage the cat goes where its entry says, whatever the position.
    static engine::RefPtr<Character> create(CharaId charaId, CharaInfo charaInfo, engine::Vec2 position,
                                            float scale, CharaViewType viewType);
    /// The node that a view adds, tagged with the cat's id: the cat, or its holder if it has one.
    static engine::RefPtr<engine::Node> createFigure(const CharaInfo& charaInfo, engine::Vec2 position,
                                                     float scale, CharaViewType viewType);
    /// Reads a place of a cat's entry, such as "zoomPos".
    static engine::Vec2 pointOf(const engine::Value& place);
    /// The frame of the cat's face on the zoom buttons.
    static std::string zoomFace(CharaId charaId);

    ~Character() override;
    bool init(CharaId charaId, CharaInfo charaInfo, engine::Vec2 position, float scale,
              CharaViewType viewType);
    void onEnter() override;
    void onExit() override;

    /// Starts a motion, or "normal" if this view lacks it. Unless the table says otherwise, a motion is
    /// followed by itself once if `repeat`, and then by "normal".
    void setMotion(std::string key, bool repeat);
    const std::string& motionKey() const { return motionKey_; }

private:
    static constexpr CharaId kTootingCat = 7;
    static constexpr CharaId kFleeingCat = 9;

    // Motions (Character.cpp)
    std::string sheet() const;
    std::string animationName() const;
    engine::AnimationPtr animation();
    void releaseAnimations();
    void playSounds();
    void timeIdleVoice();
    void chooseNextMotion(bool repeat);
    void onMotionFinished();

    // Taps and what they set off (CharacterTaps.cpp)
    void addButton();
    void touchEvent();
    void zoomTouchEvent();
    void interruptWith(const std::string& key, bool repeat);
    void updateContinuityWindow();
    void startOnaraEvent();
    void onaraCallback();
    void leaveHome();

    CharaInfo charaInfo_;
    CharaId charaId_ = 0;
    CharaViewType viewType_ = CharaViewType::Stage;

    std::string motionKey_;
    Motion currentMotion_;
    std::string nextKey_;
    bool nextRepeat_ = false;
    int voiceId_ = 0;
    /// The names of the cache entries that this cat made.
    std::vector<std::string> builtAnimations_;
    /// By such a name, the last "rand" count drawn for it.
    std::map<std::string, int> randomCounts_;

    std::string nextTapKey_;
    bool tappable_ = true;
    std::string continuityKey_;
    int continuityCount_ = 0;
    bool continuityWindowOpen_ = false;
};
