#include "platform/gl/shaders.h"

namespace sb {

namespace {

// Flat-shaded meshes: the normal is the same on all three corners, so lighting per
// vertex is exact and leaves the fragment stage only the fog. With SHADE flat the colour comes
// from each triangle's last corner, so the others can be shared between faces. Skinning
// and the gold glow are compiled in only where they are used: a software vertex stage
// pays for every branch on every vertex, taken or not.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_normal;  // w: the bone index / 127 of a skinned mesh, minus the glow of a plain one
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_row0;  // the item's world matrix, top three rows
layout(location = 4) in vec4 a_row1;
layout(location = 5) in vec4 a_row2;
layout(location = 6) in vec4 a_tint;
uniform mat4 u_viewProj;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;
uniform vec3 u_skyAmbient;
uniform vec3 u_groundAmbient;
uniform vec4 u_fogPlane;  // depth along the view, scaled so fog runs from 0 at its start to 1 at its end
#ifdef GLOW
uniform vec3 u_eye;
#endif
#ifdef SKINNED
uniform mat4 u_bones[24];  // bone poses relative to the item
#endif
SHADE out vec4 v_color;
out float v_fog;
void main() {
    vec4 p = vec4(a_position, 1.0);
    vec3 localNormal = a_normal.xyz;
#ifdef SKINNED
    // Rigid skinning: each vertex follows one bone, whose pose has no shear.
    mat4 bone = u_bones[int(a_normal.w * 127.0 + 0.5)];
    p = bone * p;
    localNormal = mat3(bone) * localNormal;
#endif
    vec3 world = vec3(dot(a_row0, p), dot(a_row1, p), dot(a_row2, p));
    vec3 c0 = vec3(a_row0.x, a_row1.x, a_row2.x);
    vec3 c1 = vec3(a_row0.y, a_row1.y, a_row2.y);
    vec3 c2 = vec3(a_row0.z, a_row1.z, a_row2.z);
    // The cofactor matrix keeps normals right under non-uniform scale without an inverse.
    vec3 n = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1)) * localNormal;
    n = normalize(n) * sign(dot(c0, cross(c1, c2)));
    const float wrap = 0.25;
    float diffuse = max((dot(n, u_toSun) + wrap) / (1.0 + wrap), 0.0);
    vec3 ambient = mix(u_groundAmbient, u_skyAmbient, n.y * 0.5 + 0.5);
    vec4 albedo = a_color * a_tint;
    vec3 lit = albedo.rgb * (ambient * 0.55 + u_sunColor * (diffuse * 0.7));
    float fogScale = 1.0;
#ifdef GLOW
    // Glowing parts (gold) stay bright on their shaded side, catch a warm highlight where
    // a face turns toward the sun or away from the eye, and shine through the haze.
    float glow = max(-a_normal.w, 0.0);
    vec3 toEye = normalize(u_eye - world);
    float rim = 1.0 - abs(dot(n, toEye));
    float spark = max(dot(n, normalize(toEye + u_toSun)), 0.0);
    spark *= spark;
    spark *= spark;
    spark *= spark;
    spark *= spark;
    vec3 shine = albedo.rgb * (0.9 + 0.3 * diffuse) + vec3(1.0, 0.8, 0.45) * (rim * rim * 0.55 + spark * 0.6);
    lit = mix(lit, shine, glow);
    fogScale = 1.0 - 0.7 * glow;
#endif
    v_color = vec4(lit, albedo.a);
    // Depth is linear across a triangle, so even a huge ground quad fogs exactly.
    v_fog = dot(u_fogPlane, vec4(world, 1.0)) * fogScale;
    gl_Position = u_viewProj * vec4(world, 1.0);
}
)";

constexpr const char* kMeshFragment = R"(
SHADE in vec4 v_color;
in float v_fog;
uniform vec3 u_fogColor;
out vec4 o_color;
void main() {
    vec3 c = mix(v_color.rgb, u_fogColor, clamp(v_fog, 0.0, 1.0));
    o_color = vec4(c * v_color.a, v_color.a);
}
)";

