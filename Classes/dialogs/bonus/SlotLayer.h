#pragma once

#include "Classes/common/HeldSheet.h"
#include "Classes/dialogs/bonus/BonusGame.h"
#include "Classes/dialogs/bonus/SlotRules.h"

/// The slot machine: three lanes of cats that start together and are stopped one by one. As a bonus game it
/// gives one spin, and after a near miss perhaps a re-spin; on the download screen it plays without end.
class SlotLayer : public BonusGame<SlotLayer> {
public:
    static bool isDownloadScene();

    SlotLayer() { opening_.sound = nullptr; }

    void onEnter() override;

private:
    using Step = void (SlotLayer::*)(float);

    void onSlotStart();
    void onSlotStop(engine::Button& sender);
    void startSlot();
    void judge();
    void chanceStart(float);
    void chanceStop(float);
    void showGetDialog(Prize prize);

    // A timer is known by its callback, so each lane has its own.
    void updateLane1(float) { advance(0); }
    void updateLane2(float) { advance(1); }
    void updateLane3(float) { advance(2); }
    static Step stepOf(int lane);

    void spin(int lane, float stepTime, float travelTime);
    void advance(int lane);
    void stop(int lane);
    /// `height` is a fraction of the lane's.
    engine::Sprite& addSymbol(int lane, int symbol, float height);
    slot::Line readLine() const;

    engine::Node& laneNode(int lane) const;
    engine::Button& stopButton(int lane) const;
    engine::Button& startButton() const { return panel().child<engine::Button>("btnStart"); }

    common::HeldSheet sheet_{"res/slot.plist"};
    slot::Positions positions_{};
    slot::Respin respin_;
    /// The seconds that a symbol takes to cross its lane.
    float travelTime_ = 0;
};

using SlotLayerReader = common::LayoutReader<SlotLayer>;
using SlotLayerCreator = common::LayoutCreator<SlotLayer>;
