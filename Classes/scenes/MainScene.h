#pragma once

#include "Classes/common/Common.h"
#include "Classes/common/Traced.h"
#include "Classes/scenes/CallerTag.h"

/// The play scene: one stage with its cats and butterflies, the sub stage view and the status layer.
class MainScene : public common::Traced<MainScene, common::Common> {
public:
    static engine::RefPtr<engine::Scene> createScene(int stageNo, std::vector<int> leavingIds = {},
                                                     CallerTag tag = "");
    static engine::RefPtr<MainScene> create(int stageNo) { return engine::make<MainScene>(stageNo); }
    /// The play scene that is running; null on any other screen.
    static MainScene* running();

    ~MainScene() override;
    bool init(int stage);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    bool isHorror() const;
    /// Plays the stage's tune, the horror one in horror mode.
    void playStageMusic() const;
    /// Grants what the movie character's video was watched for.
    void movieInsentiveCallback();

    int stageNo = 1;
    engine::ValueMap roomInfo;
    engine::Node* butterflyLayer = nullptr;

private:
    std::vector<int> leavingIds_;
    CallerTag tag_;
};
