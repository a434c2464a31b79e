/*
 * Opens libcurl at run time and fills a table of its functions, so callers go through the table
 * instead of linking to the library. The first request for the table does the loading, and its
 * outcome, good or bad, is kept for the rest of the run. An empty error text marks success;
 * otherwise callers get null and the reason, so a half-filled table does not get out.
 */
#include "engine/web/curl_library.hpp"

#include <dlfcn.h>

namespace engine {

namespace {

struct Loaded {
    CurlLibrary library{};
    std::string error;  // empty once every function is found
};

template <class Function>
bool resolve(void* handle, const char* name, Function& function, std::string& error) {
    // Clears any older error, so that the text read after a failed lookup belongs to this name.
    dlerror();
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (function) return true;
    const char* why = dlerror();
    // dlsym can return null without setting an error, when the symbol's own value is null.
    error = why ? why : std::string(name) + " is null";
    return false;
}

Loaded load() {
    Loaded loaded;
    // Never closed: the functions handed out stay in use until the program ends.
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loaded.error = why ? why : "libcurl.so.4 could not be opened";
        return loaded;
    }
    CurlLibrary& c = loaded.library;
    std::string& e = loaded.error;
    // The chain stops at the first function not found, so the error names that one and later
    // entries stay null.
    bool found = resolve(handle, "curl_global_init", c.global_init, e) &&
                 resolve(handle, "curl_global_cleanup", c.global_cleanup, e) &&
                 resolve(handle, "curl_easy_init", c.easy_init, e) &&
                 resolve(handle, "curl_easy_setopt", c.easy_setopt, e) &&
                 resolve(handle, "curl_easy_getinfo", c.easy_getinfo, e) &&
                 resolve(handle, "curl_easy_strerror", c.easy_strerror, e) &&
                 resolve(handle, "curl_easy_cleanup", c.easy_cleanup, e) &&
                 resolve(handle, "curl_multi_init", c.multi_init, e) &&
                 resolve(handle, "curl_multi_add_handle", c.multi_add_handle, e) &&
                 resolve(handle, "curl_multi_remove_handle", c.multi_remove_handle, e) &&
                 resolve(handle, "curl_multi_perform", c.multi_perform, e) &&
                 resolve(handle, "curl_multi_info_read", c.multi_info_read, e) &&
                 resolve(handle, "curl_multi_poll", c.multi_poll, e) &&
                 resolve(handle, "curl_multi_wakeup", c.multi_wakeup, e) &&
                 resolve(handle, "curl_multi_cleanup", c.multi_cleanup, e) &&
                 resolve(handle, "curl_url", c.url, e) &&
                 resolve(handle, "curl_url_set", c.url_set, e) &&
                 resolve(handle, "curl_url_get", c.url_get, e) &&
                 resolve(handle, "curl_url_strerror", c.url_strerror, e) &&
                 resolve(handle, "curl_url_cleanup", c.url_cleanup, e) &&
                 resolve(handle, "curl_free", c.free, e);
    if (found) e.clear();
    return loaded;
}

}  // namespace

const CurlLibrary* curlLibrary(std::string* whyNot) {
    // A local static is initialized once even when threads race here, and a failed load is not
    // tried again.
    static const Loaded loaded = load();
    if (loaded.error.empty()) return &loaded.library;
    if (whyNot) *whyNot = loaded.error;
    return nullptr;
}

}  // namespace engine
