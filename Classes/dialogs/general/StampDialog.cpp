/*
 * Sets the samples and the "go" button moving on entering, after which the repeating actions need
 * no further care. The samples' frames come from a property list, read anew each time the dialog
 * enters. A tap on the button opens the sticker shop and leaves the dialog in place.
 */
#include "Classes/dialogs/general/StampDialog.h"

#include "Classes/Ext/OpenUrl.h"
#include "Classes/common/FrameTable.h"
#include "Classes/common/Settings.h"
#include "Classes/common/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/platform/Chance.h"
#include "engine/storage/PropertyList.h"

using namespace engine;
using namespace common;

namespace {

// The layout needs a "sample1" to "sample6", and the property list an entry for each number.
constexpr int kSamples = 6;
// The samples share one pace, whatever "unit" their entries give.
constexpr float kFrameTime = 0.1f;

void playSamples(Node& samples) {
    const ValueMap motions = readValueMap("infos/StampSampleMotion.plist");
    for (int number = 1; number <= kSamples; ++number) {
        const auto table = frameTableOf(motions.at(number).asMap(), [] { return randomBetween(5, 54); });
        const AnimationPtr animation = Animation::create(table, kFrameTime, Animation::End::RestoresFrame);
        samples.child<Sprite>(format("sample%d", number))
            .runAction(act::repeatForever(act::animate(animation)));
    }
}

}  // namespace

void StampDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgBg");
    auto& go = panel.child<Button>("btnGo");
    bind(panel.child<Button>("btnClose"), &StampDialog::onClose);
    bind(go, &StampDialog::goTouchEvent);
    // One round lasts 1 + 0.2 + 0.15 = 1.35 seconds. It ends at scale 1, so the next one starts
    // without a jump.
    go.runAction(
        act::repeatForever(act::sequence(act::delay(1), act::scaleTo(0.2f, 1.3f), act::scaleTo(0.15f, 1))));
    playSamples(panel.child("samples"));
}

void StampDialog::goTouchEvent() {
    trace("goTouchEvent");
    Sounds::playSE(sound::kClose);
    Ext::OpenUrl::show(settings::kStickerShopUrl);
}
