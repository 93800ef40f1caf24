/*
 * Carries out a dialog's Opening once its transition has ended, and supplies the usual handlers
 * for close buttons. These all end in `close()`, so the sound and the hiding stay together.
 */
#include "Classes/dialogs/Dialog.h"

#include "Classes/Ads/AdManager.h"
#include "Classes/common/Common.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kLightBackdropOpacity = 100;

}  // namespace

// The first use of `opening_` in the frame, so a subclass can still change it in its `onEnter`.
void DialogFrame::onEnterTransitionDidFinish() {
    ModalLayer::onEnterTransitionDidFinish();
    if (opening_.fitsScreenHeight) Common::setNodeHeightPosition(*this);
    backdrop().setVisible(opening_.backdrop != Backdrop::None);
    if (opening_.backdrop == Backdrop::Light) backdrop().setOpacity(kLightBackdropOpacity);
    if (opening_.sound) Sounds::playSE(opening_.sound);
    showInterstitialAfterDelay();
}

void DialogFrame::close() {
    Sounds::playSE(sound::kClose);
    hide();
}

void DialogFrame::onClose() {
    traceCall(typeid(*this), "onClose");
    close();
}

void DialogFrame::closeUnlessInTutorial() {
    traceCall(typeid(*this), "onNo");
    if (!tutorial::isRunning()) close();
}

// The tutorial is checked just once, here: an AfterTutorial dialog that enters during the tutorial
// gets no interstitial, even if the tutorial ends while it is open. Always skips that check and
// has a fixed delay.
void DialogFrame::showInterstitialAfterDelay() {
    const bool always = opening_.interstitial == Interstitial::Always;
    if (opening_.interstitial == Interstitial::Never || (!always && tutorial::isRunning())) return;
    const float delay = always ? 0.6f : static_cast<float>(0.3 + Common::getRandomDecimalFraction());
    log("delayタイム:%f", delay);
    runAfter(delay, [] { Ads::AdManager::showAllScreenImage(Ads::AdManager::kDialogInterstitial); });
}
