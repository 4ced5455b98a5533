#pragma once
// The track's measures, in world units: where the lanes lie, the heights the obstacles are
// placed at, the trains' size and the bounds the runner is held in. The generator, the scene
// and the runner's rules all read them here, so they cannot drift apart.
namespace sb::track {

// ---- lanes ---------------------------------------------------------------------------

constexpr float kLaneWidth = 2.5f;
constexpr float kLaneLeft = -kLaneWidth, kLaneMiddle = 0.0f, kLaneRight = kLaneWidth;
constexpr float kLaneX[3] = {kLaneLeft, kLaneMiddle, kLaneRight};

// ---- ground and sides ----------------------------------------------------------------

constexpr float kFloorTop = -0.165f;   // top of the "wall"-tagged floor
constexpr float kWallInnerX = 3.9f;    // side walls stand outside this
constexpr float kWallHeight = 8.0f;
constexpr float kBedWidth = 9.6f;      // gravel under the three tracks
constexpr float kChunkLength = 80;
constexpr float kShortPieceLength = 40;

// Where the fixed chunks wait, inactive, before the generator first places them.
constexpr float kParkedChunkZ = -2000;
constexpr float kParkedChunkSpacing = 100;

// ---- trains --------------------------------------------------------------------------

// Stationary and moving trains: placed at y 1.6, 8 long, roof top at 2.98.
constexpr float kTrainPlacedY = 1.6f;
constexpr float kTrainBottom = 0.18f;
constexpr float kTrainRoofTop = 2.98f;
constexpr float kTrainHalfLength = 4.0f;
constexpr float kTrainHalfWidth = 1.15f;
constexpr float kFrontFaceGapBelowRoof = 0.3f;  // lets a runner cross between cars on the roofs

// Ramp car: placed at y 0.6, its slope rises from the floor to roof height over 8.
constexpr float kRampPlacedY = 0.6f;

// ---- barriers, poles, bridges --------------------------------------------------------

// Barriers: placed at 0.5 / 1.4 / 2.0; their bars span these heights.
constexpr float kLowBarrierY = 0.5f, kLowBarTop = 1.2f;
constexpr float kMidBarrierY = 1.4f, kMidBarBottom = 0.95f, kMidBarTop = 1.85f;
constexpr float kHighBarrierY = 2.0f, kHighBarBottom = 0.95f, kHighBarTop = 3.3f;
constexpr float kBarrierBarDepth = 0.3f;

// Coins: on the floor, and on the roofs of the trains.
constexpr float kCoinGroundY = 0.5f, kCoinRoofY = 3.6f;

constexpr float kPolesPlacedY = 2.0f;
constexpr float kBridgePlacedY = 2.4f;      // the middle bridge
constexpr float kSideBridgePlacedY = 6.0f;  // the bridges over an outer lane

// ---- the runner's bounds -------------------------------------------------------------

// Always: never further out than the walls, never below the floor or into the sky.
constexpr float kRunnerOuterX = 3.5f;
constexpr float kRunnerFloorY = 0.5f, kRunnerCeilingY = 25.0f;
// Above this the runner is held over the outer lanes.
constexpr float kRunnerHighY = 9.0f;
// In or after a flight and in a speed burst: over the lanes, and no higher than the trail.
constexpr float kFlightFloorY = -2.5f, kFlightCeilingY = 15.0f;

// The standing runner's capsule: a new run from the results puts it back to this.
constexpr float kRunnerCapsuleCentreY = -0.08f, kRunnerCapsuleRadius = 0.46f, kRunnerCapsuleHeight = 1.77f;

// ---- lane-change thresholds ----------------------------------------------------------

// A sideways speed this small counts as a lane change that has stopped.
constexpr float kStalledSideSpeed = 1.0f;
// A lane change begun just over a roof gets a small hop; one begun higher sinks.
constexpr float kRoofHopFromY = 3.9f, kRoofHopBelowY = 4.3f;
constexpr float kRoofHopSpeed = 5.0f, kHighChangeSinkSpeed = -3.5f;

}  // namespace sb::track
