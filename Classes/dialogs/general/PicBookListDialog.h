#pragma once

#include "Classes/common/HeldSheet.h"
#include "Classes/common/Sheets.h"
#include "Classes/dialogs/Dialog.h"
#include "engine/base/Value.h"
#include "engine/ui/PageView.h"

/// The picture book's index: every character, four to a page. A tap opens that character's page above it.
class PicBookListDialog : public Dialog<PicBookListDialog> {
public:
    PicBookListDialog() : Dialog({.interstitial = Interstitial::AfterTutorial}) {}

    void onEnter() override;

private:
    void addPages();
    engine::Node& addIcon(engine::Node& page, CharaId id, const CharaInfo& charaInfo);
    void menuTouchEvent(engine::Button& sender);
    void iconTouchEvent(CharaId id);
    void onClose();
    void detailPageCloseCallback() { hide(); }

    /// The favourite things, for the pages that open above the list.
    common::HeldSheet likes_{sheet::kPicBookLikes};
    engine::PageView* pages_ = nullptr;
};

using PicBookListDialogReader = common::LayoutReader<PicBookListDialog>;
using PicBookListDialogCreator = common::LayoutCreator<PicBookListDialog>;
