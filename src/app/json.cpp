/*
 * Builds JSON text by appending to one string. Each value or key first goes through Separate,
 * which decides on the comma from a stack holding one flag per open container. Begins and ends
 * must pair up, since an end pops the flag its begin pushed.
 */
#include "app/json.h"

#include <cmath>
#include <cstdio>

namespace sb {

// In [1,2] the 1 finds the flag true and clears it, then the 2 finds it false and writes the
// comma. A value after a key returns early, so no comma follows the colon.
void JsonWriter::Separate() {
    if (afterKey_) { afterKey_ = false; return; }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

// Separate runs before the push, because the comma belongs to the enclosing container.
JsonWriter& JsonWriter::BeginObject() { Separate(); out_ += '{'; first_.push_back(true); return *this; }
JsonWriter& JsonWriter::EndObject() { out_ += '}'; first_.pop_back(); return *this; }
JsonWriter& JsonWriter::BeginArray() { Separate(); out_ += '['; first_.push_back(true); return *this; }
JsonWriter& JsonWriter::EndArray() { out_ += ']'; first_.pop_back(); return *this; }

JsonWriter& JsonWriter::Key(std::string_view key) {
    String(key);
    out_ += ':';
    // Set after String, whose own Separate would otherwise use it up.
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view s) {
    Separate();
    out_ += '"';
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for control
    // characters.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out_ += buf;
                } else {
                    out_ += char(c);
                }
        }
    }
    out_ += '"';
    return *this;
}

JsonWriter& JsonWriter::Number(double v) {
    Separate();
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(v)) { out_ += "null"; return *this; }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    out_ += buf;
    return *this;
}

JsonWriter& JsonWriter::Int(long long v) { Separate(); out_ += std::to_string(v); return *this; }
JsonWriter& JsonWriter::Bool(bool b) { Separate(); out_ += b ? "true" : "false"; return *this; }
JsonWriter& JsonWriter::Null() { Separate(); out_ += "null"; return *this; }

}  // namespace sb
