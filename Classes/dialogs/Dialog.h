#pragma once

#include "Classes/common/Layouts.h"
#include "Classes/common/ModalLayer.h"
#include "Classes/common/SoundKeys.h"
#include "engine/ui/Button.h"

/// When a dialog asks for an interstitial. Closing the dialog first cancels it.
enum class Interstitial {
    Never,
    AfterTutorial,  ///< After 0.3 to 1.3 s, once the tutorial is finished.
    Always,         ///< After 0.6 s.
};

enum class Backdrop {
    Dark,
    Light,
    None,  ///< For a dialog that opens over one whose backdrop is dark enough.
};

/// What happens once a dialog has entered.
struct Opening {
    const char* sound = nullptr;
    Interstitial interstitial = Interstitial::Never;
    Backdrop backdrop = Backdrop::Dark;
    bool fitsScreenHeight = true;
};

/// The half of Dialog that is the same for every class.
class DialogFrame : public ModalLayer {
public:
    void onEnterTransitionDidFinish() override;

protected:
    /// What a close button does as a rule: its sound, then `hide()`.
    void close();
    /// The handler of a close button that has nothing else to do.
    void onClose();
    /// The same for a dialog that the tutorial leads through and keeps the player in. Logs "Class::onNo".
    void closeUnlessInTutorial();

    /// May be changed until the dialog has entered.
    Opening opening_;

private:
    void showInterstitialAfterDelay();
};

/// The base of the game's dialogs, each the root of the layout "res/<Class>.csb". A dialog finds and binds
/// its controls in `onEnter`, and is opened by `<Class>Creator::createLayer(...)->showPriority()`.
template <class Self>
class Dialog : public common::TracedLayer<Self, DialogFrame> {
protected:
    explicit Dialog(Opening opening = {}) { this->opening_ = opening; }
};
