#pragma once

#include "engine/platform/Application.h"

/// The application: starts the game, and keeps track of the time that the player spends away from it.
class GameApp : public engine::Application {
public:
    engine::ContextAttributes contextAttributes() const override { return {8, 8, 8, 8, 24, 8}; }

    /// The ad configuration has arrived, or has failed to.
    static void varnixCallback(int status);

protected:
    bool onLaunched() override;
    void onEnteredBackground() override;
    void onEnteringForeground() override;
};
