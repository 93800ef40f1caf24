/*
 * Plans a quiz of two questions and checks the answer table, the question cards and the
 * complaints. Each test changes only the second question, so errors must name that one.
 */
#include "tools/bake/world/Quiz.h"

#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using namespace testing;

class Quiz : public Workshop {
protected:
    /// A quiz of two questions, with `changes` to the second.
    Plan planWith(const std::string& changes) const {
        Json quiz =
            parseJson(R"({"card": {"size": [9, 9], "text": "{question}"}, "room": {"question": [2, 3]},
            "questions": [{"question": "一", "right": "a"}, {"question": "一二三\n四五六", "right": "b"}]})");
        // The second question fills its room exactly, with two lines of three characters, so one
        // more of either is too much.
        quiz["questions"][1].update(parseJson(changes));
        write("quiz.json", quiz.dump());
        Plan plan(folder + "/content");
        planQuiz(plan);
        return plan;
    }
};

TEST_F(Quiz, QuestionAndAnswerShareANumber) {
    const Plan plan = planWith("{}");
    EXPECT_THAT(plan.errors(), IsEmpty());
    // The answers are stored as numbers, "a" as 1 and "b" as 2, under the number that the
    // picture's name carries as 02.
    EXPECT_EQ(plan.plists().at("infos/Quiz.plist").json, parseJson(R"({"answer_1": 1, "answer_2": 2})"));
    EXPECT_EQ(plan.sheets().at("res/quiz.plist").at("question/quiz_02.png").json["text"], "一二三\n四五六");
}

TEST_F(Quiz, RefusesAQuestionThatOverflowsItsCardOrCannotBeAnswered) {
    // Four characters exceed the line of three, three lines exceed the two, and "c" is no answer;
    // each gives a single error.
    for (const auto& [changes, complaint] : {std::pair{R"({"question": "一二三四"})", "too long"},
                                             {R"({"question": "一\n二\n三"})", "too many lines"},
                                             {R"({"right": "c"})", "\"right\""}}) {
        EXPECT_THAT(planWith(changes).errors(),
                    ElementsAre(AllOf(HasSubstr("question 2"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace bake
