/*
 * Keeps one process-wide set of service addresses and maps a listed package address onto a
 * redirected host.
 */
#include "Classes/common/Endpoints.h"

namespace common {

Endpoints& Endpoints::current() {
    static Endpoints endpoints;
    return endpoints;
}

// The dot put in front lets bare example.com match as well as its subdomains, but not
// notexample.com.
bool Endpoints::isPlaceholder(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::string rest = scheme == url.npos ? url : url.substr(scheme + 3);
    return ('.' + rest.substr(0, rest.find_first_of(":/?"))).ends_with(".example.com");
}

std::string Endpoints::packageUrl(const std::string& listedUrl) const {
    if (packages == settings::kPackageUrl) return listedUrl;
    const std::string fileName = listedUrl.substr(listedUrl.rfind('/') + 1);
    return packages + (packages.ends_with('/') ? "" : "/") + fileName;
}

}  // namespace common
