#include "Classes/common/SavingNotice.h"

#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/scenes/MainScene.h"
#include "engine/base/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/storage/Store.h"

using namespace engine;

namespace common {
namespace {

/// Waits for the play scene: the loading and download screens give way to it and take their dialogs along.
void tellPlayer() {
    if (!MainScene::running()) return postToMainThread(tellPlayer);
    log("セーブ失敗を通知");
    CommonDialogCreator::createLayer(message::kSaveFailed)->showPriority();
}

}  // namespace

void tellWhenSavingFails() {
    Store::instance().onWriteFailure([] { postToMainThread(tellPlayer); });
}

}  // namespace common
