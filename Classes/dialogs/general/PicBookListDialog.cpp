/*
 * Builds a tile for every character on entering and spreads the tiles over pages of four. A tap on
 * a tile opens the character's page above, while the list stays beneath it. When that page is
 * closed for good, its notice reaches detailPageCloseCallback and the list goes too; after a mere
 * step back the list is simply there again.
 */
#include "Classes/dialogs/general/PicBookListDialog.h"

#include "Classes/characters/CatRules.h"
#include "Classes/common/Common.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/Tile.h"
#include "Classes/dialogs/general/PicBook.h"
#include "Classes/dialogs/general/PicBookDetailDialog.h"

using namespace engine;
using namespace common;

namespace {

// In reading order, the upper row first. The length of this array also sets how many tiles a page
// takes.
constexpr Vec2 kPlaces[] = {{130, 465}, {405, 465}, {130, 140}, {405, 140}};

}  // namespace

void PicBookListDialog::onEnter() {
    Dialog::onEnter();
    observe(notice::kPicBookDetailDialogClose, &PicBookListDialog::detailPageCloseCallback);
    auto& panel = child<Sprite>("imgDialog");
    // Has to be set before addPages, which hangs the pages on it.
    pages_ = &panel.child<PageView>("pageView");
    bind(panel.child<Button>("btnRight"), &PicBookListDialog::menuTouchEvent);
    bind(panel.child<Button>("btnLeft"), &PicBookListDialog::menuTouchEvent);
    bind(panel.child<Button>("btnClose"), &PicBookListDialog::onClose);
    addPages();
}

void PicBookListDialog::addPages() {
    const ValueMap& characters = Common::getInstance()->charaInfoMap;
    RefPtr<Node> page;
    // Each id from 1 to the last is looked up, so the table must have no gaps.
    for (CharaId id = 1; id <= Common::lastCharaId(); ++id) {
        // Id 5 gives (5 - 1) % 4 = 0 and begins the second page; id 7 gives 2 and lands at the
        // lower left.
        const auto place = (id - 1) % std::ssize(kPlaces);
        if (place == 0) {
            page = Node::create();
            page->setContentSize(pages_->contentSize());
            pages_->addPage(page);
        }
        addIcon(*page, id, characters.at(id).asMap()).setPosition(kPlaces[place]);
    }
}

Node& PicBookListDialog::addIcon(Node& page, CharaId id, const CharaInfo& charaInfo) {
    log("ボタン作成");
    auto& icon = page.addChild(Tile::create("box_frame.png", id));
    icon.onPick(Tile::Press::Dims, std::bind_front(&PicBookListDialog::iconTouchEvent, this));
    log("需要点击数:%d", cats::tapsToUnlock(charaInfo));
    picbook::addPortrait(icon, charaInfo);
    icon.addCaption(picbook::caption(id));
    return icon;
}

void PicBookListDialog::menuTouchEvent(Button& sender) {
    trace("menuTouchEvent", sender.name());
    Sounds::playSE(sound::kConfirm);
    const bool forward = sender.name() == "btnRight";
    // Pages count from 0, unlike characters, hence the limits 0 and pageCount() - 1.
    pages_->scrollToPage(
        Common::getNextNumber(pages_->currentPage(), pages_->pageCount() - 1, 0, forward, true));
}

void PicBookListDialog::iconTouchEvent(CharaId id) {
    // The condition describes the one tap that the tutorial waits for: its own cat, at the step
    // that opens the first page. A refused tap ends here, without sound or page.
    if (!tutorial::admits(id == tutorial::kCat && tutorial::isAt(tutorial::kOpenFirstPage))) return;
    trace("menuTouchEvent", id);
    Sounds::playSE(sound::kConfirm);
    PicBookDetailDialogCreator::createLayer(Common::getCharaInfo(id))->showPriority();
}

void PicBookListDialog::onClose() { closeUnlessInTutorial(); }
