#pragma once

#include "Classes/common/Common.h"
#include "Classes/common/Traced.h"
#include "Classes/scenes/CallerTag.h"

class MainUILayer;
class SubLayer;

namespace engine {
class Button;
}

/// The play scene: one stage with its cats and butterflies, the sub stage view and the status layer.
class MainScene : public common::Traced<MainScene, common::Common> {
public:
    static engine::RefPtr<engine::Scene> createScene(StageNo stageNo, std::vector<CharaId> leavingIds = {},
                                                     CallerTag tag = "");
    static engine::RefPtr<MainScene> create(StageNo stageNo) { return engine::make<MainScene>(stageNo); }
    /// The play scene that is running; null on any other screen.
    static MainScene* running();

    ~MainScene() override;
    bool init(StageNo stage);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// No key does anything here.
    void onKeyReleased(int /*key*/) override {}

    bool isHorror() const;
    /// Lays the gloom over the stage in horror mode, lifts it otherwise, and plays the music to match.
    void setHorrorVisible();
    /// Plays the stage's tune, the horror one in horror mode.
    void playStageMusic() const;

    /// In seconds.
    static float getButterflyVisitInterval();
    static int getButterflyMax();
    /// The butterflies on screen.
    int getCustomerCount() const { return butterflyLayer->childCount(); }
    /// Starts the repeating visits, unless the screen is full or a visit is pending.
    void checkCustomerVisit(float interval);
    void updateCustomerVisit(float);

    /// Grants what the movie character's video was watched for.
    void movieInsentiveCallback();
    /// Hides the controls for a screenshot, or brings them back.
    void setControlsVisible(bool visible);
    void screenShotSavedFinish() { setControlsVisible(true); }

    /// The entry of one of this stage's cats; empty for any other id.
    CharaInfo getCharaInfo(CharaId id) const;
    static void touchButton(engine::Button& sender);

    StageNo stageNo = 1;
    RoomInfo roomInfo;
    MainUILayer* mainUILayer = nullptr;
    SubLayer* subLayer = nullptr;
    engine::Node* butterflyLayer = nullptr;

private:
    void addFirstButterflies();
    void showLeavingHomeNotices();
    static void showMovieRewardDialog();
    static void showTapDoubleDialog();

    engine::Node* horror_ = nullptr;
    std::vector<CharaId> leavingIds_;
    CallerTag tag_;
};
