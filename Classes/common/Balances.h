#pragma once

#include <cstdint>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace common {

/// Keeps the money and the points up to date in its parent's "imgMoneyBase" and "imgPointBase", from the
/// moment it enters: `panel.addChild(Balances::create())`.
class Balances : public engine::Node {
public:
    static engine::RefPtr<Balances> create() { return engine::make<Balances>(); }

    void onEnter() override;
    void setPoints();

private:
    void show(engine::Label& label, std::int64_t balance) const;

    engine::Label* points_ = nullptr;
    engine::Label* money_ = nullptr;
    /// The scale of the layout's digits, which short balances keep.
    float fullScale_ = 1;
};

}  // namespace common
