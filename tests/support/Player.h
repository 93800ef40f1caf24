#pragma once

#include "engine/scene/Director.h"
#include "tests/support/Host.h"

namespace support {

/// Plays with real touches. What cannot be done, such as tapping a button that something covers, throws.
///
/// A node is named by a path such as "btnClose" or "imgPointBase/textPoint", whose earlier names are any of
/// its ancestors. Of the nodes on screen that fit, the one drawn on top is meant.
class Player {
public:
    /// A finger that drums taps about eight times a second.
    static constexpr int kTapGapFrames = 6;

    explicit Player(Host& host) : host_(host) {}

    /// Taps the middle of the node, which it or a descendant must take, at a player's pace: the finger comes
    /// down no sooner than `kTapGapFrames` after it last rose, and rises after a frame. Then one frame
    /// passes. Throws when the tap goes nowhere, as the second of a double tap.
    void tap(engine::Node& node);
    /// Waits until the finger may come down again, as one does who times a tap to a moving picture.
    void getReady();
    void tap(std::string_view path, int times = 1);
    /// Taps a point of the screen, whatever is there.
    void tapAt(engine::Vec2 point);
    /// Taps where the node is, whether or not it takes the touch.
    void poke(const engine::Node& node) { tapAt(middleOf(node)); }
    void poke(std::string_view path) { poke(find(path)); }
    /// A tap after which no frame passes.
    void press(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, Seconds time = Seconds(0.2));
    void touch(engine::TouchEventType phase, engine::Vec2 point);
    /// Drags the list or the pages around the node until its middle is in view.
    void scrollTo(engine::Node& node);

    void wait(Seconds time) { host_.step(time); }
    /// Takes in what the last tap brought up, as a player does before tapping on it: about the least time in
    /// which one sees a new screen and aims at something on it.
    void look() { wait(Seconds(0.4)); }
    /// Steps frames until the condition holds; throws when it has not within the limit.
    void waitUntil(const std::function<bool()>& condition, Seconds limit = Seconds(30));
    /// Puts the game in the background for that long.
    void goAwayFor(Seconds time);

    bool sees(std::string_view path) const { return !visible(path).empty(); }
    template <class T>
    bool sees() const {
        return !all<T>().empty();
    }
    template <class T = engine::Node>
    T& find(std::string_view path) const {
        return first(only<T>(visible(path)), path);
    }
    template <class T>
    T& find() const {
        return first(all<T>(), typeid(T).name());
    }
    /// The nodes of that class on screen, topmost first.
    template <class T>
    std::vector<T*> all() const {
        return only<T>(visible(""));
    }
    /// The text of a label.
    const std::string& reads(std::string_view path) const;
    /// Whether some label on screen contains the words.
    bool seesText(std::string_view words) const;

    /// The picture of a sprite.
    const std::string& pictureOf(std::string_view path) const;
    /// How many sprites on screen show the picture.
    int countPictures(std::string_view picture) const;
    /// Whether some sprite on screen shows a picture whose name ends so.
    bool seesPicture(std::string_view ending) const;
    /// The pictures of the sprites among a node's children.
    static std::vector<std::string> picturesOn(const engine::Node& node);

    /// The node at which a tap on the middle of this one would stop; null when there is none, as off the
    /// screen.
    static const engine::Node* takerOf(const engine::Node& node);
    static bool canReach(const engine::Node& node) { return takerOf(node) == &node; }
    static engine::Vec2 middleOf(const engine::Node& node);
    /// Whether the node is the ancestor or lies somewhere below it.
    static bool liesIn(const engine::Node* node, const engine::Node& ancestor);

private:
    std::vector<engine::Node*> visible(std::string_view path) const;

    template <class T>
    static std::vector<T*> only(const std::vector<engine::Node*>& nodes) {
        std::vector<T*> found;
        for (engine::Node* node : nodes) {
            if (auto* fitting = dynamic_cast<T*>(node)) found.push_back(fitting);
        }
        return found;
    }
    template <class T>
    static T& first(const std::vector<T*>& nodes, std::string_view what) {
        if (nodes.empty()) throw std::runtime_error("not on screen: " + std::string(what));
        return *nodes.front();
    }

    Host& host_;
    /// The frame in which the finger last rose.
    int lastRise_ = -kTapGapFrames;
};

}  // namespace support
