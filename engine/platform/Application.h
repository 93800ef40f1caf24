#pragma once

namespace engine {

/// The bits that the game wants of its drawing surface.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0;
};

/// The game as its host sees it: four hooks, and the order in which they may be called.
class Application {
public:
    /// The application that exists; null when there is none.
    static Application* instance();

    Application();
    Application(const Application&) = delete;
    virtual ~Application();

    /// Asked before the drawing surface is made.
    virtual ContextAttributes contextAttributes() const { return {}; }

    bool launch();
    /// These two alternate, beginning with the background: a call out of turn does nothing.
    void enterBackground();
    void enterForeground();

protected:
    virtual bool onLaunched() = 0;
    virtual void onEnteredBackground() {}
    virtual void onEnteringForeground() {}

private:
    bool inBackground_ = false;
};

}  // namespace engine
