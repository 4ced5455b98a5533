#include "platform/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace sb {

namespace {
// One table for the process: objects are only ever touched from the main loop.
struct HandleTable {
    std::vector<Object*> objects;
    std::vector<uint32_t> generations;
    std::vector<uint32_t> freeSlots;
};
// Made on first use and never torn down, so objects left in other statics may still unregister
// at exit. A plain pointer test, not a guarded static, since every reference lookup comes here.
HandleTable* table = nullptr;
HandleTable& Table() {
    if (!table) table = new HandleTable;
    return *table;
}
}  // namespace

Object::Object() {
    HandleTable& t = Table();
    if (!t.freeSlots.empty()) {
        index_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index_ = uint32_t(t.objects.size());
        t.objects.push_back(nullptr);
        t.generations.push_back(0);
    }
    t.objects[index_] = this;
    generation_ = t.generations[index_];
}

Object::~Object() {
    HandleTable& t = Table();
    t.objects[index_] = nullptr;
    ++t.generations[index_];
    t.freeSlots.push_back(index_);
}

namespace detail {

Object* LookupHandle(uint32_t index, uint32_t generation) {
    const HandleTable& t = Table();
    if (index >= t.objects.size() || t.generations[index] != generation) return nullptr;
    return t.objects[index];
}

void ThrowMissing(bool wasAssigned, const char* typeName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> pretty(abi::__cxa_demangle(typeName, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && pretty ? pretty.get() : typeName;
    throw MissingReference(wasAssigned ? "the " + name + " has been removed but is still used"
                                       : "a reference to a " + name + " was never assigned");
}

}  // namespace detail
}  // namespace sb
