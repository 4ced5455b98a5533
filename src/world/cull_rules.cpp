/*
 * Sorts tags and root names into groups by exact, case-sensitive match against small fixed tables.
 * Part tags pick the treatment, while root names pick the exceptions and the debris. Nothing here
 * keeps state, so the calls may come in any order and an unlisted string simply gets the default
 * answer.
 */
#include "world/cull_rules.h"

#include <algorithm>
#include <array>

namespace sb {

namespace {

constexpr float kEarlyRunZ = 30;  // obstacles passed before this stay on: the opening patterns

template <size_t N>
bool In(const std::array<std::string_view, N>& names, std::string_view s) {
    return std::find(names.begin(), names.end(), s) != names.end();
}

constexpr std::array<std::string_view, 7> kCulledPowerUps{"bay", "baycao", "iteamgiay", "hopqua", "key", "namcham", "van"};
constexpr std::array<std::string_view, 6> kObstacles{"die", "ship", "shipnotdie", "thanhchan", "cau", "taucat"};
constexpr std::array<std::string_view, 3> kFixedRoots{"map4", "mainmap", "maphd"};

struct DebrisName {
    std::string_view root;
    DebrisKind kind;
};
// The "(Clone)" suffix is part of each key, so a root named plain "toa" misses the table and gets
// the createship debris.
constexpr DebrisName kDebris[] = {
    {"tauchet1(Clone)", DebrisKind::createship1},
    {"toa(Clone)", DebrisKind::taucat},
    {"tauchetdi(Clone)", DebrisKind::taudi},
    {"thanhchancaolon(Clone)", DebrisKind::thanhchancao},
    {"thanhchancao(Clone)", DebrisKind::thanhcahnthap},
    {"thanhchanthap(Clone)", DebrisKind::thanhchanvua},
    {"pCylinder14(Clone)", DebrisKind::cotdien},
};

}  // namespace

bool IsCulledPowerUpTag(std::string_view tag) { return In(kCulledPowerUps, tag); }
bool IsShownPowerUpTag(std::string_view tag) { return tag == "x2coin" || IsCulledPowerUpTag(tag); }
bool IsObstacleTag(std::string_view tag) { return In(kObstacles, tag); }
bool IsFixedChunkRoot(std::string_view rootName) { return In(kFixedRoots, rootName); }

// The comparison is strict: at z 30 nothing is culled yet, and at z 31 a root named "map4" still
// stays on.
bool CullsObstacleRoot(float runnerZ, std::string_view rootName) {
    return runnerZ > kEarlyRunZ && !IsFixedChunkRoot(rootName);
}

// The two exceptions are matched against the part's own name, not its root's, so other parts of
// the same train can still be blasted.
bool MayBlast(std::string_view tag, std::string_view name) {
    return IsObstacleTag(tag) && name != "checkleft" && name != "checkrigh";
}

DebrisKind DebrisFor(std::string_view rootName) {
    for (const DebrisName& d : kDebris)
        if (d.root == rootName) return d.kind;
    return DebrisKind::createship;
}

}  // namespace sb
