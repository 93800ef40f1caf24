/*
 * Opens libcurl at run time and offers its functions as a table of typed pointers. The first call
 * of library() loads the shared object, looks up each function and starts the library; later calls
 * return the same table. Any failure on the way is thrown as a std::runtime_error.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace engine::curl {
namespace {

constexpr char kSoname[] = "libcurl.so.4";

// The type is deduced from the pointer to be filled. dlsym returns a bare address, so nothing
// checks that the name and the member belong together.
template <class Function>
void find(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) throw std::runtime_error(std::string(kSoname) + " lacks " + name);
}

Library open() {
    // RTLD_NOW resolves the library's own symbols here, so an unusable one fails at this point and
    // not in a later call. After success the handle stays open, because the table points into the
    // library.
    void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(dlerror());
    Library library{};
    find(handle, "curl_url", library.url);
    find(handle, "curl_url_set", library.url_set);
    find(handle, "curl_url_get", library.url_get);
    find(handle, "curl_url_cleanup", library.url_cleanup);
    find(handle, "curl_free", library.free);
    find(handle, "curl_slist_append", library.slist_append);
    find(handle, "curl_slist_free_all", library.slist_free_all);
    find(handle, "curl_easy_init", library.easy_init);
    find(handle, "curl_easy_setopt", library.easy_setopt);
    find(handle, "curl_easy_getinfo", library.easy_getinfo);
    find(handle, "curl_easy_strerror", library.easy_strerror);
    find(handle, "curl_easy_cleanup", library.easy_cleanup);
    find(handle, "curl_multi_init", library.multi_init);
    find(handle, "curl_multi_add_handle", library.multi_add_handle);
    find(handle, "curl_multi_remove_handle", library.multi_remove_handle);
    find(handle, "curl_multi_perform", library.multi_perform);
    find(handle, "curl_multi_info_read", library.multi_info_read);
    find(handle, "curl_multi_poll", library.multi_poll);
    find(handle, "curl_multi_wakeup", library.multi_wakeup);
    find(handle, "curl_multi_strerror", library.multi_strerror);
    find(handle, "curl_multi_cleanup", library.multi_cleanup);
    // Not safe beside any other call of the library, which waits for this one.
    decltype(&curl_global_init) globalInit = nullptr;
    // Looked up and called last, so a library that lacks a needed function is refused before it is
    // started.
    find(handle, "curl_global_init", globalInit);
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl cannot start");
    return library;
}

}  // namespace

const Library& library() {
    // C++ lets one thread initialise a local static while others wait, so open() never runs twice
    // at once. If it throws, the static stays uninitialised.
    static const Library opened = open();  // tried again after a failure
    return opened;
}

}  // namespace engine::curl
