/*
 * Runs a small HTTP server on the loopback address that answers for the ad configuration and the
 * packages. The constructor binds a port, starts the listening thread, waits until the server runs
 * and then writes its URL over the placeholder endpoints. The destructor stops the server and
 * joins the thread.
 */
#include "desktop/LocalService.h"

#include <httplib.h>

#include "Classes/common/Endpoints.h"
#include "engine/base/Log.h"

using common::Endpoints;

namespace desktop {
namespace {

constexpr char kLoopback[] = "127.0.0.1";

/// The banner and the videos are on, the other-apps button is shown, and no interstitial ever comes.
constexpr char kAdConfiguration[] = R"({
    "status": 201, "release_status": "0",
    "1": [{"ad_network_id": "5", "frequency": "100"}],
    "3": [{"ad_network_id": "5", "frequency": "0"}, {"ad_network_id": "5", "frequency": "0"}],
    "5": [{"ad_network_id": "1", "frequency": "100"}]
})";

void addRoutes(httplib::Server& server, const std::string& packagesDir) {
    server.Get("/varnix/Applications/getInfo", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(kAdConfiguration, "application/json");
    });
    // The group takes in the slash: "/packages/package2.zip" yields "/package2.zip", which is
    // appended to packagesDir as it stands. The directory is captured by value, since the handler
    // runs long after the constructor's argument may be gone.
    server.Get(R"(/packages(/package[1-4]\.zip))",
               [=](const httplib::Request& request, httplib::Response& reply) {
                   if (std::ifstream file{packagesDir + request.matches.str(1), std::ios::binary}) {
                       reply.set_content(std::string(std::istreambuf_iterator(file), {}), "application/zip");
                   } else {
                       reply.status = 404;
                   }
               });
}

}  // namespace

LocalService::LocalService(Endpoints& endpoints, const std::string& packagesDir) {
    const bool servesAds = Endpoints::isPlaceholder(endpoints.adService);
    const bool servesPackages = Endpoints::isPlaceholder(endpoints.packages);
    if (!servesAds && !servesPackages) return;

    server_ = std::make_unique<httplib::Server>();
    server_->new_task_queue = [] { return new httplib::ThreadPool(2); };
    server_->set_keep_alive_max_count(1);  // An idle connection would hold up the game's exit.
    server_->set_payload_max_length(0);
    addRoutes(*server_, packagesDir);
    const int port = server_->bind_to_any_port(kLoopback);
    // Without a port the endpoints keep their placeholders and no thread starts.
    if (port < 0) {
        engine::logError("the local service finds no port to listen on");
        return;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A server that is not running yet would miss its stop().
    while (!server_->is_running()) std::this_thread::yield();

    const std::string url = std::string("http://") + kLoopback + ':' + std::to_string(port);
    if (servesAds) endpoints.adService = url;
    if (servesPackages) endpoints.packages = url + "/packages";
}

LocalService::~LocalService() {
    // Covers both early returns of the constructor, the first of which leaves server_ null.
    // Otherwise stop() must precede join(), since the thread stays in listen_after_bind() until
    // then.
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

}  // namespace desktop
