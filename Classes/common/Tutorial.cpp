/*
 * Answers where the tutorial stands, from the saved data, and asks for the next step by posting a
 * notice. Nothing here changes the step number itself.
 */
#include "Classes/common/Tutorial.h"

#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/SavedKeys.h"
#include "engine/scene/Notifications.h"

using namespace engine;

namespace tutorial {

bool isRunning() { return !saved::kTutorialEnd.get(); }

bool isAt(Step step) { return isRunning() && common::DataManager::getInstance()->getTutorialNo() == step; }

void advance(int delay) {
    if (delay == 0) {
        notifications::post(notice::kTutorialNextShow);
    } else {
        // The delay travels as the tag of the notice.
        notifications::postTagged(notice::kTutorialNextShow, delay);
    }
}

void advanceAt(Step step, int delay) {
    if (isAt(step)) advance(delay);
}

bool admits(bool expected) {
    if (!isRunning()) return true;
    // A tap that is not expected leaves the tutorial where it is.
    if (expected) advance();
    return expected;
}

}  // namespace tutorial
