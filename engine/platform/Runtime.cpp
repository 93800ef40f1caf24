#include "engine/platform/Runtime.h"

#include <malloc.h>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/MainThread.h"
#include "engine/render/Animation.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/PngFiles.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace engine {

Runtime::Runtime(const std::string& assetsDir, const std::string& writableDir) {
    // Before the first thread: the decoding workers allocate a few large blocks a picture, and in arenas of
    // their own, what they free would stay there, each worker adding the memory of its largest pictures.
    mallopt(M_ARENA_MAX, 1);
    // Pictures of every size come and go; from the heap, their blocks would leave it in pieces that only
    // more pictures could use, and its peak far above what the game holds.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    files::setRoots(assetsDir, writableDir);
    saveState_ = Store::instance().open(files::writablePath() + "save.db");
    if (saveState_ == Store::OpenResult::InUse || saveState_ == Store::OpenResult::Failed) return;
    openLog(files::writablePath() + "mossbell.log");
    audio::open();
}

Runtime::~Runtime() {
    http::cancelAll();
    Director::instance().shutDown();
    audio::close();
    pngFiles::finish();
    dropMainThreadTasks();
    animations::clear();
    frames::clear();
    BitmapFont::clearCache();
    textures::clear();
    Store::instance().close();
    openLog("");
}

}  // namespace engine
