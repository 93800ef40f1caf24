#pragma once

#include "tests/support/Player.h"

class MainCharaButton;

using namespace std::chrono_literals;

/// A Player who knows this game: how it starts, and the way through its common screens.
class GamePlayer : public support::Player {
public:
    explicit GamePlayer(support::Host& host) : Player(host), host_(host) {}

    /// Launches the game; the loading screen runs from the next frame.
    void launch();
    /// Quits if the game is running, launches it, and waits for the ad configuration and the play scene.
    void relaunch() { relaunchAfter(0s); }
    void relaunchAfter(support::Seconds time);
    void waitForPlayScene();
    /// Taps "btnLeft" or "btnRight" and waits for the next stage.
    void walk(std::string_view arrow);

    /// Opens the menu and taps one of its buttons.
    void openFromMenu(std::string_view button);
    /// Waits until a message box takes answers, and taps its yes.
    void confirm();
    /// The classes of the dialogs that are open, topmost first.
    std::vector<std::string> dialogs() const;
    /// Takes every dialog away, without its buttons.
    void dismissDialogs();

    /// The paw print of a cat; null when it has none.
    MainCharaButton* findPaw(int id) const;
    /// How many lamps of a heart gauge are lit.
    int litLamps(std::string_view path) const;
    /// Makes the Java side's reports on a video that plays to its end.
    static void watchVideo();

private:
    support::Host& host_;
};
