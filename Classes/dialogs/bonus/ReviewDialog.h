#pragma once

#include "Classes/dialogs/Dialog.h"

/// Asks for a review in the store, and thanks a yes with gold butterflies.
class ReviewDialog : public Dialog<ReviewDialog> {
public:
    void onEnter() override;

private:
    void onYes();
};

using ReviewDialogReader = common::LayoutReader<ReviewDialog>;
using ReviewDialogCreator = common::LayoutCreator<ReviewDialog>;
