#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace common {
struct Endpoints;
}

namespace desktop {

/// The ad configuration and the download packages on a free loopback port, so that the whole game can be
/// played without a network.
class LocalService {
public:
    /// Takes the place of each endpoint that has no real address, and does not start when both have one.
    LocalService(common::Endpoints& endpoints, const std::string& packagesDir);
    ~LocalService();

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

}  // namespace desktop
