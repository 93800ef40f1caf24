#pragma once

#include "Classes/common/GameTypes.h"
#include "Classes/common/Traced.h"
#include "engine/base/Value.h"
#include "engine/ui/Button.h"

/// The paw print that stands on the stage for a cat that is locked or, if `away`, has left home. It counts
/// the taps down, and gives way to the cat when none is left.
class MainCharaButton : public common::Traced<MainCharaButton, engine::Button> {
public:
    static engine::RefPtr<MainCharaButton> create(CharaId id, CharaInfo charaInfo, engine::Vec2 position,
                                                  bool away);
    bool init(CharaId id, CharaInfo charaInfo, engine::Vec2 position, bool away);

private:
    int remainingTaps() const;
    void setTapCount();
    void touchEvent();
    void advanceTutorial(int tapValue) const;
    void showBonusMark(int tapValue) const;
    void welcomeCat() const;

    CharaId id_ = 0;
    CharaInfo charaInfo_;
    bool away_ = false;
    engine::Node* digits_ = nullptr;
};
