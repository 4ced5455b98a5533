#pragma once
// A table of the game's shared (class-wide) fields by "Class.field" name, so that
// automation can read every one into a state dump and set one for a test.
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace sb {

using FieldValue = std::variant<bool, int, float, std::string>;

struct SharedField {
    std::string name;  // "Class.field"
    std::function<FieldValue()> get;
    std::function<void(const FieldValue&)> set;  // empty for read-only fields
};

class SharedFieldTable {
public:
    template <class T>
    void Add(std::string name, T* field) {
        fields_.push_back({std::move(name), [field] { return FieldValue(*field); },
                           [field](const FieldValue& v) { *field = std::get<T>(v); }});
    }
    void AddComputed(std::string name, std::function<FieldValue()> get) {
        fields_.push_back({std::move(name), std::move(get), {}});
    }
    const SharedField* Find(const std::string& name) const {
        for (const SharedField& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }
    const std::vector<SharedField>& all() const { return fields_; }

private:
    std::vector<SharedField> fields_;
};

// Reads `text` as a value of the same kind as `like`; false when it does not parse.
bool ParseFieldValue(const std::string& text, const FieldValue& like, FieldValue& out);

}  // namespace sb
