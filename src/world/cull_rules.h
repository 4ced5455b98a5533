#pragma once
// What the culling volume, the display volume and the blast zone do with an object, by its tag
// and names: pure rules, so the volumes stay a few lines each.
#include <string_view>

namespace sb {

// The power-ups that the culling volume wakes and removes ("x2coin" is not among them).
bool IsCulledPowerUpTag(std::string_view tag);
// The power-ups the display volume reveals: the culled ones and "x2coin".
bool IsShownPowerUpTag(std::string_view tag);
// Obstacle parts: fronts, sides, barrier ends, bridges.
bool IsObstacleTag(std::string_view tag);

// The fixed chunks keep their obstacles whatever the culling volume sees.
bool IsFixedChunkRoot(std::string_view rootName);
// A passed obstacle's root is switched off only once the run is under way, and never a chunk.
bool CullsObstacleRoot(float runnerZ, std::string_view rootName);

// A train's sides are never blasted, so a burst along a train does not take it apart.
bool MayBlast(std::string_view tag, std::string_view name);

enum class DebrisKind { createship, createship1, taucat, taudi, thanhchancao, thanhcahnthap, thanhchanvua, cotdien };
// The debris template for an obstacle's root name; an unknown name flies apart as a train.
DebrisKind DebrisFor(std::string_view rootName);

}  // namespace sb
