#pragma once

#include "Classes/dialogs/Dialog.h"
#include "engine/base/Value.h"

/// One character's page of the picture book, whose lines open as the player grows closer to it. It always
/// lies over the list, and opening it marks it read.
class PicBookDetailDialog : public Dialog<PicBookDetailDialog> {
public:
    PicBookDetailDialog() : Dialog({.backdrop = Backdrop::None}) {}

    void setArguments(CharaInfo charaInfo) { charaInfo_ = std::move(charaInfo); }
    void onEnter() override;

private:
    CharaId id() const { return charaInfo_.at("id").asInt(); }
    void showCharacter(engine::Node& panel);
    void showOpenLines(engine::Node& panel);
    void setUpArrow(engine::Button& arrow, bool leadsSomewhere);
    void markRead();
    void menuTouchEvent(engine::Button& sender);
    void onClose(engine::Button& sender);

    CharaInfo charaInfo_;
};

using PicBookDetailDialogReader = common::LayoutReader<PicBookDetailDialog>;
using PicBookDetailDialogCreator = common::LayoutCreator<PicBookDetailDialog>;
