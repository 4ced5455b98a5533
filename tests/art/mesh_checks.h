#pragma once
// Shared checks for the art kit's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/mesh.h"

namespace sb::test {

// Indices in range and whole triangles, unit normals that agree with the winding, and
// bounds that match the vertices.
inline void ExpectWellFormed(const MeshData& m) {
    SCOPED_TRACE(m.name);
    ASSERT_FALSE(m.vertices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vertex& a = m.vertices[m.indices[t]];
        const Vertex& b = m.vertices[m.indices[t + 1]];
        const Vertex& c = m.vertices[m.indices[t + 2]];
        ASSERT_NEAR(a.normal.Length(), 1.0f, 1e-3f);
        Vec3 wound = Cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(Dot(wound, a.normal), 0.0f) << "triangle " << t / 3 << " winds against its normal";
        ASSERT_EQ(a.normal, b.normal);
        ASSERT_EQ(a.normal, c.normal);
    }
    MeshData copy = m;
    ComputeBounds(copy);
    EXPECT_EQ(copy.boundsMin, m.boundsMin);
    EXPECT_EQ(copy.boundsMax, m.boundsMax);
}

inline size_t Triangles(const MeshData& m) { return m.indices.size() / 3; }

inline Vec3 Size(const MeshData& m) { return m.boundsMax - m.boundsMin; }

inline void ExpectVecNear(Vec3 a, Vec3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace sb::test
