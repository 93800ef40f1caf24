#include "engine/platform/Application.h"

#include <utility>

namespace engine {
namespace {

Application* application = nullptr;

}  // namespace

Application* Application::instance() { return application; }

Application::Application() { application = this; }

Application::~Application() {
    if (application == this) application = nullptr;
}

void Application::enterBackground() {
    if (!std::exchange(inBackground_, true)) onEnteredBackground();
}

void Application::enterForeground() {
    if (std::exchange(inBackground_, false)) onEnteringForeground();
}

}  // namespace engine
