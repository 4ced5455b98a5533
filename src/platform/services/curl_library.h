#pragma once
// libcurl reached through dlopen: the game loads it (and the thirty-odd libraries it pulls in)
// only when a request is first made, not at every start.
#include <curl/curl.h>

#include <string>

namespace sb {

// The few libcurl calls the web requests make, looked up by name.
struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    void (*global_cleanup)();
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int* running);
    CURLMsg* (*multi_info_read)(CURLM*, int* queued);
    const char* (*multi_strerror)(CURLMcode);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
};

struct CurlLoad {
    const CurlLibrary* library = nullptr;  // null when it could not be loaded
    std::string error;                     // why not, for the player's log
};

// Loads `name` once per process and keeps it loaded: TLS libraries it brings along register
// exit handlers, so it is never closed again. A later call with the same name answers from
// the first attempt.
CurlLoad LoadCurlLibrary(const std::string& name);

}  // namespace sb
