#pragma once

#include "Classes/common/Common.h"
#include "Classes/common/Traced.h"
#include "Classes/scenes/MainScene.h"

/// A cat's close-up as a scene of its own. No screen leads here: the sub stage view opens it as a dialog.
class ZoomScene : public common::Traced<ZoomScene, common::Common> {
public:
    static engine::RefPtr<engine::Scene> createScene(CharaId charaId);
    static engine::RefPtr<ZoomScene> create(CharaId charaId) { return engine::make<ZoomScene>(charaId); }

    bool init(CharaId id);
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    static void touchButton(engine::Button& sender) { MainScene::touchButton(sender); }

    CharaId charaId = 0;
};
