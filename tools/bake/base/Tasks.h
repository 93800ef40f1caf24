#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace bake {

/// Pieces of work that do not depend on each other.
class Tasks {
public:
    /// `source` and `output` say where a failure is.
    void add(std::string source, std::string output, std::function<void()> work);

    /// Does all that was added, on every core, and notes a line for each thing that went wrong.
    void run(std::set<std::string>& errors);

private:
    struct Task {
        std::string source;
        std::string output;
        std::function<void()> work;
        std::string failure = {};
    };

    std::vector<Task> tasks_;
};

}  // namespace bake
