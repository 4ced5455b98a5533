#pragma once
// Weak, generation-checked references to engine objects. A reference to an object that
// has been removed is *missing*: it tests false and throws MissingReference when used.
// The engine catches that error around every handler and routine step, so a missing
// reference stops only the code that hit it.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace sb {

class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of everything a Ref can point at (objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t handleIndex() const { return index_; }
    uint32_t handleGeneration() const { return generation_; }

private:
    uint32_t index_;
    uint32_t generation_;
};

namespace detail {
Object* LookupHandle(uint32_t index, uint32_t generation);
[[noreturn]] void ThrowMissing(bool wasAssigned, const char* typeName);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    Ref(T& p) { Assign(&p); }
    template <class U>
    Ref(const Ref<U>& o) : index_(o.rawIndex()), generation_(o.rawGeneration()) {
        static_assert(std::is_base_of_v<T, U>);
    }

    // The object, or null when unassigned or removed.
    T* get() const {
        if (index_ == kUnassigned) return nullptr;
        return static_cast<T*>(detail::LookupHandle(index_, generation_));
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    T& Checked() const {
        T* p = get();
        if (!p) detail::ThrowMissing(index_ != kUnassigned, typeid(T).name());
        return *p;
    }
    bool IsAssigned() const { return index_ != kUnassigned; }
    bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    bool operator==(const T* p) const { return get() == p; }

    static Ref FromRaw(uint32_t index, uint32_t generation) {
        Ref r;
        r.index_ = index;
        r.generation_ = generation;
        return r;
    }
    uint32_t rawIndex() const { return index_; }
    uint32_t rawGeneration() const { return generation_; }

private:
    static constexpr uint32_t kUnassigned = 0xffffffffu;
    void Assign(T* p) {
        if (!p) return;
        const Object* o = p;
        index_ = o->handleIndex();
        generation_ = o->handleGeneration();
    }
    uint32_t index_ = kUnassigned;
    uint32_t generation_ = 0;
};

}  // namespace sb
