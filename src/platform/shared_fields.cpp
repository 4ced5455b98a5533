/*
 * Turns text into the kind of value that `like` holds; on failure `out` keeps its old value.
 */
#include "platform/shared_fields.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace sb {

bool ParseFieldValue(const std::string& text, const FieldValue& like, FieldValue& out) {
    if (std::holds_alternative<bool>(like)) {
        if (text == "true" || text == "1") { out = true; return true; }
        if (text == "false" || text == "0") { out = false; return true; }
        return false;
    }
    if (std::holds_alternative<std::string>(like)) {
        out = text;
        return true;
    }
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol and strtof set errno on a range error but never clear it, so a stale one would reject
    // a good number.
    errno = 0;
    if (std::holds_alternative<int>(like)) {
        long v = std::strtol(text.c_str(), &end, 10);
        // A long may be wider than an int: 2147483648 can parse, yet is refused here. *end refuses
        // trailing text, as in "12x".
        if (*end || errno || v < -2147483647L - 1 || v > 2147483647L) return false;
        out = int(v);
        return true;
    }
    float v = std::strtof(text.c_str(), &end);
    if (*end || errno || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace sb
