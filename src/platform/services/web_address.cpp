#include <algorithm>
#include <cctype>

#include "platform/services.h"

namespace sb {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // std::equal reads prefix.size() characters from text, so a shorter text must be turned away
    // first.
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool IsAllowedWebAddress(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

}  // namespace sb
