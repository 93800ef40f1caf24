/*
 * Runs a quiz of one question: entering draws it and loads its answer, and the first tap on either
 * button settles it. The verdict then jumps, after which a right answer leads to the reward notice
 * and a wrong one to the close button.
 */
#include "Classes/dialogs/bonus/QuizDialog.h"

#include "Classes/common/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/platform/Chance.h"
#include "engine/storage/PropertyList.h"

using namespace engine;
using namespace common;

namespace {

constexpr Prize kPrize{ButterflyKind::Gold, 3};

}  // namespace

void QuizDialog::onEnter() {
    BonusGame::onEnter();
    child("imgResult").setVisible(false);
    bind(panel().child<Button>("btnA"), &QuizDialog::onAnswer);
    bind(panel().child<Button>("btnB"), &QuizDialog::onAnswer);

    const ValueMap answers = readValueMap("infos/Quiz.plist");
    // Questions count from 1, so a draw of 6 gives "answer_7" and "quiz_07.png". The plist's keys
    // must therefore run from 1 without a gap.
    const int question = randomBelow(static_cast<int>(answers.size())) + 1;
    rightAnswer_ = answers.at(format("answer_%d", question)).asInt();
    panel().child<Sprite>("imgQuestion").setPicture(format("question/quiz_%02d.png", question));
}

void QuizDialog::onAnswer(Button& sender) {
    // The chosen button stays enabled, so this flag is what stops a second tap from paying again.
    if (std::exchange(answered_, true)) return;
    trace("onAnswer");
    const bool choseA = sender.name() == "btnA";
    panel().child<Button>(choseA ? "btnB" : "btnA").setEnabled(false);

    if (rightAnswer_ == (choseA ? 1 : 2)) {
        Sounds::playSE(sound::kGood);
        Sounds::playVoice(sound::kCheer);
        // Paid before the animation. `leaveFor` only announces the prize.
        pay(kPrize);
        showResult("quiz_atari.png", 3,
                   act::sequence(act::delay(0.5f), act::call([this] { leaveFor(kPrize); })));
    } else {
        Sounds::playSE(sound::kBad);
        Sounds::playVoice(sound::kQuizSigh);
        showResult("quiz_hazure.png", 2, act::call([this] { showCloseButton(); }));
    }
}

void QuizDialog::showResult(const char* picture, int jumps, ActionPtr afterwards) {
    auto& result = child<Sprite>("imgResult");
    result.setPicture(picture);
    result.setVisible(true);
    // The verdict comes to rest 5 units below its place in the layout, and only then does
    // `afterwards` run.
    result.runAction(
        act::sequence(act::jumpTo(0.8f, result.position() + Vec2{0, -5}, 15, jumps), std::move(afterwards)));
}
