#pragma once
// Low-poly, flat-shaded meshes: primitives appended into one MeshData, each part with its
// own colour, plus the ready-made props the scene places. Metres; +y up, +z forward along
// the track, +x the screen's right. Every triangle winds counter-clockwise (right-handed)
// seen from the side its normal points to, and closed parts have outward normals.
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/mesh.h"

namespace sb {

// Where a group of parts sits inside the mesh being built.
struct PartTransform {
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1, 1, 1};
};

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name = {});

    // Later parts are placed inside `t`, composed with any transform already pushed.
    void PushTransform(const PartTransform& t);
    void PopTransform();

    // Zero-area triangles are dropped, so the normals of what is kept are always unit length.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);  // a-b-c-d counter-clockwise

    void AddBox(Vec3 center, Vec3 size, Color color, Quat rot = {});
    void AddBevelBox(Vec3 center, Vec3 size, float bevel, Color color, Quat rot = {});
    // Axis along local +y through `center`, which is half-way up.
    void AddCylinder(Vec3 center, float radius, float height, Color color, Quat rot = {}, int segments = 10,
                     bool caps = true);
    void AddCone(Vec3 center, float radiusBottom, float radiusTop, float height, Color color, Quat rot = {},
                 int segments = 10, bool caps = true);
    // Icosphere: detail 0 has 20 triangles, 1 has 80, 2 has 320.
    void AddSphere(Vec3 center, float radius, Color color, int detail = 1);
    void AddEllipsoid(Vec3 center, Vec3 radii, Color color, Quat rot = {}, int detail = 1);
    // Axis along local +y; `length` is end to end, round caps included.
    void AddCapsule(Vec3 center, float radius, float length, Color color, Quat rot = {}, int segments = 8);
    // A box whose top rises from 0 at z=0 to `height` at z=`length`; `origin` is the middle of
    // its bottom edge at z=0, the width runs along x.
    void AddWedge(Vec3 origin, float width, float height, float length, Color color, Quat rot = {});
    // Ring around the local z axis (lying in the xy plane). An `arcDegrees` below 360 keeps the
    // arc from +x counter-clockwise, with its ends open.
    void AddTorus(Vec3 center, float ringRadius, float tubeRadius, Color color, Quat rot = {},
                  int ringSegments = 16, int tubeSegments = 6, float arcDegrees = 360);
    // Disc facing local +z; a thickness of 0 makes a single face.
    void AddDisc(Vec3 center, float radius, float thickness, Color color, Quat rot = {}, int segments = 12);
    // Convex outline in the local xy plane, extruded `depth` along z and centred on `center`.
    void AddPrism(const std::vector<Vec2>& outline, float depth, Vec3 center, Color color, Quat rot = {});
    // Profile of (radius, y) points from bottom to top, turned about the local y axis.
    void AddLathe(const std::vector<Vec2>& profile, Vec3 center, Color color, Quat rot = {}, int segments = 10);
    // Copies another mesh in, colours and all.
    void Append(const MeshData& mesh, const PartTransform& t = {});
    // Parts added from now on light themselves this much (0..1; see Vertex::glow).
    void SetGlow(float glow);

    size_t TriangleCount() const { return mesh_.indices.size() / 3; }
    // The mesh with its bounds computed; the builder is empty afterwards.
    MeshData Take();

private:
    void Emit(Vec3 a, Vec3 b, Vec3 c, Color color);                // local points, in winding order
    void EmitFacing(Vec3 a, Vec3 b, Vec3 c, Color color, Vec3 outward);  // local points, any order

    MeshData mesh_;
    std::vector<Mat4> stack_;
    uint8_t glow_ = 0;
};

// Drops the faces that look straight down from no higher than `height`: the undersides of
// what stands on the ground, which no camera above the ground ever sees.
void DropUndersides(MeshData& mesh, float height);

// ---- ready-made props; each mesh is named after what it is -----------------------------

// Golden disc with a rim, 0.8 across, standing upright and facing z so it spins about y.
MeshData MakeCoinMesh();

// A passenger car 8 long (z), 2.3 wide, 2.8 tall, origin at its bottom centre. Both ends are
// cabs with a windscreen and headlights.
MeshData MakeTrainCarMesh(Color body);
// A few friendly body colours for cars; wraps around.
Color TrainCarColor(int index);
// A flat car carrying a ramp 8 long whose top rises from 0 at z=-4 to 2.8 at z=+4.
MeshData MakeRampCarMesh();

enum class BarrierKind { Low, Mid, High };
// Red-white striped, 2.2 wide (x), origin at the bottom centre. Low: jump it (top at 1.2).
// Mid: a bar from 0.95 to 1.85, roll under it. High: a frame from 0.95 to 3.3, roll under it.
MeshData MakeBarrierMesh(BarrierKind kind);
constexpr float kBarrierWidth = 2.2f;

// Wooden pole with a cross arm and insulators, 6.5 tall, origin at its foot.
MeshData MakePowerPoleMesh();
// One sleeper under a single track: 2.4 along x, 0.12 tall (top at y=0.12), 0.26 along z.
MeshData MakeSleeperMesh();
// Two rails 1.44 apart (x = ±0.72) from z=0 to z=length, resting on y=0.12.
MeshData MakeRailMesh(float length);
constexpr float kRailGauge = 1.44f;
// Gravel bed: faceted top near y=0, x = ±width/2, z from 0 to length.
MeshData MakeFloorMesh(float length, float width);
// Concrete retaining wall 3 tall and 0.6 thick, centred on x=0, z from 0 to length.
MeshData MakeWallMesh(float length);
// A small house with a garden-side door facing +z, origin at its bottom centre; the seed picks
// colours, floors and roof shape. Footprint at most 7 x 7.
MeshData MakeHouseMesh(unsigned seed);
// White picket fence 1.1 tall along z from 0 to length, centred on x=0.
MeshData MakeFenceMesh(float length);
// A pine or a round tree, 3 to 6 tall, origin at the foot of its trunk.
MeshData MakeTreeMesh(unsigned seed);
// Arched tunnel over three tracks: inner span x = ±6, crown 6.2 high, z from 0 to length,
// with a stone portal facing -z at z=0 (its keystone and coping stand 0.16 proud of it).
MeshData MakeTunnelMesh(float length);
constexpr float kTunnelHalfWidth = 6.0f;
// Footbridge spanning the tracks from x=-9 to 9, deck underside at kBridgeClearance, 2.4 deep.
MeshData MakeBridgeMesh();
constexpr float kBridgeClearance = 6.5f;

// Pickups floating over the track, about 1 across, centred on their origin, facing -z (the
// runner); each reads at a glance.
enum class PickupKind { Jetpack, LongJetpack, SuperSneakers, CoinMagnet, DoubleCoins, Hoverboard, MysteryBox, Key };
MeshData MakePickupMesh(PickupKind kind);

// Boards under a riding character, in the character's root frame: 1.5 long along z, deck top
// at kHoverboardDeckHeight (the hoverboard poses lift the body by that much). Style 0..2.
MeshData MakeHoverboardRideMesh(int style);
constexpr int kHoverboardStyleCount = 3;
constexpr float kHoverboardDeckHeight = 0.3f;
// Gear in the frames of the bones that wear it (see rig.h): a power sneaker over a foot bone,
// a magnet held by a hand bone, a twin-tank jetpack on the chest bone's back.
MeshData MakeSneakerMesh();
MeshData MakeMagnetInHandMesh();
MeshData MakeJetpackOnBackMesh();

}  // namespace sb
