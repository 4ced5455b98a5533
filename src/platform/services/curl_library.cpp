/*
 * Loads libcurl at run time and fills a table of function pointers from it. LoadCurlLibrary keeps
 * one attempt per library name, and only the first call for a name opens anything. A failure is
 * remembered like a success, so a later call returns the same error without trying again.
 */
#include "platform/services/curl_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace sb {

namespace {

template <typename Fn>
bool Find(void* handle, const char* symbol, Fn& into, std::string& error) {
    void* found = dlsym(handle, symbol);
    if (!found) {
        // Only the first missing symbol is named, since all lookups share one error string.
        if (error.empty()) error = std::string("no ") + symbol + " in it";
        return false;
    }
    into = reinterpret_cast<Fn>(found);
    return true;
}

// Callers receive a pointer to the table inside this record, so it must stay in place once loaded.
struct Attempt {
    bool loaded = false;
    CurlLibrary library{};
    std::string error;
};

// Fills `into` from library `name`; the error says why when it cannot.
void Open(const std::string& name, Attempt& into) {
    // RTLD_NOW makes unresolved functions fail here, not later in the middle of a request.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        into.error = name + " could not be loaded: " + (why ? why : "unknown reason");
        return;
    }
    CurlLibrary* lib = &into.library;
    std::string error;
    bool all = true;
    all &= Find(handle, "curl_global_init", lib->global_init, error);
    all &= Find(handle, "curl_global_cleanup", lib->global_cleanup, error);
    all &= Find(handle, "curl_multi_init", lib->multi_init, error);
    all &= Find(handle, "curl_multi_cleanup", lib->multi_cleanup, error);
    all &= Find(handle, "curl_multi_add_handle", lib->multi_add_handle, error);
    all &= Find(handle, "curl_multi_remove_handle", lib->multi_remove_handle, error);
    all &= Find(handle, "curl_multi_perform", lib->multi_perform, error);
    all &= Find(handle, "curl_multi_info_read", lib->multi_info_read, error);
    all &= Find(handle, "curl_multi_strerror", lib->multi_strerror, error);
    all &= Find(handle, "curl_easy_init", lib->easy_init, error);
    all &= Find(handle, "curl_easy_cleanup", lib->easy_cleanup, error);
    all &= Find(handle, "curl_easy_setopt", lib->easy_setopt, error);
    all &= Find(handle, "curl_easy_getinfo", lib->easy_getinfo, error);
    all &= Find(handle, "curl_easy_strerror", lib->easy_strerror, error);
    if (!all) {
        dlclose(handle);  // nothing of it ran, so closing is safe here
        into.error = name + " is not a usable libcurl: " + error;
        return;
    }
    into.loaded = true;
}

}  // namespace

CurlLoad LoadCurlLibrary(const std::string& name) {
    static std::mutex guard;
    // Never destroyed: a library left loaded must keep its table until the very end.
    static auto* attempts = new std::map<std::string, Attempt>;
    std::lock_guard lock(guard);
    auto [it, fresh] = attempts->try_emplace(name);
    // Opening under the lock makes a second thread wait for the finished attempt instead of seeing
    // a half-filled table.
    if (fresh) Open(name, it->second);
    const Attempt& attempt = it->second;
    // The pointer stays valid as more names are added, because std::map does not move its
    // elements; a partly filled table is never handed out.
    return {attempt.loaded ? &attempt.library : nullptr, attempt.error};
}

}  // namespace sb
