#pragma once
// Measures of the track that the scene is built to, in world units. The runner's rules (jump
// heights, the rolled capsule) are tuned to these.
namespace sb::track_layout {

constexpr float kLaneX[3] = {-2.5f, 0.0f, 2.5f};
constexpr float kFloorTop = -0.165f;   // top of the "wall"-tagged floor
constexpr float kWallInnerX = 3.9f;    // side walls stand outside this
constexpr float kWallHeight = 8.0f;
constexpr float kBedWidth = 9.6f;      // gravel under the three tracks
constexpr float kChunkLength = 80;
constexpr float kShortPieceLength = 40;

// Where the fixed chunks wait, inactive, before the generator first places them.
constexpr float kParkedChunkZ = -2000;
constexpr float kParkedChunkSpacing = 100;

// Stationary and moving trains: placed at y 1.6, 8 long, roof top at 2.98.
constexpr float kTrainPlacedY = 1.6f;
constexpr float kTrainBottom = 0.18f;
constexpr float kTrainRoofTop = 2.98f;
constexpr float kTrainHalfLength = 4.0f;
constexpr float kTrainHalfWidth = 1.15f;
constexpr float kFrontFaceGapBelowRoof = 0.3f;  // lets a runner cross between cars on the roofs

// Ramp car: placed at y 0.6, its slope rises from the floor to roof height over 8.
constexpr float kRampPlacedY = 0.6f;

// Barriers: placed at 0.5 / 1.4 / 2.0; their bars span these heights.
constexpr float kLowBarrierY = 0.5f, kLowBarTop = 1.2f;
constexpr float kMidBarrierY = 1.4f, kMidBarBottom = 0.95f, kMidBarTop = 1.85f;
constexpr float kHighBarrierY = 2.0f, kHighBarBottom = 0.95f, kHighBarTop = 3.3f;
constexpr float kBarrierBarDepth = 0.3f;

constexpr float kPolesPlacedY = 2.0f;
constexpr float kBridgePlacedY = 2.4f;

}  // namespace sb::track_layout
