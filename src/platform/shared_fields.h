#pragma once
// A table of the game's shared (class-wide) fields by "Class.field", so that automation can
// read every one into a state dump and set one for a test, and a test can put all of them
// back to how the program started.
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/ref.h"

namespace sb {

using FieldValue = std::variant<bool, int, float, std::string>;

struct SharedField {
    std::string name;  // "Class.field"
    std::function<FieldValue()> get;
    std::function<void(const FieldValue&)> set;  // empty for read-only fields
    std::function<void()> reset;                 // back to the program's first value; empty for computed ones
};

class SharedFieldTable {
public:
    // The first value a field is registered with in this process is kept as its initial
    // value; later registrations (a restarted game) reset to that one, not to what a run left.
    template <class T>
    void Add(std::string name, T* field) {
        const T first = InitialValues<T>().try_emplace(field, *field).first->second;
        fields_.push_back({std::move(name), [field] { return FieldValue(*field); },
                           [field](const FieldValue& v) { *field = std::get<T>(v); },
                           [field, first] { *field = first; }});
    }
    // A registry reference reads as whether it is set; it resets to empty.
    template <class T>
    void Add(std::string name, Ref<T>* field) {
        fields_.push_back({std::move(name), [field] { return FieldValue(bool(*field)); }, {},
                           [field] { *field = Ref<T>(); }});
    }
    void AddComputed(std::string name, std::function<FieldValue()> get,
                     std::function<void(const FieldValue&)> set = {}) {
        fields_.push_back({std::move(name), std::move(get), std::move(set), {}});
    }
    const SharedField* Find(const std::string& name) const {
        for (const SharedField& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }
    const std::vector<SharedField>& all() const { return fields_; }

    // Every field back to its initial value, every registry reference to empty.
    void ResetAll() const {
        for (const SharedField& f : fields_)
            if (f.reset) f.reset();
    }

private:
    template <class T>
    static std::map<const T*, T>& InitialValues() {
        static std::map<const T*, T> values;
        return values;
    }
    std::vector<SharedField> fields_;
};

// Reads `text` as a value of the same kind as `like`; false when it does not parse.
bool ParseFieldValue(const std::string& text, const FieldValue& like, FieldValue& out);

}  // namespace sb
