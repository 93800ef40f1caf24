/*
 * Drives the game with weighted random inputs and throws as soon as something is wrong. play()
 * launches the game and then alternates stretches of act() with a proof that there is a way back
 * to normal play. The inputs report to note(), which inspects errors, screens and save before it
 * counts them, and keeps the last ones for story(). Points and buttons are chosen here too, from
 * what lies in reach on the topmost dialog. A seed has to be set before playing, since relaunching
 * already throws the dice.
 */
#include "tests/monkey/Monkey.h"

#include "Classes/common/Traced.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/scenes/MainUILayer.h"
#include "engine/base/Text.h"
#include "tests/game/SaveFaults.h"

using namespace engine;
using namespace common;

namespace {

constexpr int kInputsBetweenProofs = 500;
constexpr std::size_t kInputsRemembered = 40;

/// Changing the stage and taking a screenshot cost as much time as a hundred other inputs, and the
/// developer's reset costs the cats of a rich save.
bool isCostly(const Button& control) {
    // The two names are used elsewhere too, as by the picture book for turning pages, so they
    // count only directly under the MainUILayer.
    const bool inStatusLayer = dynamic_cast<MainUILayer*>(control.parent());
    return control.name() == "btnShare" || control.name() == "btnGameReset" ||
           (inStatusLayer && (control.name() == "btnLeft" || control.name() == "btnRight"));
}

std::string screenName(const Layer& layer) {
    const auto* box = dynamic_cast<const CommonDialog*>(&layer);
    // Message boxes share one class, so the key is added to tell them apart.
    return nameOf(typeid(layer)) + (box ? ":" + box->key() : "");
}

}  // namespace

void Monkey::seed(std::uint32_t seed) {
    dice = Dice(seed);
    host.seedChance(seed);
    // Comes after the new dice, from which it draws. The run starts at a moment within the next
    // seven days that the seed decides.
    host.skipTime(support::Seconds(dice.below(7 * kSecondsPerDay)));
}

void Monkey::useDesktop() {
    const auto works = [this](const std::string&) { return dice.percent(80); };
    // Takes works by value, as the local one is gone by the time the shell is used.
    const auto browse = [works](const std::string& url, const std::function<void(bool)>& answer) {
        answer(works(url));
    };
    desktop_.emplace(desktop::Shell{.openInBrowser = browse, .copyToClipboard = works});
}

// The fault is not part of the monkey and would outlive it, so a run that ends with a full disk
// would spoil the next test.
Monkey::~Monkey() { saveFaults::failWrites(false); }

void Monkey::play(int inputs) {
    relaunch();
    while (inputCount_ < inputs) {
        // A stretch is 1 to 1000 inputs long, cut off at the target: with 900 of 1200 made, a
        // throw of 450 gives 1200, not 1350. One act can count several inputs, as drumming does,
        // so the target may be passed by a few.
        const int proofAt = std::min(inputs, inputCount_ + dice.between(1, 2 * kInputsBetweenProofs));
        while (inputCount_ < proofAt) act();
        proveWayBack();
        // No note() need follow the last proof, so the errors that it has logged are looked for
        // here.
        lookAround();
    }
}

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*input)();
    };
    static constexpr Habit kHabits[] = {
        {250, &Monkey::tapControl},
        {250, &Monkey::tapAnywhere},
        {50, &Monkey::tapTwiceInAFrame},
        {30, &Monkey::drum},
        {30, &Monkey::petCat},
        {30, &Monkey::hold},
        {50, &Monkey::drag},
        {40, &Monkey::turnWheel},
        {80, &Monkey::wait},
        {2, &Monkey::draw},
        {6, &Monkey::goAway},
        {1, &Monkey::relaunch},
        {10, &Monkey::moveClock},
        {80, &Monkey::hearFromOutside},
        {200, &Monkey::followTutorial},
        {1, &Monkey::revealDeveloperButton},
        {8, &Monkey::fillOrEmptyDisk},
    };
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    int thrown = dice.below(total);
    for (const Habit& habit : kHabits) {
        // The weights add up to 1118, so the throw is 0 to 1117. A throw of 520 becomes 270, then
        // 20, then -30 at the third habit, which is tapTwiceInAFrame. Habits that find nothing to
        // do return without counting an input.
        if ((thrown -= habit.weight) < 0) return (this->*habit.input)();
    }
}

