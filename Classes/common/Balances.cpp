#include "Classes/common/Balances.h"

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace common {

void Balances::onEnter() {
    Node::onEnter();
    observe(notice::kPointUpdate, &Balances::setPoints);
    setPoints();
}

void Balances::setPoints() {
    const DataManager& data = *DataManager::getInstance();
    parent()->child("imgPointBase").child<Label>("textPoint").setText(Common::numberFormat(data.getPoint()));
    parent()->child("imgMoneyBase").child<Label>("textMoney").setText(Common::numberFormat(data.getMoney()));
}

}  // namespace common