// One triangle that covers the screen, drawn at the far plane after the opaque meshes
// so the depth test skips every pixel they already cover.
// Every far-plane point comes back from the inverse with the same w (one over the far
// distance), so the ray from the eye through it is linear across the screen: the
// fragments get it interpolated and only normalise it.
constexpr const char* kSkyVertex = R"(
uniform mat4 u_inverseViewProj;
uniform vec3 u_eye;
out vec2 v_ndc;
out vec3 v_ray;
void main() {
    vec2 p = SCREEN_CORNER;
    v_ndc = p;
    vec4 farP = u_inverseViewProj * vec4(p, 1.0, 1.0);
    v_ray = farP.xyz - u_eye * farP.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
in vec2 v_ndc;
in vec3 v_ray;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform float u_screenGradient;  // 1 for orthographic views, whose rays are all parallel
out vec4 o_color;
void main() {
    vec3 dir = normalize(v_ray);
    float up = clamp(dir.y * 2.2, 0.0, 1.0);
    float t = mix(sqrt(up), v_ndc.y * 0.5 + 0.5, u_screenGradient);
    o_color = vec4(mix(u_skyHorizon, u_skyTop, t), 1.0);
}
)";

constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_disc;  // xy: -1..1 across the disc, z: alpha
uniform mat4 u_viewProj;
uniform vec4 u_fogPlane;
out vec3 v_disc;
void main() {
    float f = clamp(dot(u_fogPlane, vec4(a_position, 1.0)), 0.0, 1.0);
    v_disc = vec3(a_disc.xy, a_disc.z * (1.0 - f));
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

constexpr const char* kShadowFragment = R"(
in vec3 v_disc;
out vec4 o_color;
void main() {
    float a = v_disc.z * (1.0 - smoothstep(0.35, 1.0, length(v_disc.xy)));
    o_color = vec4(0.0, 0.0, 0.0, a);
}
)";

// Every user-interface element in one draw: the mode picks the rounded-panel distance
// field, a sprite from the sprite atlas, a glyph, or a glyph's soft shadow.
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_local;
layout(location = 3) in vec4 a_shape;  // mode, half width, half height, radius or fill
layout(location = 4) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec2 v_local;
out vec4 v_shape;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_local = a_local;
    v_shape = a_shape;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One program a kind of element: a software rasteriser runs every branch of a shader for
// every pixel, so a panel must not pay for texture taps nor an image for a glyph's.
constexpr const char* kUiFragment = R"(
in vec2 v_uv;
in vec2 v_local;
in vec4 v_shape;
in vec4 v_color;
uniform sampler2D u_sprites;
uniform sampler2D u_font;
out vec4 o_color;
void main() {
    vec4 c = v_color;
#if defined(UI_PANEL)
    vec2 halfSize = v_shape.yz;
    float r = min(v_shape.w, min(halfSize.x, halfSize.y));
    vec2 q = abs(v_local) - halfSize + r;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
    o_color = vec4(c.rgb * c.a, c.a);
#elif defined(UI_GLYPH)
    // A glyph's soft shadow (mode 4) is its own shape from a coarser mipmap (the atlas pads
    // glyphs for that).
    float g = texture(u_font, v_uv, v_shape.x > 3.5 ? 1.3 : 0.0).r * c.a;
    o_color = vec4(c.rgb * g, g);
#else
    vec4 s = textureLod(u_sprites, v_uv, 0.0);  // premultiplied; the atlas has one level
#ifdef UI_RADIAL
    // Radial fill, clockwise from twelve o'clock.
    float a = atan(v_local.x, v_local.y);
    if (a < 0.0) a += 6.2831853;
    s *= step(a, v_shape.w * 6.2831853);
#endif
    o_color = s * vec4(c.rgb * c.a, c.a);
#endif
}
)";

// The edge filter: a pixel on an edge (its corner neighbours' brightness differs) is blended
// with samples taken along the edge's direction, two near and two further out; the far pair
// is dropped where it would bring in a brightness the neighbourhood does not have (a thin
// line crossed). Flat areas keep their pixel exactly.
constexpr const char* kEdgesVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = SCREEN_CORNER;
    v_uv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

