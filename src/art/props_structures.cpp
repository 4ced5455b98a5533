// Structures the track runs through or under: the tunnel and the footbridge.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/meshes.h"
#include "art/palette.h"

namespace sb {
using namespace art;
namespace {

constexpr float kTunnelWallHeight = 3.4f;
constexpr float kTunnelCrown = 6.2f;
constexpr int kArchSegments = 9;

// Inner outline of the opening, from the bottom of the left wall over the crown to the right.
std::vector<Vec2> TunnelOutline(float halfWidth, float wallHeight, float crown) {
    std::vector<Vec2> pts = {{-halfWidth, 0}};
    float rise = crown - wallHeight;
    for (int i = 0; i <= kArchSegments; ++i) {
        float a = kPi - kPi * float(i) / float(kArchSegments);
        pts.push_back({halfWidth * std::cos(a), wallHeight + rise * std::sin(a)});
    }
    pts.push_back({halfWidth, 0});
    return pts;
}

}  // namespace

MeshData MakeTunnelMesh(float length) {
    MeshBuilder b("tunnel");
    const float thick = 0.9f;
    const std::vector<Vec2> inner = TunnelOutline(kTunnelHalfWidth, kTunnelWallHeight, kTunnelCrown);
    const std::vector<Vec2> outer =
        TunnelOutline(kTunnelHalfWidth + thick, kTunnelWallHeight, kTunnelCrown + thick);
    const Vec2 axis{0, kTunnelWallHeight * 0.6f};
    const Color lining = Color::Hex(0x6d6258), hill = Color::Hex(0x6cb85a), stone = Color::Hex(0xa39a8c);
    const float z0 = 0.6f;  // the portal covers the first 0.6
    for (size_t i = 0; i + 1 < inner.size(); ++i) {
        Vec2 p = inner[i], q = inner[i + 1];
        Vec3 a{p.x, p.y, z0}, c{q.x, q.y, z0}, a1{p.x, p.y, length}, c1{q.x, q.y, length};
        Vec2 m = (p + q) * 0.5f;
        bool brick = i % 2 == 0;
        // Inner faces look toward the track, outer ones away from it.
        Vec3 towardAxis{axis.x - m.x, axis.y - m.y, 0};
        Vec3 v0 = a, v1 = c, v2 = c1;
        if (Dot(Cross(v1 - v0, v2 - v0), towardAxis) < 0) std::swap(v1, v2);
        b.AddTriangle(v0, v1, v2, brick ? lining : Shade(lining, 0.9f));
        v0 = a; v1 = c1; v2 = a1;
        if (Dot(Cross(v1 - v0, v2 - v0), towardAxis) < 0) std::swap(v1, v2);
        b.AddTriangle(v0, v1, v2, brick ? lining : Shade(lining, 0.9f));

        Vec2 op = outer[i], oq = outer[i + 1];
        Vec3 oa{op.x, op.y, z0}, oc{oq.x, oq.y, z0}, oa1{op.x, op.y, length}, oc1{oq.x, oq.y, length};
        Vec3 away = -towardAxis;
        v0 = oa; v1 = oc; v2 = oc1;
        if (Dot(Cross(v1 - v0, v2 - v0), away) < 0) std::swap(v1, v2);
        b.AddTriangle(v0, v1, v2, hill);
        v0 = oa; v1 = oc1; v2 = oa1;
        if (Dot(Cross(v1 - v0, v2 - v0), away) < 0) std::swap(v1, v2);
        b.AddTriangle(v0, v1, v2, hill);
        // The ring at the far end.
        b.AddQuad({p.x, p.y, length}, {q.x, q.y, length}, {oq.x, oq.y, length}, {op.x, op.y, length}, stone);
    }
    // Lamps along both walls.
    for (float z = 4.0f; z < length - 1.0f; z += 8.0f)
        for (float sx : {-1.0f, 1.0f})
            b.AddBox({sx * (kTunnelHalfWidth - 0.05f), 3.0f, z}, {0.1f, 0.25f, 0.6f}, kHeadlight);

    // Portal: a stone slab from z=0 to 0.6 with the opening cut out. Each inner point is
    // joined to a point on the slab's outer edge straight out from the arch's centre.
    const float px = kTunnelHalfWidth + 2.2f, py = kTunnelCrown + 1.8f;
    auto toEdge = [&](Vec2 p) {
        if (p.y <= kTunnelWallHeight + 1e-3f) return Vec2{p.x < 0 ? -px : px, p.y};
        Vec2 c{0, kTunnelWallHeight};
        Vec2 d = p - c;
        float tx = std::fabs(d.x) > 1e-6f ? (px / std::fabs(d.x)) : 1e9f;
        float ty = (py - c.y) / std::max(d.y, 1e-6f);
        float t = std::min(tx, ty);
        return c + d * t;
    };
    auto sideOf = [&](Vec2 e) { return std::fabs(e.y - py) < 1e-3f ? 1 : (e.x < 0 ? 0 : 2); };
    for (float zf : {0.0f, z0}) {
        Vec3 facing{0, 0, zf == 0.0f ? -1.0f : 1.0f};
        for (size_t i = 0; i + 1 < inner.size(); ++i) {
            Vec2 p = inner[i], q = inner[i + 1], ep = toEdge(p), eq = toEdge(q);
            Vec3 a{p.x, p.y, zf}, c{q.x, q.y, zf}, e1{eq.x, eq.y, zf}, e0{ep.x, ep.y, zf};
            auto tri = [&](Vec3 u, Vec3 v, Vec3 w) {
                if (Dot(Cross(v - u, w - u), facing) < 0) std::swap(v, w);
                b.AddTriangle(u, v, w, stone);
            };
            tri(a, c, e1);
            tri(a, e1, e0);
            int sp = sideOf(ep), sq = sideOf(eq);
            if (sp != sq) {  // the ray jumped a corner of the slab
                Vec3 corner{sp == 0 || sq == 0 ? -px : px, py, zf};
                tri(e0, e1, corner);
            }
        }
    }
    // Slab edges and the reveal inside the opening.
    b.AddBox({-px + 0.0f, py * 0.5f, z0 * 0.5f}, {0.02f, py, z0}, Shade(stone, 0.85f));
    b.AddBox({px, py * 0.5f, z0 * 0.5f}, {0.02f, py, z0}, Shade(stone, 0.85f));
    b.AddBox({0, py, z0 * 0.5f}, {px * 2, 0.02f, z0}, Shade(stone, 0.85f));
    for (size_t i = 0; i + 1 < inner.size(); ++i) {
        Vec2 p = inner[i], q = inner[i + 1];
        Vec2 m = (p + q) * 0.5f;
        Vec3 towardAxis{axis.x - m.x, axis.y - m.y, 0};
        Vec3 a{p.x, p.y, 0}, c{q.x, q.y, 0}, c1{q.x, q.y, z0}, a1{p.x, p.y, z0};
        Vec3 v1 = c, v2 = c1;
        if (Dot(Cross(v1 - a, v2 - a), towardAxis) < 0) std::swap(v1, v2);
        b.AddTriangle(a, v1, v2, Shade(stone, 0.8f));
        v1 = c1; v2 = a1;
        if (Dot(Cross(v1 - a, v2 - a), towardAxis) < 0) std::swap(v1, v2);
        b.AddTriangle(a, v1, v2, Shade(stone, 0.8f));
    }
    // Keystone and a coping along the top.
    b.AddBox({0, kTunnelCrown + 0.35f, -0.06f}, {0.9f, 0.9f, 0.12f}, kLightGrey);
    b.AddBox({0, py - 0.15f, -0.08f}, {px * 2, 0.3f, 0.16f}, Shade(stone, 1.1f));
    return b.Take();
}

MeshData MakeBridgeMesh() {
    MeshBuilder b("bridge");
    const Color steel = Color::Hex(0x2f8fa3), deck = Color::Hex(0xb7b0a3), dark = Color::Hex(0x1f6475);
    const float span = 9.0f, depth = 2.4f, deckY = kBridgeClearance, deckH = 0.35f;
    for (float sx : {-1.0f, 1.0f}) {  // towers
        b.AddBox({sx * (span - 0.7f), deckY * 0.5f, 0}, {1.4f, deckY, depth}, Color::Hex(0xd9cfc0));
        b.AddBox({sx * (span - 0.7f), deckY - 0.2f, 0}, {1.5f, 0.2f, depth + 0.1f}, Shade(steel, 0.9f));
    }
    b.AddBox({0, deckY + deckH * 0.5f, 0}, {span * 2, deckH, depth}, deck);
    b.AddBox({0, deckY + 0.05f, 0}, {span * 2 - 2.8f, 0.1f, depth + 0.1f}, dark);  // girder lip
    for (float sz : {-1.0f, 1.0f}) {
        float z = sz * (depth * 0.5f - 0.05f);
        b.AddBox({0, deckY + deckH + 1.05f, z}, {span * 2, 0.1f, 0.1f}, steel);  // hand rail
        b.AddBox({0, deckY + deckH + 0.1f, z}, {span * 2, 0.2f, 0.1f}, steel);
        for (float x = -span + 0.5f; x <= span - 0.5f + 1e-3f; x += 1.0f)
            b.AddBox({x, deckY + deckH + 0.6f, z}, {0.06f, 0.9f, 0.06f}, steel);
        // X bracing on the side of the truss under the rail.
        for (float x = -span + 2.25f; x < span - 2.0f; x += 1.5f)
            for (float tilt : {-45.0f, 45.0f})
                b.AddBox({x, deckY + deckH + 0.6f, z}, {0.05f, 1.15f, 0.04f}, dark,
                         Quat::AngleAxis(tilt, Vec3::Forward()));
    }
    return b.Take();
}

}  // namespace sb
