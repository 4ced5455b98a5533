#pragma once
// Reading what an automation script printed: one JSON dump a line.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/math.h"

namespace sb {

// The dumps a script printed, in order.
inline std::vector<std::string> DumpLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '{') lines.push_back(line);
    return lines;
}

inline bool Has(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

// The number after `"key":`, or NaN when the key is not there (so no comparison passes by chance).
inline double NumberAfter(const std::string& dump, const std::string& key) {
    const size_t at = dump.find("\"" + key + "\":");
    if (at == std::string::npos) return std::nan("");
    return std::strtod(dump.c_str() + at + key.size() + 3, nullptr);
}

// The names in the dump's list of shown panels.
inline std::string PanelsIn(const std::string& dump) {
    const size_t at = dump.find("\"panels\":[");
    return at == std::string::npos ? "" : dump.substr(at, dump.find(']', at) - at);
}

// The three numbers after `prefix` (e.g. "\"runner\":{\"position\":["), NaN when it is not there.
inline Vec3 Vec3After(const std::string& dump, const std::string& prefix) {
    const size_t at = dump.find(prefix);
    Vec3 v{std::nanf(""), std::nanf(""), std::nanf("")};
    if (at != std::string::npos) std::sscanf(dump.c_str() + at + prefix.size(), "%f,%f,%f", &v.x, &v.y, &v.z);
    return v;
}

}  // namespace sb
