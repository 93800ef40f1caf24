#pragma once

#include <memory>
#include <vector>

namespace engine {

class Node;

/// Frame times do not add up exactly; what is due within this many seconds is due now.
constexpr double kTimeTolerance = 1e-4;

/// One running of an action on a node.
struct ActionRun {
    Node& target;
    bool stopped = false;
};

/// Something that a node does over time. Actions.h has the ones there are.
class Action {
public:
    virtual ~Action() = default;

    /// Begins, or begins again, from the node's present state.
    virtual void start(Node& target) = 0;
    /// Takes the time it needs out of `seconds`; true when it has finished.
    virtual bool advance(ActionRun& run, double& seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// The actions that one node is running.
class RunningActions {
public:
    void add(Node& target, ActionPtr action);
    void stopAll();
    bool empty() const { return entries_.empty(); }
    int count() const;
    void advance(float seconds);

private:
    struct Entry {
        ActionRun run;
        ActionPtr action;
    };

    // Actions start and stop actions, so entries are only flagged, and swept up after the pass.
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
