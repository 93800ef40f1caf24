#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite that takes taps. A release outside it, or a drag of the list it lies in, cancels the tap.
class Button : public Sprite {
public:
    using Handler = std::function<void(Button& sender, TouchEventType type)>;

    static RefPtr<Button> create(const std::string& picture);
    Button() { setTouchMode(TouchMode::Swallows); }

    void setPressedPicture(const std::string& picture) { pressedFrame_ = frames::ofPicture(picture); }
    void setDisabledPicture(const std::string& picture) { disabledFrame_ = frames::ofPicture(picture); }
    /// How much the button grows while it is held: 0.05 unless set.
    void setPressZoom(float zoom) { pressZoom_ = zoom; }
    /// Touches pass through a disabled button.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Hears every phase of a touch.
    void setTouchHandler(Handler handler) { handler_ = std::move(handler); }
    /// Hears only the end of a tap.
    void onTap(std::function<void()> handler);

    HitArea hitArea() const override { return enabled_ ? HitArea::Content : HitArea::Nowhere; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void draw(Renderer& renderer, const Transform& toTarget, float alpha) const override;

private:
    void showPressed(bool pressed);
    void finishTap(TouchEventType outcome);
    void report(TouchEventType type);

    Handler handler_;
    std::optional<SpriteFrame> pressedFrame_;
    std::optional<SpriteFrame> disabledFrame_;
    float pressZoom_ = 0.05f;
    bool enabled_ = true;
    bool tapping_ = false;
    bool pressed_ = false;
};

}  // namespace engine
