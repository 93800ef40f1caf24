#include "engine/platform/Runtime.h"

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
