// The shared-field registry: every class-wide field of the game is in it, and one call puts
// them all back to how the program started.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "game_support/run_state.h"
#include "platform/shared_fields.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "scene/shared_field_list.h"
#include "screens/UImanager.h"
#include "sound_fx/Soundmanager.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

// "Class.field" for every `inline static` declared in the game's component headers.
std::set<std::string> DeclaredSharedFields() {
    const std::regex classLine(R"(^\s*(?:class|struct)\s+(\w+)\b[^;]*$)");
    const std::regex fieldLine(R"((?:inline\s+static|static\s+inline)\s+[^=;{(]*?(\w+)\s*(?:=|;|\{))");
    // A constant is no shared state.
    const std::regex constant(R"(\bconstexpr\b|(?:inline\s+static|static\s+inline)\s+const\b)");
    std::set<std::string> names;
    const std::filesystem::path src = SB_SOURCE_DIR;
    for (const char* dir : {"runner", "world", "chase", "economy", "screens", "sound_fx", "services"}) {
        for (const auto& entry : std::filesystem::directory_iterator(src / dir)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::string line, owner;
            std::smatch m;
            while (std::getline(in, line)) {
                if (std::regex_search(line, m, classLine)) owner = m[1];
                else if (std::regex_search(line, m, fieldLine) && !std::regex_search(line, constant))
                    names.insert(owner + "." + m[1].str());
            }
        }
    }
    return names;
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
