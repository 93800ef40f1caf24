#pragma once

#include "Classes/dialogs/Dialog.h"
#include "engine/base/Value.h"

/// Tells that a hungry cat has left home. The first one ever closed is followed by the pages that say why.
class LeavingHomeDialog : public Dialog<LeavingHomeDialog> {
public:
    void setArguments(CharaInfo charaInfo) { charaInfo_ = std::move(charaInfo); }
    void onEnter() override;

private:
    void onClose();

    CharaInfo charaInfo_;
};

using LeavingHomeDialogReader = common::LayoutReader<LeavingHomeDialog>;
using LeavingHomeDialogCreator = common::LayoutCreator<LeavingHomeDialog>;
