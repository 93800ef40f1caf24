#pragma once

#include "Classes/common/ModalLayer.h"
#include "Classes/common/Notices.h"

/// Lets a class of nodes hold still while a dialog is open. The node's children go on moving.
template <class Base>
class StillUnderDialogs : public Base {
public:
    /// Lasts until the node leaves the scene, and counts a dialog that is open already.
    void holdStillUnderDialogs() {
        this->observe(notice::kCharacterAnimePause, &StillUnderDialogs::pauseSpriteAnime);
        this->observe(notice::kCharacterAnimeResume, &StillUnderDialogs::resumeSpriteAnime);
        const engine::Node* dialogs = ModalLayer::modals();
        if (dialogs && dialogs->childCount() > 0) pauseSpriteAnime();
    }

private:
    void pauseSpriteAnime() { this->pause(); }
    void resumeSpriteAnime() { this->resume(); }
};
