#pragma once

#include "Classes/common/Common.h"
#include "Classes/common/Traced.h"
#include "Classes/scenes/CallerTag.h"
#include "engine/ui/Button.h"

/// The walking cat before a play scene. A cold start walks longer, and meanwhile loads the ads and the shared
/// sheets and sees which cats have left home.
class LoadingScene : public common::Traced<LoadingScene, common::Common> {
public:
    static engine::RefPtr<engine::Scene> createScene(StageNo stageNo, CallerTag tag);
    /// The same, except that no further cat leaves home.
    static engine::RefPtr<engine::Scene> createOnaraAfterScene(StageNo stageNo, CallerTag tag);
    /// The cats that the loading screen on screen has sent away and whose notices its play scene is yet to
    /// show; none when another screen runs.
    static std::vector<CharaId> unannouncedLeavers();
    /// Starts decoding the pictures of the screen's first frame on the workers.
    static void decodeAhead();

    void onEnter() override;
    void touchButton(engine::Button& sender);

private:
    static engine::RefPtr<engine::Scene> sceneFor(StageNo stageNo, CallerTag tag, bool afterOnara);

    bool isColdStart() const { return tag_ == AppLaunch; }
    void walk(engine::Sprite& cat);
    void prepareColdStart();
    void startMainScene();

    CallerTag tag_;
    StageNo stageNo_ = 1;
    bool afterOnara_ = false;
    std::vector<CharaId> leavingIds_;
};
