#pragma once

#include "Classes/common/GameTypes.h"
#include "engine/scene/Layer.h"

/// The base of every dialog: a grey backdrop that keeps touches from what lies below, and a place in the
/// running scene's stack of dialogs. Cats and butterflies hold still while that stack is not empty.
class ModalLayer : public engine::Layer {
public:
    /// The node that holds the open dialogs; null until the running scene has had one.
    static engine::Node* modals();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override;
    void onTouchMoved(const engine::Touch&) override;
    void onTouchCancelled(const engine::Touch&) override;

    /// Adds the dialog to the node tagged 88 in the scene's child tagged 1, and tells nobody.
    virtual void show();
    /// Puts the dialog on top of the stack.
    virtual void showPriority();
    virtual void hide();
    /// Hides, then posts the notification.
    virtual void hide(const char* notice);

    /// True from shortly after the dialog has opened.
    bool isReady() const { return ready_; }

protected:
    engine::Node& backdrop() const { return child(common::kBackdropName); }

private:
    bool ready_ = false;
};
