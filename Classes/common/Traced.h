#pragma once

#include <typeinfo>

#include "engine/scene/Layer.h"

namespace common {

/// The name of a class as the source spells it, such as "MenuDialog".
const std::string& nameOf(const std::type_info& type);
/// Logs "Class::method".
void traceCall(const std::type_info& type, std::string_view method);

/// Gives a class of nodes its `create()` and the log lines of its life: "Class::init", "Class::onEnter" and
/// so on, under the name of the class that the object really is.
template <class Self, class Base = engine::Layer>
class Traced : public Base {
public:
    static engine::RefPtr<Self> create() { return engine::make<Self>(); }

    bool init() override {
        if (!Base::init()) return false;
        trace("init");
        return true;
    }
    void onEnter() override {
        trace("onEnter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        trace("onEnterTransitionDidFinish");
        Base::onEnterTransitionDidFinish();
    }
    void onExit() override {
        trace("onExit");
        Base::onExit();
    }

protected:
    void trace(std::string_view method) const { traceCall(typeid(*this), method); }
    /// With the name or the tag of the sender behind it.
    void trace(const std::string& method, const std::string& sender) const { trace(method + ' ' + sender); }
    void trace(const std::string& method, int sender) const { trace(method, std::to_string(sender)); }
};

/// A Traced layer that, when it listens for touches, claims and logs each one.
template <class Self, class Base = engine::Layer>
class TracedLayer : public Traced<Self, Base> {
public:
    bool onTouchBegan(const engine::Touch&) override {
        this->trace("onTouchBegan");
        return true;
    }
    void onTouchEnded(const engine::Touch&) override { this->trace("onTouchEnded"); }
    // What happens between the two is of no interest, and a drag would flood the log.
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchCancelled(const engine::Touch&) override {}
};

}  // namespace common
