#pragma once

#include "Classes/dialogs/Dialog.h"

/// The first is given when a cat first goes hungry, the second when one has first left home.
enum class HungerLesson { FoodCare = 1, LeavingHome };

/// A few pages about hunger. Each tap turns one, and the tap on the last closes the dialog. Its openers see
/// to it that each lesson is given only once.
class LeavingHomeTutorialDialog : public Dialog<LeavingHomeTutorialDialog> {
public:
    void setArguments(HungerLesson lesson) { lesson_ = lesson; }
    void onEnter() override;

private:
    void touchEvent();
    void setView();

    HungerLesson lesson_ = HungerLesson::FoodCare;
    engine::Node* pages_ = nullptr;
    int currentPage_ = 1;
};

using LeavingHomeTutorialDialogReader = common::LayoutReader<LeavingHomeTutorialDialog>;
using LeavingHomeTutorialDialogCreator = common::LayoutCreator<LeavingHomeTutorialDialog>;
