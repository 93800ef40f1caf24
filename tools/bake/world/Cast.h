#pragma once

#include <map>
#include <string>

#include "tools/bake/Plan.h"

namespace bake {

/// The files under "cats/": who the cats are, and the looks, moods and motions that they share.
class Cast {
public:
    struct Cat {
        std::string source;
        Json json;
    };

    /// A cat whose file is faulty is noted in `plan` and left out.
    explicit Cast(Plan& plan);

    const std::map<int, Cat>& cats() const { return cats_; }
    const Json& cat(int id) const;

    /// The "with" and "move" that turn the shared drawings into this cat. `mood` is any number of moods,
    /// separated by blanks.
    Json variation(int id, const std::string& mood) const;

    /// What a "cat" layer stands for.
    Json expand(const Json& layer) const;

    /// The cat's motions in a pose, by view and then by the key that the game asks for.
    Json motions(int id, const std::string& pose) const;

private:
    const Json& temper(int id, const std::string& pose) const;

    std::map<int, Cat> cats_;
    Json looks_, moods_, motions_, tempers_;
};

}  // namespace bake
