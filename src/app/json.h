#pragma once
// A small JSON writer for the state dump: objects, arrays, strings, numbers, bools.
#include <string>
#include <string_view>
#include <vector>

namespace sb {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view s);
    JsonWriter& Number(double v);
    JsonWriter& Int(long long v);
    JsonWriter& Bool(bool b);
    JsonWriter& Null();
    const std::string& str() const { return out_; }

private:
    void Separate();
    std::string out_;
    std::vector<bool> first_;  // per open container: nothing written yet
    bool afterKey_ = false;
};

}  // namespace sb
