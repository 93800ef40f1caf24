/*
 * Marks today on a weekly flyer and records, when closed by its button, whether it may open by
 * itself again today. Until then the visibility of the tick is the only record of the player's
 * choice.
 */
#include "Classes/dialogs/general/FlyerDialog.h"

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"

using namespace engine;
using namespace common;

namespace {

// A layout may have a spare mark after Saturday's, which is never shown.
constexpr int kLastMark = kSaturday + 1;

// Marks that the layout lacks are skipped. The parent node hops, carrying the one visible mark
// with it; as the jump ends where it began, the mark bounces twice in place in 0.8 seconds, then
// rests for half a second.
void markToday(Node& marks) {
    const int today = Common::getTodayWeekday();
    for (int day = kSunday; day <= kLastMark; ++day) {
        if (Node* mark = marks.findChild(format("week%d", day))) mark->setVisible(day == today);
    }
    marks.runAction(
        act::repeatForever(act::sequence(act::jumpTo(0.8f, marks.position(), 20, 2), act::delay(0.5f))));
}

}  // namespace

void FlyerDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    hideTick_ = &panel.child<Sprite>("imgTodayHideCheck");
    bind(panel.child<Button>("btnClose"), &FlyerDialog::onClose);
    bind(panel.child<Button>("btnTodayHide"), &FlyerDialog::onHideCheck);
    markToday(panel.child("todayMarks"));
}

void FlyerDialog::onHideCheck() {
    trace("onHideCheck");
    hideTick_->setVisible(!hideTick_->isVisible());
}

void FlyerDialog::onClose() {
    trace("onClose");
    DataManager::getInstance()->setCanShowTodayFlyer(!hideTick_->isVisible());
    close();
}
