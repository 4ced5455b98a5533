#pragma once
// Names of the runner's gear meshes and the boards (internal to src/scene).
#include <array>
#include <string>

namespace sb {

// The three boards, by the names the saved progress uses, in art style order.
inline constexpr std::array<const char*, 3> kBoardNames = {"vanchinh", "vantron", "vancamap"};
std::string BoardMeshName(int style);

inline constexpr const char* kSneakerMesh = "runner_sneaker";
inline constexpr const char* kMagnetMesh = "runner_magnet";
inline constexpr const char* kJetpackMesh = "runner_jetpack";
inline constexpr const char* kLongJetpackMesh = "runner_long_jetpack";
inline constexpr const char* kFlameMesh = "runner_flame";
inline constexpr const char* kItemFlashMesh = "runner_item_flash";

}  // namespace sb
