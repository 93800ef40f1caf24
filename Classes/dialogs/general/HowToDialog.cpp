/*
 * Switches between a paged list of topics and the pages that explain them. Which of the two is
 * visible is also the mode that the arrows go by, so showDetail must keep exactly one of them
 * shown. An icon's tag links the two: topic 1 is explained on detail page 0.
 */
#include "Classes/dialogs/general/HowToDialog.h"

#include "Classes/common/Common.h"
#include "Classes/common/Sounds.h"
#include "Classes/dialogs/Tile.h"

using namespace engine;
using namespace common;

namespace {

// These counts bound the arrows, so a page added to the layout can't be reached with them until
// its count is raised.
constexpr int kListPages = 3;
constexpr int kDetailPages = 9;

}  // namespace

void HowToDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    list_ = &panel.child<PageView>("pageViewList");
    detail_ = &panel.child<PageView>("pageViewDetail");
    back_ = &panel.child<Button>("btnBack");
    bind(panel.child<Button>("btnRight"), &HowToDialog::menuTouchEvent);
    bind(panel.child<Button>("btnLeft"), &HowToDialog::menuTouchEvent);
    bind(*back_, &HowToDialog::backTouchEvent);
    bind(panel.child<Button>("btnClose"), &HowToDialog::onClose);

    // The numbering runs on from page to page: after a first page of four icons, the second starts
    // at 5. The order of icons in the layout must therefore match that of the detail pages.
    int topic = 1;
    for (const auto& page : list_->children()) {
        for (const auto& icon : page->children()) {
            bind(dynamic_cast<Button&>(*icon), &HowToDialog::iconTouchEvent);
            icon->setTag(topic++);
        }
    }
}

void HowToDialog::menuTouchEvent(Button& arrow) {
    trace("menuTouchEvent", arrow.name());
    const bool inList = list_->isVisible();
    PageView& view = inList ? *list_ : *detail_;
    const int lastPage = (inList ? kListPages : kDetailPages) - 1;
    const bool forward = arrow.name() == "btnRight";
    // The list wraps, so right on its page 2 leads to page 0; the detail pages don't.
    view.scrollToPage(Common::getNextNumber(view.currentPage(), lastPage, 0, forward, /*loop=*/inList));
}

// Called for each phase of a touch: all of them reach the dimming, but only a touch that ends on
// the icon opens its topic.
void HowToDialog::iconTouchEvent(Button& icon, TouchEventType type) {
    Tile::dimWhileHeld(icon, type);
    if (type != TouchEventType::Ended) return;
    trace("menuTouchEvent", icon.tag());
    Sounds::playSE(sound::kConfirm);
    detail_->scrollToPage(icon.tag() - 1);
    showDetail(true);
}

void HowToDialog::backTouchEvent() {
    trace("backTouchEvent");
    Sounds::playSE(sound::kConfirm);
    showDetail(false);
}

void HowToDialog::onClose() {
    trace("onNo");
    close();
}

void HowToDialog::showDetail(bool shown) {
    detail_->setVisible(shown);
    back_->setVisible(shown);
    list_->setVisible(!shown);
}
