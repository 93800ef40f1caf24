/*
 * Turns each question of quiz.json into a frame made from one card template, and collects the
 * right answers in a table that is planned after the last question. A question's texts are checked
 * against the room on the card before it counts. The size of the answer table serves as the
 * question counter.
 */
#include "tools/bake/world/Quiz.h"

#include <algorithm>
#include <sstream>

namespace bake {

namespace {

/// The card with each text "{key}" replaced by what the question has under that key.
Json filledIn(Json card, const Json& question) {
    // Works through objects and arrays down to the single texts. Only a text that starts with a
    // brace is replaced, and as a whole, so the question may supply a value of any kind: "{a}"
    // becomes whatever is under "a".
    if (card.is_structured()) {
        for (Json& inner : card) inner = filledIn(std::move(inner), question);
    } else if (card.is_string()) {
        const std::string text = card;
        if (text.starts_with('{')) return required(question, text.substr(1, text.size() - 2));
    }
    return card;
}

void checkFit(const std::string& text, const std::array<double, 2>& room) {
    const auto [lines, characters] = room;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Leaving them out counts
    // characters: "é" is two bytes but counts once.
    const auto startsCharacter = [](char byte) { return (byte & 0xc0) != 0x80; };
    // Three lines have two line breaks, so with room for 3 lines a third break is already too
    // many.
    if (std::ranges::count(text, '\n') >= lines) throw Error('"' + text + "\" has too many lines");
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (std::ranges::count_if(line, startsCharacter) > characters)
            throw Error('"' + line + "\" is too long");
    }
}

int rightAnswer(const Json& question) {
    const Json& right = required(question, "right");
    if (right != "a" && right != "b") throw Error(R"("right" is "a" or "b", not )" + right.dump());
    return right == "a" ? 1 : 2;
}

}  // namespace

void planQuiz(Plan& plan) {
    plan.read("quiz.json", [&](const Json& quiz) {
        checkKeys(quiz, {"card", "room", "questions"});
        const Json& room = required(quiz, "room");
        Json answers = Json::object();
        for (const Json& question : required(quiz, "questions")) {
            const std::string number = std::to_string(answers.size() + 1);
            within("question " + number, [&] {
                checkKeys(question, {"question", "a", "b", "right", "picture"});
                for (const auto& field : room.items()) {
                    checkFit(required(question, field.key()), numbers<2>(room, field.key()));
                }
                // This has to come before the page name, which uses the new size: the third
                // question is "answer_3" and its page is numbered 3 too.
                answers["answer_" + number] = rightAnswer(question);

                // A page each, so that a quiz loads only the picture that it shows.
                const std::string name = "quiz_" + twoDigits(answers.size());
                Json card = filledIn(required(quiz, "card"), question);
                card["page"] = name;
                plan.addFrame("res/quiz.plist", "question/" + name + ".png", card);
            });
        }
        if (answers.empty()) throw Error("the quiz has no questions");
        plan.addPlist("infos/Quiz.plist", std::move(answers));
    });
}

}  // namespace bake
