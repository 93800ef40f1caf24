/*
 * Pays a prize and announces it in two separate steps, so a game can pay at once and open the
 * notice after its animation.
 */
#include "Classes/dialogs/bonus/Prize.h"

#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/dialogs/bonus/GoldButterflyDialog.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

void pay(Prize prize) {
    if (prize.kind == ButterflyKind::Gold) {
        DataManager::getInstance()->addPoint(prize.count);
    } else {
        DataManager::getInstance()->addMoney(prize.count);
    }
    // Posted after the balance has changed, so that a redraw finds the new amount.
    notifications::post(notice::kPointUpdate);
}

void announce(Prize prize) {
    GoldButterflyDialogCreator::createLayer(prize.kind, prize.count)->showPriority();
}
