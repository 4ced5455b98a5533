#pragma once
// GLSL sources of the desktop renderer. Each body is written once and gets a version
// header for either desktop GL 3.3 core or GLES 3.0, so the same text runs on both.
#include <string>

namespace sb {

enum class GlslDialect { Core330, Es300 };

// Mesh: flat faces, each triangle lit by its last corner; MeshSmooth: lit per corner, with
// the gold glow; the skinned pair: the same for figures on bones. The interface has one
// program a kind of element (see UiRenderer). Edges: the edge filter.
enum class ShaderProgramKind {
    Mesh,
    MeshSmooth,
    MeshSkinned,
    MeshSkinnedSmooth,
    Sky,
    Shadow,
    UiPanel,
    UiImage,
    UiRadialImage,
    UiGlyph,
    Edges
};

struct ShaderSources {
    std::string vertex;
    std::string fragment;
};

// The version line (and, for ES, the precision statements) that starts every source.
std::string GlslHeader(GlslDialect dialect);
ShaderSources BuildShaderSources(ShaderProgramKind kind, GlslDialect dialect);
const char* ShaderProgramName(ShaderProgramKind kind);

}  // namespace sb
