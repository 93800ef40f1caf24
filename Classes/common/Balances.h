#pragma once

#include "engine/scene/Node.h"

namespace common {

/// Keeps the money and the points up to date in its parent's "imgMoneyBase" and "imgPointBase", from the
/// moment it enters: `panel.addChild(Balances::create())`.
class Balances : public engine::Node {
public:
    static engine::RefPtr<Balances> create() { return engine::make<Balances>(); }

    void onEnter() override;
    void setPoints();
};

}  // namespace common
