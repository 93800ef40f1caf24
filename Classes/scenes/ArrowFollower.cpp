#include "Classes/scenes/ArrowFollower.h"

#include "Classes/common/ModalLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Scroller.h"

using namespace engine;

namespace {

Vec2 originOf(const Node& node) { return node.toWorld().apply({}); }

/// Where an arrow at that place points while its group is in the middle of its bobbing.
Vec2 tipOf(const Node& arrow, Vec2 place) { return arrow.parent()->parent()->toWorld().apply(place); }

const Node* dialogOf(const Node* node) {
    while (node && !dynamic_cast<const ModalLayer*>(node)) node = node->parent();
    return node;
}

bool liesOnTop(const Node* dialog) {
    const Node* modals = ModalLayer::modals();
    return !dialog || !modals || modals->children().empty() || modals->children().back().get() == dialog;
}

}  // namespace

void ArrowFollower::follow(Node* arrow) {
    if (arrow != arrow_.get() || (entry_ && !entry_->isRunning())) release();
    if (!arrow || (!entry_ && !adopt(*arrow))) return;

    const Node* list = Scroller::around(entry_.get());
    const Vec2 shift = originOf(*entry_) - entryHome_;
    place(shift, list->covers(tipOf(*arrow, home_ + shift)), liesOnTop(dialogOf(entry_.get())));
}

bool ArrowFollower::adopt(Node& arrow) {
    Node* entry = Director::instance().swallowerAt(tipOf(arrow, arrow.position()));
    const Scroller* list = Scroller::around(entry);
    // A list that is being dragged is not where the arrow was laid out for.
    if (!list || entry == list || list->isDragging()) return false;
    arrow_ = RefPtr(&arrow);
    entry_ = RefPtr(entry);
    home_ = arrow.position();
    entryHome_ = originOf(*entry);
    if (const Node* second = arrow.findChild(kSecondPart)) secondHome_ = second->position();
    return true;
}

void ArrowFollower::release() {
    if (arrow_) place({}, true, true);
    arrow_ = nullptr;
    entry_ = nullptr;
}

void ArrowFollower::place(Vec2 shift, bool inView, bool uncovered) {
    arrow_->setPosition(home_ + shift);
    for (const auto& part : arrow_->children()) {
        if (part->name() == kSecondPart) {
            // It points outside the list, so the list must not carry it along.
            part->setPosition(secondHome_ - shift);
            part->setVisible(uncovered);
        } else {
            part->setVisible(inView && uncovered);
        }
    }
}
