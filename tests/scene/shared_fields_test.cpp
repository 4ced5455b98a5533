// The shared-field registry: every class-wide field of the game is in it, and one call puts
// them all back to how the program started.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "support/run_state.h"
#include "platform/shared_fields.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "scene/shared_field_list.h"
#include "screens/UImanager.h"
#include "sound_fx/Soundmanager.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The class or struct a line opens ("class Name ..." without a ';'), or "".
std::string OpenedClass(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.find(';') != std::string::npos) return "";
    for (const char* kw : {"class ", "struct "}) {
        if (line.compare(start, std::strlen(kw), kw) != 0) continue;
        size_t at = line.find_first_not_of(' ', start + std::strlen(kw));
        size_t end = at;
        while (end < line.size() && IsWordChar(line[end])) ++end;
        return line.substr(at, end - at);
    }
    return "";
}

// The field a line declares `inline static` (either order), or "" for anything else, a
// constant or a function among them: a constant is no shared state.
std::string SharedFieldName(const std::string& line) {
    size_t at = line.find("inline static");
    if (at == std::string::npos) at = line.find("static inline");
    if (at == std::string::npos || line.find("constexpr") != std::string::npos) return "";
    const std::string rest = line.substr(at + 13);
    if (rest.find_first_not_of(' ') != std::string::npos && rest.compare(rest.find_first_not_of(' '), 6, "const ") == 0)
        return "";
    const size_t stop = rest.find_first_of("=;{");
    if (stop == std::string::npos || rest.find('(') < stop) return "";
    size_t end = stop;
    while (end > 0 && rest[end - 1] == ' ') --end;
    size_t begin = end;
    while (begin > 0 && IsWordChar(rest[begin - 1])) --begin;
    return rest.substr(begin, end - begin);
}

// "Class.field" for every `inline static` declared in the game's component headers.
std::set<std::string> DeclaredSharedFields() {
    std::set<std::string> names;
    const std::filesystem::path src = SB_SOURCE_DIR;
    for (const char* dir : {"runner", "world", "chase", "economy", "screens", "sound_fx", "services"}) {
        for (const auto& entry : std::filesystem::directory_iterator(src / dir)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::string line, owner;
            while (std::getline(in, line)) {
                if (std::string opened = OpenedClass(line); !opened.empty()) owner = opened;
                else if (std::string field = SharedFieldName(line); !field.empty()) names.insert(owner + "." + field);
            }
        }
    }
    return names;
}

// The scan reads declarations as the headers write them.
TEST(SharedFieldRegistry, ScanReadsDeclarationsAsWritten) {
    struct Case {
        const char* line;
        const char* field;
    };
    const Case cases[] = {
        {"    inline static bool isplay = false;  // a run is live", "isplay"},
        {"    static inline float speed{1.5f};", "speed"},
        {"    inline static Ref<Playermuving> player;", "player"},
        {"    inline static std::vector<int> list = {1, 2};", "list"},
        {"    static constexpr int kMax = 3;", ""},
        {"    inline static const int kLimit = 3;", ""},
        {"    inline static int Count() { return 0; }", ""},
        {"    float distance = 7;", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SharedFieldName(c.line), c.field) << c.line;
    EXPECT_EQ(OpenedClass("class veldemty : public Behaviour {"), "veldemty");
    EXPECT_EQ(OpenedClass("struct IntKey {"), "IntKey");
    EXPECT_EQ(OpenedClass("class GameObject;"), "");
}

TEST(SharedFieldRegistry, EveryInlineStaticFieldIsRegistered) {
    const std::set<std::string> declared = DeclaredSharedFields();
    // The scan itself must see the fields it is meant to guard.
    ASSERT_TRUE(declared.count("Playermuving.speedmuving"));
    ASSERT_TRUE(declared.count("Soundmanager.soundmanager"));
    SharedFieldTable fields;
    ListSharedFields(fields);
    for (const std::string& name : declared)
        EXPECT_NE(fields.Find(name), nullptr) << name << " is not in ListSharedFields";
}

TEST(SharedFieldRegistry, EachNameIsRegisteredOnce) {
    SharedFieldTable fields;
    ListSharedFields(fields);
    std::set<std::string> seen;
    for (const SharedField& f : fields.all()) EXPECT_TRUE(seen.insert(f.name).second) << f.name;
}

// A game that ran and is registered again (as a restart does) still resets to the values
// the program started with, not to those the run left.
TEST(SharedFieldRegistry, ResetAllRestoresInitialValuesAfterARun) {
    SharedFieldTable first;
    ListSharedFields(first);
    Playermuving::speedmuving = 3;
    Playermuving::isplay = true;
    UImanager::coinforuplv = 7;
    Manageritem::van = true;
    Makesupway::checkshowx = 4321;
    Soundmanager::pitchsound = 1.9f;
    Playermuving::player = Ref<Playermuving>::FromRaw(0, 0);
    SharedFieldTable again;
    ListSharedFields(again);
    again.ResetAll();
    EXPECT_EQ(Playermuving::speedmuving, 15);
    EXPECT_FALSE(Playermuving::isplay);
    EXPECT_EQ(UImanager::coinforuplv, 2000);
    EXPECT_FALSE(Manageritem::van);
    EXPECT_EQ(Makesupway::checkshowx, 100);
    EXPECT_EQ(Soundmanager::pitchsound, 0.75f);
    EXPECT_FALSE(Playermuving::player.IsAssigned());
}

TEST(SharedFieldRegistry, TestSupportResetPutsBackEveryWritableField) {
    ResetSharedRunState();
    SharedFieldTable fields;
    ListSharedFields(fields);
    std::vector<std::pair<const SharedField*, FieldValue>> initial;
    // Computed entries that automation may set (a component's own value) have no reset.
    for (const SharedField& f : fields.all())
        if (f.set && f.reset) initial.emplace_back(&f, f.get());
    ASSERT_FALSE(initial.empty());
    // Move every writable field off its initial value.
    for (auto& [f, v] : initial) {
        std::visit([&](auto x) {
            using T = decltype(x);
            if constexpr (std::is_same_v<T, bool>) f->set(FieldValue(!x));
            else if constexpr (std::is_same_v<T, std::string>) f->set(FieldValue(x + "?"));
            else f->set(FieldValue(T(x + 1)));
        }, v);
        ASSERT_NE(f->get(), v) << f->name;
    }
    Manageritem::mngitem = Ref<Manageritem>::FromRaw(0, 0);
    ResetSharedRunState();
    for (auto& [f, v] : initial) EXPECT_EQ(f->get(), v) << f->name;
    EXPECT_FALSE(Manageritem::mngitem.IsAssigned());
}

}  // namespace
}  // namespace sb
