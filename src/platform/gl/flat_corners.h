#pragma once
// Shared corners for flat-shaded meshes: a flat varying takes a triangle's colour from its
// last corner, so the other two need only the right place and can be any vertex there.
#include <cstdint>
#include <vector>

namespace sb {

// `place[v]` numbers vertex v's distinct position (what it lands on), `look[v]` its
// distinct lighting inputs; `corners` holds triangles, three vertex indices each. When
// every triangle's corners share one look, returns new corners in which each triangle is
// turned (never flipped), its last corner a vertex at that corner's place with the
// triangle's look, its other two any vertices at the same places, reused between faces
// wherever one already serves: the vertex stage then shades far fewer vertices. Returns
// nothing when some triangle's corners differ in look.
std::vector<uint32_t> ShareFlatCorners(const std::vector<uint32_t>& corners, const std::vector<uint32_t>& place,
                                       const std::vector<uint32_t>& look);

}  // namespace sb
