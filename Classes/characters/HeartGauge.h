#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"

/// A heart that fills from the bottom, with its percentage written on it and a lamp for each of three levels.
/// Its nodes belong to the layout that it is built into.
class HeartGauge {
public:
    /// `holder` has the children "imgHeartFrame" and "points", the latter with "point1" to "point3".
    explicit HeartGauge(engine::Node& holder);

    engine::Sprite& frame() const { return frame_; }
    engine::ProgressBar& bar() const { return bar_; }
    /// Shows or hides the heart and the lamps.
    void setVisible(bool visible);

    float percentage() const { return bar_.percentage(); }
    /// Sets the bar and the label, within 0 to 100.
    void setPercentage(float percentage);
    /// Sets only the label, to the whole part.
    void setLabel(float percentage);
    /// Lights the first `count` lamps. None ever goes out.
    void lightLamps(int count);

private:
    static void setCatMark(engine::Sprite& lamp) { lamp.setPicture("jouhou_on.png"); }

    engine::Sprite& frame_;
    engine::Node& lamps_;
    engine::ProgressBar& bar_;
    engine::Label& label_;
};
