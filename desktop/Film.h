#pragma once

#include "desktop/Cover.h"

namespace desktop {

/// The rewarded video: the nodes of a layout, moved by the script "infos/DesktopFilm.plist". It reports to
/// the game as a video network does, and one that is skipped closes without having finished.
class Film : public Cover {
public:
    static void play();

    void onEnter() override;

private:
    void finish();
    void close();
};

}  // namespace desktop
