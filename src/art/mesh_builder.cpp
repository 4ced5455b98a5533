/*
 * Builds flat-shaded triangle meshes from simple solids and can trim a finished one. Each shape
 * works out corners in local space and passes triangles to EmitFacing, which orders them by an
 * outward hint, or straight to Emit when their order is already right. Emit applies the top of the
 * transform stack, computes the normal and appends to mesh_ with the current glow. Cylinders,
 * cones, capsules and discs are profiles turned by AddLathe. Transforms and glow affect only what
 * is added after they are set.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "art/meshes.h"

namespace sb {
namespace {

// Determinant of the upper-left 3x3 part, so translation plays no role. Emit uses only its sign: a
// scale of (-1, 1, 1) gives -1, a mirror, while (-1, -1, 1) gives +1, a half turn.
float Determinant3(const Mat4& m) {
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

struct Tri {
    Vec3 a, b, c;
};

// Unit icosphere, subdivided `detail` times.
std::vector<Tri> Icosphere(int detail) {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    const std::array<Vec3, 12> v = {Vec3{-1, t, 0}, {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                    {0, -1, -t},    {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    const int f[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                          {11, 10, 2}, {10, 7, 6}, {7, 1, 8},   {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                          {3, 8, 9},   {4, 9, 5},  {2, 4, 11},  {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    std::vector<Tri> tris;
    tris.reserve(20);
    for (const auto& face : f)
        tris.push_back({v[face[0]].Normalized(), v[face[1]].Normalized(), v[face[2]].Normalized()});
    for (int d = 0; d < detail; ++d) {
        std::vector<Tri> next;
        next.reserve(tris.size() * 4);
        for (const Tri& tri : tris) {
            // Edge midpoints lie inside the sphere, so they are pushed back out to radius 1;
            // otherwise subdividing would only cut flat faces into smaller flat ones.
            Vec3 ab = ((tri.a + tri.b) * 0.5f).Normalized();
            Vec3 bc = ((tri.b + tri.c) * 0.5f).Normalized();
            Vec3 ca = ((tri.c + tri.a) * 0.5f).Normalized();
            next.push_back({tri.a, ab, ca});
            next.push_back({tri.b, bc, ab});
            next.push_back({tri.c, ca, bc});
            next.push_back({ab, bc, ca});
        }
        tris = std::move(next);
    }
    return tris;
}

}  // namespace

MeshBuilder::MeshBuilder(std::string name) {
    mesh_.name = std::move(name);
    // The identity at the bottom keeps stack_ from ever being empty, which Emit and PushTransform
    // rely on.
    stack_.push_back(Mat4::Identity());
}

void MeshBuilder::PushTransform(const PartTransform& t) {
    // With the parent on the left, a point goes through the new transform first, then through the
    // earlier ones.
    stack_.push_back(stack_.back() * Mat4::TRS(t.position, t.rotation, t.scale));
}

void MeshBuilder::PopTransform() {
    if (stack_.size() > 1) stack_.pop_back();
}

void MeshBuilder::Emit(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Mat4& m = stack_.back();
    Vec3 pa = m.TransformPoint(a), pb = m.TransformPoint(b), pc = m.TransformPoint(c);
    if (Determinant3(m) < 0) std::swap(pb, pc);  // a mirror flips the winding back
    Vec3 n = Cross(pb - pa, pc - pa);
    float len = n.Length();
    // The length is twice the triangle's area. Shapes count on this test: they pass collapsed
    // triangles, such as those of a zero bevel, and let them vanish here before the division.
    if (len < 1e-9f) return;
    n = n / len;
    // Corners are not shared between triangles, since each triangle needs its own face normal.
    auto base = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.push_back({pa, n, color, 0, glow_});
    mesh_.vertices.push_back({pb, n, color, 0, glow_});
    mesh_.vertices.push_back({pc, n, color, 0, glow_});
    mesh_.indices.push_back(base);
    mesh_.indices.push_back(base + 1);
    mesh_.indices.push_back(base + 2);
}

// Only the sign of the dot product counts, so the hint need not be unit length. It must be in the
// same local space as the points, because the stack is applied later, in Emit.
void MeshBuilder::EmitFacing(Vec3 a, Vec3 b, Vec3 c, Color color, Vec3 outward) {
    if (Dot(Cross(b - a, c - a), outward) < 0) std::swap(b, c);
    Emit(a, b, c, color);
}

void MeshBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) { Emit(a, b, c, color); }

// Splits along the a-c diagonal, which must therefore run inside the quad.
void MeshBuilder::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    Emit(a, b, c, color);
    Emit(a, c, d, color);
}

void MeshBuilder::AddBox(Vec3 center, Vec3 size, Color color, Quat rot) {
    Vec3 h = size * 0.5f;
    // Each axis and sign gives one face. For size (2, 4, 6), axis 0 and s = 1, n is (1, 0, 0), du
    // (0, 2, 0) and dv (0, 0, 3), so p0 is (1, -2, -3) before placing.
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vec3 n{}, du{}, dv{};
            n[axis] = s * h[axis];
            du[u] = h[u];
            dv[v] = h[v];
            Vec3 p0 = center + rot * (n - du - dv), p1 = center + rot * (n + du - dv);
            Vec3 p2 = center + rot * (n + du + dv), p3 = center + rot * (n - du + dv);
            Vec3 out = rot * n;
            EmitFacing(p0, p1, p2, color, out);
            EmitFacing(p0, p2, p3, color, out);
        }
}

void MeshBuilder::AddBevelBox(Vec3 center, Vec3 size, float bevel, Color color, Quat rot) {
    Vec3 h = size * 0.5f;
    // The 95% limit leaves some flat on each main face. Sizes must not be negative, because clamp
    // needs an upper limit of at least 0. With a bevel of 0 the chamfers and corners collapse and
    // Emit drops them.
    float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
    // A cube of size 2 with bevel 0.2 has h = 1 and in = 0.8, so a chamfer runs from (1, 0.8) to
    // (0.8, 1).
    Vec3 in = h - Vec3{b, b, b};
    auto place = [&](Vec3 p) { return center + rot * p; };
    auto face = [&](Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
        // Before placing, the box is centred on the origin, so a face's middle is also its outward
        // direction.
        Vec3 mid = (p0 + p1 + p2 + p3) * 0.25f;
        Vec3 out = rot * mid;
        EmitFacing(place(p0), place(p1), place(p2), color, out);
        EmitFacing(place(p0), place(p2), place(p3), color, out);
    };
    for (int a = 0; a < 3; ++a) {
        int u = (a + 1) % 3, v = (a + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            // main face
            Vec3 p[4];
            const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) {
                p[i][a] = s * h[a];
                p[i][u] = su[i] * in[u];
                p[i][v] = sv[i] * in[v];
            }
            face(p[0], p[1], p[2], p[3]);
            // chamfer between this face and the +-u faces, running along v
            for (float t : {-1.0f, 1.0f}) {
                // q0 and q3 lie on the a face, q1 and q2 on the u face. Pairing each axis only
                // with the next one visits each of the 12 edges once.
                Vec3 q[4];
                for (int i = 0; i < 4; ++i) q[i][v] = (i < 2 ? -1.0f : 1.0f) * in[v];
                q[0][a] = q[3][a] = s * h[a];
                q[0][u] = q[3][u] = t * in[u];
                q[1][a] = q[2][a] = s * in[a];
                q[1][u] = q[2][u] = t * h[u];
                face(q[0], q[1], q[2], q[3]);
            }
        }
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                // Closes the corner with one point from each of the three main faces that meet
                // there.
                Vec3 p0{sx * h.x, sy * in.y, sz * in.z}, p1{sx * in.x, sy * h.y, sz * in.z},
                    p2{sx * in.x, sy * in.y, sz * h.z};
                EmitFacing(place(p0), place(p1), place(p2), color, rot * Vec3{sx, sy, sz});
            }
}

void MeshBuilder::AddLathe(const std::vector<Vec2>& profile, Vec3 center, Color color, Quat rot, int segments) {
    segments = std::max(segments, 3);
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        Vec2 p = profile[i], q = profile[i + 1];
        // A rising wall has dr = 0 and faces away from the axis; a step from radius 0 outward has
        // dy = 0 and faces down. Reversing the profile would turn the surface inside out.
        float dr = q.x - p.x, dy = q.y - p.y;
        for (int s = 0; s < segments; ++s) {
            float a0 = 2 * kPi * float(s) / float(segments), a1 = 2 * kPi * float(s + 1) / float(segments);
            float am = (a0 + a1) * 0.5f;
            auto at = [&](Vec2 pr, float ang) {
                return center + rot * Vec3{pr.x * std::cos(ang), pr.y, pr.x * std::sin(ang)};
            };
            // Walking the profile bottom to top, outward is its tangent turned clockwise.
            Vec3 out = rot * Vec3{dy * std::cos(am), -dr, dy * std::sin(am)};
            // Where a profile point has radius 0, two of these corners coincide and Emit drops one
            // of the two triangles.
            Vec3 v00 = at(p, a0), v01 = at(p, a1), v10 = at(q, a0), v11 = at(q, a1);
            EmitFacing(v00, v01, v11, color, out);
            EmitFacing(v00, v11, v10, color, out);
        }
    }
}

void MeshBuilder::AddCylinder(Vec3 center, float radius, float height, Color color, Quat rot, int segments,
                              bool caps) {
    AddCone(center, radius, radius, height, color, rot, segments, caps);
}

void MeshBuilder::AddCone(Vec3 center, float radiusBottom, float radiusTop, float height, Color color, Quat rot,
                          int segments, bool caps) {
    float h = height * 0.5f;
    // A cap is just an extra profile point on the axis. The height should be positive, since the
    // bottom-to-top order decides which way the wall faces.
    std::vector<Vec2> profile;
    if (caps) profile.push_back({0, -h});
    profile.push_back({radiusBottom, -h});
    profile.push_back({radiusTop, h});
    if (caps) profile.push_back({0, h});
    AddLathe(profile, center, color, rot, segments);
}

void MeshBuilder::AddSphere(Vec3 center, float radius, Color color, int detail) {
    AddEllipsoid(center, {radius, radius, radius}, color, {}, detail);
}

void MeshBuilder::AddEllipsoid(Vec3 center, Vec3 radii, Color color, Quat rot, int detail) {
    for (const Tri& t : Icosphere(std::clamp(detail, 0, 3))) {
        Vec3 a = center + rot * Scale(t.a, radii), b = center + rot * Scale(t.b, radii),
             c = center + rot * Scale(t.c, radii);
        // The surface is convex around its centre, so the direction from there to the triangle's
        // middle points outward even with uneven radii.
        EmitFacing(a, b, c, color, (a + b + c) * (1.0f / 3.0f) - center);
    }
}

void MeshBuilder::AddCapsule(Vec3 center, float radius, float length, Color color, Quat rot, int segments) {
    // Half the straight part: length 2 and radius 0.3 give 0.7, so the caps end at ±1. A length
    // below two radii gives a full sphere, longer than asked.
    float half = std::max(length * 0.5f - radius, 0.0f);
    int rings = std::max(2, segments / 4);
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {  // bottom cap, pole first
        float a = -kPi * 0.5f + kPi * 0.5f * float(i) / float(rings);
        profile.push_back({radius * std::cos(a), -half + radius * std::sin(a)});
    }
    // Top cap, equator first. The band joining the two loops' points is the straight side.
    for (int i = 0; i <= rings; ++i) {
        float a = kPi * 0.5f * float(i) / float(rings);
        profile.push_back({radius * std::cos(a), half + radius * std::sin(a)});
    }
    AddLathe(profile, center, color, rot, segments);
}

void MeshBuilder::AddWedge(Vec3 origin, float width, float height, float length, Color color, Quat rot) {
    float w = width * 0.5f;
    auto p = [&](float x, float y, float z) { return origin + rot * Vec3{x, y, z}; };
    // A point inside the wedge to measure directions from. The origin would not do: the bottom and
    // the slope both pass through it, so the dot product in EmitFacing would be 0 for them.
    Vec3 inside = rot * Vec3{0, height * 0.25f, length * 0.6f};
    auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        Vec3 out = (a + b + c + d) * 0.25f - origin - inside;
        EmitFacing(a, b, c, color, out);
        EmitFacing(a, c, d, color, out);
    };
    Vec3 b0 = p(-w, 0, 0), b1 = p(w, 0, 0), b2 = p(w, 0, length), b3 = p(-w, 0, length);
    Vec3 t2 = p(w, height, length), t3 = p(-w, height, length);
    quad(b0, b1, b2, b3);  // bottom
    quad(b3, b2, t2, t3);  // back at z=length
    quad(b0, b1, t2, t3);  // slope
    EmitFacing(b1, b2, t2, color, rot * Vec3{1, 0, 0});
    EmitFacing(b0, b3, t3, color, rot * Vec3{-1, 0, 0});
}

void MeshBuilder::AddTorus(Vec3 center, float ringRadius, float tubeRadius, Color color, Quat rot, int ringSegments,
                           int tubeSegments, float arcDegrees) {
    ringSegments = std::max(ringSegments, 3);
    tubeSegments = std::max(tubeSegments, 3);
    float arc = std::clamp(arcDegrees, 1.0f, 360.0f) * kDegToRad;
    // Tube circle in the ring's (radial, z) plane, a quarter turn offset so a four-sided tube
    // sits square to the ring.
    auto point = [&](float ringAngle, float tubeAngle) {
        float r = ringRadius + tubeRadius * std::cos(tubeAngle);
        return center + rot * Vec3{r * std::cos(ringAngle), r * std::sin(ringAngle), tubeRadius * std::sin(tubeAngle)};
    };
    // Half a segment. With four sides it is 45 degrees, which puts the corners at 45, 135, 225 and
    // 315 degrees.
    float tubeOffset = kPi / float(tubeSegments);
    for (int i = 0; i < ringSegments; ++i) {
        float r0 = arc * float(i) / float(ringSegments), r1 = arc * float(i + 1) / float(ringSegments);
        for (int j = 0; j < tubeSegments; ++j) {
            float t0 = tubeOffset + 2 * kPi * float(j) / float(tubeSegments);
            float t1 = tubeOffset + 2 * kPi * float(j + 1) / float(tubeSegments);
            Vec3 a = point(r0, t0), b = point(r1, t0), c = point(r1, t1), d = point(r0, t1);
            float rm = (r0 + r1) * 0.5f;
            // Outward is measured from the tube's core; measured from the torus's centre, the
            // inner side of the ring would face the wrong way.
            Vec3 ringCenter = center + rot * Vec3{ringRadius * std::cos(rm), ringRadius * std::sin(rm), 0};
            Vec3 out = (a + b + c + d) * 0.25f - ringCenter;
            EmitFacing(a, b, c, color, out);
            EmitFacing(a, c, d, color, out);
        }
    }
}

void MeshBuilder::AddDisc(Vec3 center, float radius, float thickness, Color color, Quat rot, int segments) {
    Quat toZ = rot * Quat::AngleAxis(90, Vec3::Right());  // the lathe's y axis becomes z
    if (thickness > 0) {
        AddCylinder(center, radius, thickness, color, toZ, segments, true);
        return;
    }
    // Going from rim to axis makes the lathe face its +y, which toZ turns into +z; the other order
    // would face -z.
    AddLathe({{radius, 0}, {0, 0}}, center, color, toZ, segments);
}

void MeshBuilder::AddPrism(const std::vector<Vec2>& outline, float depth, Vec3 center, Color color, Quat rot) {
    if (outline.size() < 3) return;
    float h = depth * 0.5f;
    Vec2 mid{};
    for (Vec2 p : outline) mid = mid + p;
    mid = mid * (1.0f / float(outline.size()));
    auto at = [&](Vec2 p, float z) { return center + rot * Vec3{p.x, p.y, z}; };
    Vec3 inside = center + rot * Vec3{mid.x, mid.y, 0};
    // Both ends are fans from point 0, which is why the outline must be convex. Six points make 4
    // triangles per end and 6 side quads, 20 triangles in all.
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        EmitFacing(at(outline[0], h), at(outline[i], h), at(outline[i + 1], h), color, rot * Vec3{0, 0, 1});
        EmitFacing(at(outline[0], -h), at(outline[i], -h), at(outline[i + 1], -h), color, rot * Vec3{0, 0, -1});
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        Vec3 a = at(p, -h), b = at(q, -h), c = at(q, h), d = at(p, h);
        Vec3 out = (a + b + c + d) * 0.25f - inside;
        EmitFacing(a, b, c, color, out);
        EmitFacing(a, c, d, color, out);
    }
}

void MeshBuilder::Append(const MeshData& mesh, const PartTransform& t) {
    PushTransform(t);
    const uint8_t own = glow_;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        // The stronger glow wins. Emit reads the value from glow_, so it is borrowed here and put
        // back after the loop.
        glow_ = std::max(own, a.glow);
        Emit(a.position, mesh.vertices[mesh.indices[i + 1]].position, mesh.vertices[mesh.indices[i + 2]].position,
             a.color);
    }
    glow_ = own;
    PopTransform();
}

// Rounds to the nearest step, so 0.5 gives 128. PopTransform does not undo the glow.
void MeshBuilder::SetGlow(float glow) { glow_ = uint8_t(Clamp01(glow) * 255.0f + 0.5f); }

void DropUndersides(MeshData& mesh, float height) {
    std::vector<uint32_t> kept;
    kept.reserve(mesh.indices.size());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[t]];
        const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
        const bool low = std::max({a.position.y, b.position.y, c.position.y}) <= height + 1e-4f;
        // One normal is enough because Emit gives all three corners the same one. The limit allows
        // a tilt of about 2.5 degrees from straight down.
        if (low && a.normal.y < -0.999f) continue;
        kept.insert(kept.end(), {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
    }
    // Keep only the corners still used, in their order.
    std::vector<uint32_t> remap(mesh.vertices.size(), 0xffffffffu);
    std::vector<Vertex> vertices;
    vertices.reserve(kept.size());
    for (uint32_t& i : kept) {
        // 0xffffffff marks a corner not copied yet. Kept indices {3, 4, 5, 3, 5, 6} become {0, 1,
        // 2, 0, 2, 3}.
        if (remap[i] == 0xffffffffu) {
            remap[i] = uint32_t(vertices.size());
            vertices.push_back(mesh.vertices[i]);
        }
        i = remap[i];
    }
    mesh.vertices = std::move(vertices);
    mesh.indices = std::move(kept);
    ComputeBounds(mesh);
}

MeshData MeshBuilder::Take() {
    ComputeBounds(mesh_);
    MeshData out = std::move(mesh_);
    // A moved-from mesh has no defined contents, so it is reset before reuse. stack_ and glow_ are
    // left alone and apply to the next mesh too.
    mesh_ = MeshData{};
    mesh_.name = out.name;
    return out;
}

}  // namespace sb
