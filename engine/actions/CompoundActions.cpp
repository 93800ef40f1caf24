/*
 * Builds actions out of other actions, which they own and drive through the same `start` and
 * `advance`. The time left in `seconds` is what ties them together: a child takes what it needs,
 * and the rest goes to whatever follows within the same frame, so that chains do not drift by a
 * fraction of a frame at each joint.
 */
#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    void start(Node& target) override {
        // Later steps are started when their turn comes, so each reads the node as the steps
        // before left it.
        current_ = 0;
        if (!steps_.empty()) steps_.front()->start(target);
    }

    bool advance(ActionRun& run, double& seconds) override {
        // With steps of 0.2 s and 0.5 s and a frame of 0.3 s, the first takes 0.2, and the second
        // starts and gets the remaining 0.1.
        while (current_ < steps_.size()) {
            // A step may stop the run it belongs to; the steps after it must then not start.
            if (!steps_[current_]->advance(run, seconds) || run.stopped) return false;
            if (++current_ < steps_.size()) steps_[current_]->start(run.target);
        }
        return true;
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}

    void start(Node& target) override {
        unfinished_.clear();
        for (auto& part : parts_) {
            part->start(target);
            unfinished_.push_back(part.get());
        }
    }

    bool advance(ActionRun& run, double& seconds) override {
        // Each part gets the whole frame, and the smallest remainder is reported. If two parts
        // take 0.1 and 0.25 of 0.3 s, 0.05 is left.
        const double given = seconds;
        std::erase_if(unfinished_, [&](Action* part) {
            double left = given;
            const bool finished = !run.stopped && part->advance(run, left);
            seconds = std::min(seconds, left);
            return finished;
        });
        return unfinished_.empty();
    }

private:
    std::vector<ActionPtr> parts_;
    // Points into `parts_`, which keeps finished parts so that the whole can be started again.
    std::vector<Action*> unfinished_;
};

class Repeat final : public Action {
public:
    static constexpr int kForever = -1;

    Repeat(ActionPtr action, int times) : action_(std::move(action)), times_(times) {}

    void start(Node& target) override {
        done_ = 0;
        action_->start(target);
    }

    bool advance(ActionRun& run, double& seconds) override {
        // Zero times finishes at once. `done_` stays at 0 for an endless action and so never
        // equals kForever.
        for (bool restarted = false; done_ != times_; restarted = true) {
            const double before = seconds;
            if (!action_->advance(run, seconds) || run.stopped) return false;
            action_->start(run.target);
            if (times_ != kForever) {
                // The first round in a frame may be the tail of an earlier one and take no time,
                // so only a restarted round is judged. An instant action repeated forever
                // therefore runs twice in a frame.
                ++done_;
            } else if (restarted && seconds == before) {
                return false;  // An endless action that takes no time would never give the frame back.
            }
        }
        return true;
    }

private:
    ActionPtr action_;
    int times_;
    int done_ = 0;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }

ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }

ActionPtr repeat(ActionPtr action, int times) {
    // Without the lower bound, a count of -1 would mean forever.
    return std::make_unique<Repeat>(std::move(action), std::max(times, 0));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), Repeat::kForever);
}

}  // namespace engine::act
