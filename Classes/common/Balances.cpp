#include "Classes/common/Balances.h"

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace common {
namespace {

/// Where the butterfly at the left of a balance pill ends: the digits keep to the right of it.
constexpr float kDigitsLeft = 66;

}  // namespace

void Balances::onEnter() {
    Node::onEnter();
    observe(notice::kPointUpdate, &Balances::setPoints);
    points_ = &parent()->child("imgPointBase").child<Label>("textPoint");
    money_ = &parent()->child("imgMoneyBase").child<Label>("textMoney");
    fullScale_ = money_->scaleX();
    setPoints();
}

void Balances::setPoints() {
    const DataManager& data = *DataManager::getInstance();
    show(*points_, data.getPoint());
    show(*money_, data.getMoney());
}

void Balances::show(Label& label, std::int64_t balance) const {
    label.setText(Common::numberFormat(balance));
    // A long balance is set smaller rather than run under the butterfly.
    const float room = label.position().x - kDigitsLeft;
    label.setScale(std::min(fullScale_, room / label.textSize().width));
}

}  // namespace common
