#pragma once

#include <string>

#include <curl/curl.h>

namespace engine {

// Internal to engine/web. libcurl drags in a few dozen shared libraries, which would cost every
// start of the program, and most runs make no request; so it is opened on first use instead of
// linked. The header is still used for its types and constants.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_strerror) url_strerror;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_free) free;
};

// Opens libcurl on the first call, from any thread, and keeps it open. Null if the library or
// one of its functions is missing; then `whyNot`, if given, says which.
const CurlLibrary* curlLibrary(std::string* whyNot = nullptr);

}  // namespace engine
