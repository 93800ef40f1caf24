// Linked into a copy of the game that only the benchmark runs, around each SDL_RenderPresent: it answers the
// benchmark's questions about what is on screen, and holds the first presented frame that shows what the
// benchmark waits for, with every picture of it, until the benchmark has grabbed the window's pixels.
//
// Requests come one a line on standard input and are taken at the next present; answers go one a line to
// standard output:
//   locate PATH      -> "at X Y" in the window's coordinates, the middle of the topmost visible node, or
//                       "none"
//   select CAT       -> shows the sub stage of the cat and selects it as a tap on it does; "selected" or
//                       "none"
//   await PATH       -> "awaiting", then at the first frame that shows it whole:
//                       "shown NANOSECONDS X Y WIDTH HEIGHT INCOMPLETE", and the game waits for a line "go",
//                       answering the requests that come before it as of that frame
//   await-stage N    -> the same for the play scene of that stage
// A PATH is names of nodes or of their classes, each below the one before it, joined by '/'. The time is
// CLOCK_MONOTONIC's right after the frame was presented; INCOMPLETE counts the frames before it that showed
// the node with some of its pictures missing.

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <sstream>
#include <string>

#include "Classes/characters/SubLayer.h"
#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/Notices.h"
#include "Classes/common/Traced.h"
#include "Classes/scenes/MainScene.h"
#include "desktop/Window.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"

using namespace engine;
using namespace common;

extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);
/// In a file of its own, since the X headers define names that the game's use too.
unsigned long x11WindowOf(SDL_Window* window);

namespace {

struct Found {
    Node* node = nullptr;
    Rect clip;
};

bool named(const Node& node, std::string_view name) {
    return node.name() == name || nameOf(typeid(node)) == name;
}

bool fits(const Node& node, std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == path.npos) return named(node, path);
    if (!named(node, path.substr(slash + 1))) return false;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (fits(*above, path.substr(0, slash))) return true;
    }
    return false;
}

Rect boundsOf(const Node& node) {
    const Size size = node.contentSize();
    return (Director::instance().toPixels() * node.toWorld()).bounds({0, 0, size.width, size.height});
}

/// Visits the visible nodes, topmost last, each with the part of the view that the clipping above it leaves.
void visitVisible(Node& node, Rect clip, const std::function<void(Node&, Rect)>& visit) {
    if (!node.isVisible()) return;
    visit(node, clip);
    if (node.clipsChildren()) clip = overlap(clip, boundsOf(node));
    for (const auto& child : node.children()) visitVisible(*child, clip, visit);
}

void visitRoots(const std::function<void(Node&, Rect)>& visit) {
    Director& director = Director::instance();
    const Size size = director.winSize();
    const Rect view = director.toPixels().bounds({0, 0, size.width, size.height});
    if (Scene* scene = director.runningScene()) visitVisible(*scene, view, visit);
    visitVisible(director.overlay(), view, visit);
}

Found topmost(std::string_view path) {
    Found found;
    visitRoots([&](Node& node, Rect clip) {
        if (fits(node, path)) found = {&node, clip};
    });
    return found;
}

/// Whether a sprite in the node, in view, has a picture whose pixels were not there to draw.
bool lacksPictures(Node& root, Rect clip) {
    bool lacks = false;
    visitVisible(root, clip, [&](Node& node, Rect within) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (!sprite || !sprite->frame().texture || node.opacity() == 0) return;
        const Rect shown = overlap(within, boundsOf(node));
        if (shown.width > 0 && shown.height > 0 && sprite->frame().texture->isUnloaded()) lacks = true;
    });
    return lacks;
}

class Watch {
public:
    void afterPresent(SDL_Renderer* renderer) {
        const long long now = nanoseconds();
        if (!window_) {
            window_ = SDL_RenderGetWindow(renderer);
            fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
            answer("window " + std::to_string(x11WindowOf(window_)));
        }
        if (awaited_) checkAwaited(renderer, now);
        for (std::string line; readLine(line);) take(line, renderer);
    }

private:
    static long long nanoseconds() {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
    }

