/*
 * Shows one of two sets of pages, chosen by the lesson, and turns them tap by tap. The lesson must
 * be set before the dialog enters; the number of pages comes from the layout, not from the texts.
 */
#include "Classes/dialogs/general/LeavingHomeTutorialDialog.h"

#include "Classes/common/Labels.h"
#include "engine/base/Text.h"

using namespace engine;
using namespace common;

namespace {

std::string pageName(int number) { return format("tuto%d", number); }

std::vector<const char*> textsOf(HungerLesson lesson) {
    if (lesson == HungerLesson::FoodCare) {
        return {"猫咪如果肚子太饿\n会做出意外的举动!?\n快点喂食吧！",
                "发现了肚子饿的猫咪就用\n【放大镜】看看吧！\n从那里可以【喂食】！"};
    }
    return {"不【喂食】的话猫咪\n会离家出走！\n要记得经常【喂食】啊！", "肚子饿的猫咪\n会显示这个标记！",
            "发现了就用【放大镜】\n查看吧！\n从那里可以【喂食】！"};
}

}  // namespace

void LeavingHomeTutorialDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    pages_ = &panel.child(lesson_ == HungerLesson::FoodCare ? "cares" : "leavingHomes");
    pages_->setVisible(true);
    const std::vector<const char*> texts = textsOf(lesson_);
    for (int number = 1; number <= pages_->childCount(); ++number) {
        // Text and page are matched by position, so a page without a placeholder still uses up its
        // place in the list. A page with one but no text at its place makes at() throw.
        auto* placeholder = pages_->child(pageName(number)).findChild<Label>("textMessage");
        if (placeholder) labelFromPlaceholder(*placeholder, texts.at(number - 1), HAlign::Center);
    }
    bind(panel.child<Button>("btnDialog"), &LeavingHomeTutorialDialog::touchEvent);
}

void LeavingHomeTutorialDialog::touchEvent() {
    trace("touchEvent");
    // Counting starts at 1, the page that the layout itself must show, since onEnter doesn't call
    // setView. With three pages, two taps show tuto2 and tuto3, and the next makes 4 and hides the
    // dialog.
    ++currentPage_;
    if (currentPage_ > pages_->childCount()) {
        hide();
    } else {
        setView();
    }
}

void LeavingHomeTutorialDialog::setView() {
    for (const auto& page : pages_->children()) page->setVisible(page->name() == pageName(currentPage_));
}