constexpr const char* kEdgesFragment = R"(
in vec2 v_uv;
uniform sampler2D u_frame;
uniform vec2 u_texel;
out vec4 o_color;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// The pixel and its diagonal neighbours sit on texel centres: fetched whole, unfiltered,
// as a software rasteriser reads them several times cheaper than filtered taps.
float LumaAt(ivec2 p, ivec2 last) { return Luma(texelFetch(u_frame, clamp(p, ivec2(0), last), 0).rgb); }
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(u_frame, 0) - 1;
    vec3 m = texelFetch(u_frame, p, 0).rgb;
    float lm = Luma(m);
    float nw = LumaAt(p + ivec2(-1, 1), last);
    float ne = LumaAt(p + ivec2(1, 1), last);
    float sw = LumaAt(p + ivec2(-1, -1), last);
    float se = LumaAt(p + ivec2(1, -1), last);
    float lo = min(lm, min(min(nw, ne), min(sw, se)));
    float hi = max(lm, max(max(nw, ne), max(sw, se)));
    // Most of the screen is flat: a GPU skips the blend's taps for blocks of it.
    if (hi - lo < max(1.0 / 32.0, hi * 0.125)) {
        o_color = vec4(m, 1.0);
        return;
    }
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * u_texel;
    // At level 0 by name: the frame has no smaller levels, and a software rasteriser would
    // otherwise work out each tap's level from its derivatives first.
    vec3 near = 0.5 * (textureLod(u_frame, v_uv - dir * (1.0 / 6.0), 0.0).rgb +
                       textureLod(u_frame, v_uv + dir * (1.0 / 6.0), 0.0).rgb);
    vec3 wide = near * 0.5 + 0.25 * (textureLod(u_frame, v_uv - dir * 0.5, 0.0).rgb +
                                     textureLod(u_frame, v_uv + dir * 0.5, 0.0).rgb);
    float lw = Luma(wide);
    o_color = vec4((lw < lo || lw > hi) ? near : wide, 1.0);
}
)";

// One triangle that covers the screen, from the vertex index alone (no vertex buffer).
constexpr const char* kScreenTriangle =
    "#define SCREEN_CORNER vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0)\n";

}  // namespace

std::string GlslHeader(GlslDialect dialect) {
    if (dialect == GlslDialect::Es300)
        return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n";
    return "#version 330 core\n";
}

ShaderSources BuildShaderSources(ShaderProgramKind kind, GlslDialect dialect) {
    const char* vs = kMeshVertex;
    const char* fs = kMeshFragment;
    const char* defines = "";
    switch (kind) {
        case ShaderProgramKind::Mesh: defines = "#define SHADE flat\n"; break;
        case ShaderProgramKind::MeshSmooth: defines = "#define SHADE\n#define GLOW\n"; break;
        case ShaderProgramKind::MeshSkinned: defines = "#define SHADE flat\n#define SKINNED\n"; break;
        case ShaderProgramKind::MeshSkinnedSmooth: defines = "#define SHADE\n#define SKINNED\n"; break;
        case ShaderProgramKind::Sky: vs = kSkyVertex; fs = kSkyFragment; defines = kScreenTriangle; break;
        case ShaderProgramKind::Shadow: vs = kShadowVertex; fs = kShadowFragment; break;
        case ShaderProgramKind::UiPanel: vs = kUiVertex; fs = kUiFragment; defines = "#define UI_PANEL\n"; break;
        case ShaderProgramKind::UiImage: vs = kUiVertex; fs = kUiFragment; break;
        case ShaderProgramKind::UiRadialImage: vs = kUiVertex; fs = kUiFragment; defines = "#define UI_RADIAL\n"; break;
        case ShaderProgramKind::UiGlyph: vs = kUiVertex; fs = kUiFragment; defines = "#define UI_GLYPH\n"; break;
        case ShaderProgramKind::Edges: vs = kEdgesVertex; fs = kEdgesFragment; defines = kScreenTriangle; break;
    }
    std::string header = GlslHeader(dialect);
    return {header + defines + vs, header + defines + fs};
}

const char* ShaderProgramName(ShaderProgramKind kind) {
    switch (kind) {
        case ShaderProgramKind::Mesh: return "mesh";
        case ShaderProgramKind::MeshSmooth: return "smooth mesh";
        case ShaderProgramKind::MeshSkinned: return "skinned mesh";
        case ShaderProgramKind::MeshSkinnedSmooth: return "smooth skinned mesh";
        case ShaderProgramKind::Sky: return "sky";
        case ShaderProgramKind::Shadow: return "shadow";
        case ShaderProgramKind::UiPanel: return "ui panel";
        case ShaderProgramKind::UiImage: return "ui image";
        case ShaderProgramKind::UiRadialImage: return "ui radial image";
        case ShaderProgramKind::UiGlyph: return "ui glyph";
        case ShaderProgramKind::Edges: return "edges";
    }
    return "?";
}

}  // namespace sb
