#include "engine/platform/Application.h"

#include <utility>

#include "engine/storage/Store.h"

namespace engine {
namespace {

Application* application = nullptr;

}  // namespace

Application* Application::instance() { return application; }

Application::Application() { application = this; }

Application::~Application() {
    if (application == this) application = nullptr;
}

bool Application::launch() {
    const StoreInput input;
    return onLaunched();
}

void Application::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    StoreInput::handle([this] { onEnteredBackground(); });
    // The process may never come back: whatever could not be written so far gets one more try.
    Store::instance().flush();
}

void Application::enterForeground() {
    if (std::exchange(inBackground_, false)) StoreInput::handle([this] { onEnteringForeground(); });
}

}  // namespace engine