    static void answer(const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

    bool readLine(std::string& line) {
        char buffer[256];
        for (;;) {
            const auto end = pending_.find('\n');
            if (end != std::string::npos) {
                line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return true;
            }
            const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (read <= 0) return false;
            pending_.append(buffer, static_cast<std::size_t>(read));
        }
    }

    /// Blocks until the benchmark says that it has what it needs of this frame.
    void hold(SDL_Renderer* renderer) {
        for (std::string line;;) {
            while (!readLine(line)) {
                pollfd input{STDIN_FILENO, POLLIN, 0};
                if (poll(&input, 1, 10'000) <= 0) return;
            }
            if (line == "go") return;
            take(line, renderer);
        }
    }

    void take(const std::string& line, SDL_Renderer* renderer) {
        std::istringstream words(line);
        std::string verb;
        std::string argument;
        words >> verb >> argument;
        if (verb == "locate") return locate(argument, renderer);
        if (verb == "select") return answer(select(std::stoi(argument)) ? "selected" : "none");
        if (verb == "await") {
            awaited_ = [argument] { return topmost(argument); };
        } else if (verb == "await-stage") {
            awaited_ = [stageNo = std::stoi(argument)]() -> Found {
                MainScene* scene = MainScene::running();
                if (!scene || scene->stageNo != stageNo || !scene->isRunning()) return {};
                return topmost("MainScene");
            };
        } else {
            return answer("unknown " + verb);
        }
        incomplete_ = 0;
        answer("awaiting");
    }

    void locate(const std::string& path, SDL_Renderer* renderer) {
        const Found found = topmost(path);
        if (!found.node) return answer("none");
        const Vec2 middle = toWindow(renderer, boundsOf(*found.node)).center();
        answer("at " + std::to_string(static_cast<int>(middle.x)) + " " +
               std::to_string(static_cast<int>(middle.y)));
    }

    static bool select(int catId) {
        MainScene* scene = MainScene::running();
        if (!scene || !scene->subLayer) return false;
        const CharaInfo& info = Common::getCharaInfo(catId);
        DataManager::getInstance()->setSubLayerNo(scene->stageNo, info.get("subLayerNo", 0).asInt());
        scene->subLayer->setSubLayer();
        notifications::postTagged(notice::kSubLayerCharacterTapped, catId);
        return true;
    }

    /// From the pixels that the game is drawn in to the window's coordinates. The game may be drawn at its
    /// own size and shown smaller, and on a HiDPI screen the window's coordinates are coarser than its
    /// pixels.
    Rect toWindow(SDL_Renderer* renderer, Rect pixels) const {
        int width = 1;
        int pixelWidth = 1;
        int pixelHeight = 1;
        SDL_GetWindowSize(window_, &width, nullptr);
        SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
        const Director& director = Director::instance();
        const Rect drawn =
            director.toPixels().bounds({0, 0, director.winSize().width, director.winSize().height});
        const Rect shown =
            desktop::letterbox({static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)});
        const float pixel = static_cast<float>(width) / static_cast<float>(pixelWidth);
        const float scale = shown.width / drawn.width * pixel;
        return {shown.x * pixel + (pixels.x - drawn.x) * scale,
                shown.y * pixel + (pixels.y - drawn.y) * scale, pixels.width * scale, pixels.height * scale};
    }

    void checkAwaited(SDL_Renderer* renderer, long long presented) {
        const Found found = awaited_();
        if (!found.node) return;
        if (lacksPictures(*found.node, found.clip)) {
            ++incomplete_;
            return;
        }
        awaited_ = nullptr;
        const Rect shown = toWindow(renderer, overlap(found.clip, boundsOf(*found.node)));
        std::ostringstream line;
        line << "shown " << presented << ' ' << static_cast<int>(shown.x) << ' ' << static_cast<int>(shown.y)
             << ' ' << static_cast<int>(shown.width) << ' ' << static_cast<int>(shown.height) << ' '
             << incomplete_;
        answer(line.str());
        hold(renderer);
    }

    SDL_Window* window_ = nullptr;
    std::string pending_;
    std::function<Found()> awaited_;
    int incomplete_ = 0;
};

Watch watch;

}  // namespace

extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    __real_SDL_RenderPresent(renderer);
    watch.afterPresent(renderer);
}