void Monkey::note(const std::string& input) {
    // Comes first because it also sets topScreen_, which the line below uses. If one of the two
    // checks throws, this input is not in the list yet, so the story ends with the one that led to
    // the fault.
    lookAround();
    checkSave();
    lastInputs_.push_back(format("%d. on %s: %s", ++inputCount_, topScreen_.c_str(), input.c_str()));
    if (lastInputs_.size() > kInputsRemembered) lastInputs_.pop_front();
}

void Monkey::lookAround() {
    // Said when the disk fills, and told to the player.
    std::erase_if(errors,
                  [](const std::string& line) { return line.find("cannot be written") != line.npos; });
    if (!errors.empty()) throw std::runtime_error("an error was logged: " + errors.front());
    logLines.clear();
    topScreen_.clear();
    for (const Layer* layer : player.all<Layer>()) {
        const std::string name = screenName(*layer);
        if (name.starts_with("engine::")) continue;
        screensSeen_.insert(name);
        // The first name found is taken as the topmost screen. The tutorial's layer is recorded as
        // seen, but the screen that it accompanies is the one worth naming.
        if (topScreen_.empty() && name != "TutorialLayer") topScreen_ = name;
    }
    if (tutorial::isRunning()) topScreen_ += format(" at step %d", step());
}

std::string Monkey::story() const {
    std::string lines;
    for (const std::string& input : lastInputs_) lines += input + '\n';
    return lines;
}

std::vector<Button*> Monkey::controls() const {
    std::vector<Button*> found;
    for (Node* node : player.all<Node>()) {
        if (node->touchMode() != TouchMode::Swallows) continue;
        // A layer that swallows touches is a dialog or the like, and the nodes after it lie
        // beneath. This relies on all() listing the nodes from the top down.
        if (dynamic_cast<Layer*>(node)) break;
        if (auto* button = dynamic_cast<Button*>(node)) found.push_back(button);
    }
    return found;
}

Button* Monkey::chooseControl() {
    constexpr std::size_t kCandidates = 2;
    std::vector<Button*> candidates;
    for (auto left = controls(); !left.empty() && candidates.size() < kCandidates;) {
        Button* control = dice.pick(left);
        // Taking the button out lets the loop end when few are in reach, and keeps the two
        // candidates different.
        std::erase(left, control);
        if (isCostly(*control) && dice.percent(85)) continue;
        if (GamePlayer::canReach(*control)) candidates.push_back(control);
    }
    if (candidates.empty()) return nullptr;
    // Counts go by the names of parent and button, so they last when a screen is built anew. A
    // button that has not been tapped yet gets a count of 0 here.
    const auto taps = [this](const Button* control) -> int& {
        return tapCounts_[control->parent()->name() + '/' + control->name()];
    };
    // Of two buttons tapped 7 times and never, the second is taken and then counts 1. On a tie the
    // one drawn first wins.
    Button* chosen = std::ranges::min(candidates, {}, taps);
    ++taps(chosen);
    return chosen;
}

Vec2 Monkey::anywhere() {
    constexpr int kBeyondTheEdge = 20;
    const auto along = [this](float length) {
        // Reaches a little past the edges: for a length of 640 the result is from -20 to 660.
        return static_cast<float>(dice.between(-kBeyondTheEdge, static_cast<int>(length) + kBeyondTheEdge));
    };
    const Size window = Director::instance().winSize();
    return {along(window.width), along(window.height)};
}

Vec2 Monkey::somewhere() {
    // Seven times in ten a button is aimed at. When none is in reach, the point may be anywhere
    // after all.
    const Button* control = dice.percent(70) ? chooseControl() : nullptr;
    return control ? player.middleOf(*control) : anywhere();
}
