/*
 * Fills a page once, on entering, from the table entry it was given and the closeness that picbook
 * derives from it. The arrows do not refill the page: they open another dialog for the neighbour
 * and hide this one. Leaving either uncovers the list below or closes that too, by way of a
 * notice. setArguments has to come before onEnter, since id() reads the entry.
 */
#include "Classes/dialogs/general/PicBookDetailDialog.h"

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Labels.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/general/PicBook.h"
#include "engine/base/Text.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

namespace {

constexpr float kDescriptionLineHeight = 80;

}  // namespace

void PicBookDetailDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    bind(panel.child<Button>("btnBack"), &PicBookDetailDialog::onClose);
    bind(panel.child<Button>("btnClose"), &PicBookDetailDialog::onClose);
    // The first character has no left arrow and the last no right one, so no visible arrow leads
    // past either end.
    setUpArrow(panel.child<Button>("btnLeft"), id() > 1);
    setUpArrow(panel.child<Button>("btnRight"), id() < Common::lastCharaId());
    showCharacter(panel);
    showOpenLines(panel);
    markRead();
}

void PicBookDetailDialog::setUpArrow(Button& arrow, bool leadsSomewhere) {
    bind(arrow, &PicBookDetailDialog::menuTouchEvent);
    arrow.setVisible(leadsSomewhere);
    // During the tutorial the arrows can still be seen but not pressed, which keeps the player on
    // the page the tutorial is about.
    arrow.setEnabled(!tutorial::isRunning());
}

void PicBookDetailDialog::showCharacter(Node& panel) {
    picbook::addPortrait(panel.child<Sprite>("imgCharaFrame"), charaInfo_);
    // A locked character leaves the layout's own text in the name, while its number and count are
    // shown regardless.
    if (picbook::isUnlocked(charaInfo_))
        panel.child<Label>("textName").setText(charaInfo_.at("name").asString());
    panel.child<Label>("textPicNo").setText(picbook::caption(id()));
    panel.child<Label>("textTapCount").setText(std::to_string(picbook::closeness(charaInfo_)));
}

// Each line is tested on its own, and a closed one keeps whatever the layout put there.
void PicBookDetailDialog::showOpenLines(Node& panel) {
    const ValueMap& lines = charaInfo_.at("picInfos").asMap();
    if (picbook::isLineOpen(charaInfo_, 1)) {
        panel.child<Label>("textPersonality").setText(lines.at("personality").asString());
    }
    if (picbook::isLineOpen(charaInfo_, 2)) {
        panel.child<Label>("textLikeName").setText(lines.at("favorite").asString());
        panel.child<Sprite>("imgLike").setPicture(format("like_%02d.png", id()));
    }
    if (picbook::isLineOpen(charaInfo_, 3)) {
        auto& placeholder = panel.child<Label>("textDescription");
        placeholder.setText(lines.at("description").asString());
        labelFromPlaceholder(placeholder, placeholder.text()).setLineHeight(kDescriptionLineHeight);
    }
}

// Marks the opening and all the lines, even those still closed. One notice after the loop serves
// for the whole page.
void PicBookDetailDialog::markRead() {
    for (const char* part : kPicBookParts)
        DataManager::getInstance()->setReadedPicBook(id(), part, kPicBookRead);
    notifications::post(notice::kShowMenuBadge);
}

void PicBookDetailDialog::menuTouchEvent(Button& sender) {
    trace("menuTouchEvent", sender.name());
    // The sender's name gives the direction, so both arrows share this handler.
    const CharaId neighbour =
        Common::getNextNumber(id(), Common::lastCharaId(), 1, sender.name() == "btnRight", false);
    Sounds::playSE(sound::kConfirm);
    // The neighbour's page is shown before this one hides, so the list is not bared in between.
    PicBookDetailDialogCreator::createLayer(Common::getCharaInfo(neighbour))->showPriority();
    hide();
}

void PicBookDetailDialog::onClose(Button& sender) {
    trace("onNo");
    const bool back = sender.name() == "btnBack";
    // Worked out before tutorial::admits is called, so that it rests on the tutorial's state at
    // the time of the tap. "btnBack" outside the tutorial yields false and returns to the list;
    // "btnClose", or either button during the tutorial, yields true.
    const bool closesBook = !back || tutorial::isRunning();
    if (!tutorial::admits(tutorial::kClosePage)) return;
    // PicBookListDialog observes this notice and hides itself as well.
    if (closesBook) notifications::post(notice::kPicBookDetailDialogClose);
    Sounds::playSE(back ? sound::kConfirm : sound::kClose);
    hide();
}
