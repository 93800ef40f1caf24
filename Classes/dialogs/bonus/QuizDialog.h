#pragma once

#include "Classes/common/HeldSheet.h"
#include "Classes/dialogs/bonus/BonusGame.h"

/// A bonus game: one picture question with two answers, and one try.
class QuizDialog : public BonusGame<QuizDialog> {
public:
    void onEnter() override;

private:
    void onAnswer(engine::Button& sender);
    /// Makes the verdict jump, then runs `afterwards`.
    void showResult(const char* picture, int jumps, engine::ActionPtr afterwards);

    common::HeldSheet sheet_{"res/quiz.plist"};
    /// 1 for "btnA", 2 for "btnB".
    int rightAnswer_ = 0;
    bool answered_ = false;
};

using QuizDialogReader = common::LayoutReader<QuizDialog>;
using QuizDialogCreator = common::LayoutCreator<QuizDialog>;
