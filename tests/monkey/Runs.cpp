// A few short games of the monkey. For other and longer ones:
//
//     MONKEY_SEED=7 MONKEY_INPUTS=20000 build/sanitize/monkey_tests

#include <csignal>

#include "engine/base/Text.h"
#include "tests/monkey/Monkey.h"
#include "tests/monkey/Saves.h"

// The sanitizers end the process by abort(), so that the last inputs can still be told.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
// The sanitizers' runtimes look these functions up by name, hence the C linkage.
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace {

// One kind of game to begin with. Without a writeSave the store stays as it is.
struct Start {
    const char* name;
    void (*writeSave)(Dice&);
    bool onDesktop;
};

constexpr Start kStarts[] = {
    {"EmptySaveOnAPhone", nullptr, false},
    {"EmptySaveOnTheDesktop", nullptr, true},
    {"RichSaveOnAPhone", writeRichSave, false},
    {"RichSaveOnTheDesktop", writeRichSave, true},
    {"HostileSaveOnAPhone", writeHostileSave, false},
    {"HostileSaveOnTheDesktop", writeHostileSave, true},
};

// GoogleTest builds the test's name from this output, so a name may hold only letters, digits and
// underscores, and no two may be the same.
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

// Falls back only when the variable is unset: std::stoi throws on a text that does not begin with
// a number.
int setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : fallback;
}

class RandomPlay : public Monkey, public testing::WithParamInterface<Start> {
protected:
    // A signal handler cannot capture anything, so it reaches the game through a static pointer,
    // which is set before the handler is.
    RandomPlay() {
        running_ = this;
        std::signal(SIGABRT, [](int) { std::fputs(running_->account().c_str(), stderr); });
    }
    ~RandomPlay() override { std::signal(SIGABRT, SIG_DFL); }

    std::string account() const {
        return engine::format("MONKEY_SEED=%d MONKEY_INPUTS=%d ended with:\n", seedNo, inputs) + story();
    }

    const int seedNo = setting("MONKEY_SEED", 1);
    const int inputs = setting("MONKEY_INPUTS", 600);

private:
    static inline const RandomPlay* running_ = nullptr;
};

TEST_P(RandomPlay, BreaksNothingAndAlwaysFindsTheWayBack) {
    const Start& start = GetParam();
    // Gives each pair of seed and start a number of its own: seed 1 with the third of six starts
    // gives 1 * 6 + 2 = 8, and seed 2 begins at 12. The dice have to be seeded before the save is
    // written, as that draws from them too.
    seed(seedNo * std::size(kStarts) + (std::ranges::find(kStarts, start.name, &Start::name) - kStarts));
    if (start.writeSave) start.writeSave(dice);
    if (start.onDesktop) useDesktop();

    try {
        play(inputs);
    } catch (const std::exception& error) {
        // Caught here so that the inputs and the last screen are kept, and the summary below is
        // still printed.
        ADD_FAILURE() << error.what() << '\n' << account();
        host.saveScreen(engine::format("Monkey-%s-%d", start.name, seedNo));
    }

    std::cout << "seed " << seedNo << ", " << inputCount() << " inputs, seen:";
    for (const std::string& screen : screensSeen()) std::cout << ' ' << screen;
    std::cout << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Monkey, RandomPlay, testing::ValuesIn(kStarts), testing::PrintToStringParamName());

}  // namespace
