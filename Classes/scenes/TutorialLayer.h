#pragma once

#include "Classes/common/Layouts.h"
#include "Classes/scenes/ArrowFollower.h"
#include "engine/base/Value.h"

/// The overlay that guides a new player. It shows the text or the arrow that "infos/Tutorial.plist" gives for
/// the current step, counts the steps as the screens report them done, and hands out the gift at the end. It
/// lies above the dialogs and lets every touch through.
class TutorialLayer : public common::TracedLayer<TutorialLayer> {
public:
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onTouchEnded(const engine::Touch& touch) override;

    void showCurrentTtutorial();
    void showArrow(std::string_view name);
    void hideAllArrow() { showArrow({}); }

    void showTutorialCallback();
    /// Counts a step without showing the next.
    void nextTutorialCallback();
    /// Counts a step and shows the next, after as many seconds as the object's tag says.
    void nextShowTutorialCallbaack(engine::Ref* object);

private:
    void finish();
    void enableTouch(float) { touchEnabled_ = true; }
    void followList(float) { follower_.follow(shown_); }

    engine::Node* arrows_ = nullptr;
    engine::Node* shown_ = nullptr;
    ArrowFollower follower_;
    engine::ValueMap table_;
    bool touchEnabled_ = true;
};

using TutorialLayerReader = common::LayoutReader<TutorialLayer>;
using TutorialLayerCreator = common::LayoutCreator<TutorialLayer>;
