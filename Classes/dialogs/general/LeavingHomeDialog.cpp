/*
 * Names the cat that left in a message, and on closing may open the pages that explain why. The
 * cat must be set before the dialog enters, as onEnter reads its name.
 */
#include "Classes/dialogs/general/LeavingHomeDialog.h"

#include "Classes/common/Labels.h"
#include "Classes/common/SavedKeys.h"
#include "Classes/common/Sounds.h"
#include "Classes/dialogs/general/LeavingHomeTutorialDialog.h"
#include "engine/base/Text.h"

using namespace engine;
using namespace common;

void LeavingHomeDialog::onEnter() {
    Dialog::onEnter();
    auto& panel = child<Sprite>("imgDialog");
    const std::string name = charaInfo_.at("name").asString();
    hangingLabelFromPlaceholder(panel.child<Label>("textMessage"),
                                format("肚子饿了的%s出去觅食\n离家出走了…", name.c_str()));
    bind(panel.child<Button>("btnClose"), &LeavingHomeDialog::onClose);
}

void LeavingHomeDialog::onClose() {
    trace("onClose");
    Sounds::playSE(sound::kClose);
    // The flag is saved before the pages open, so the lesson counts as given even if the player
    // leaves in the middle of it.
    if (!saved::kTutorialLeavingHomeEnd.get()) {
        saved::kTutorialLeavingHomeEnd.set(true);
        LeavingHomeTutorialDialogCreator::createLayer(HungerLesson::LeavingHome)->showPriority();
    }
    hide();
}
