// Shader sources for both dialects, and the GLES path run for real: Mesa offers GLES 3
// contexts on X11, so the ES variant is compiled by a driver here, not just assembled.
#include <cctype>

#include "platform/gl/shaders.h"
#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

bool ContainsWord(const std::string& text, const std::string& word) {
    auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        bool startOk = at == 0 || !identifier(text[at - 1]);
        bool endOk = at + word.size() >= text.size() || !identifier(text[at + word.size()]);
        if (startOk && endOk) return true;
    }
    return false;
}

const ShaderProgramKind kAllKinds[] = {ShaderProgramKind::Mesh,        ShaderProgramKind::MeshSmooth,
                                       ShaderProgramKind::MeshSkinned, ShaderProgramKind::MeshSkinnedSmooth,
                                       ShaderProgramKind::Sky,         ShaderProgramKind::Shadow,
                                       ShaderProgramKind::UiPanel,     ShaderProgramKind::UiImage,
                                       ShaderProgramKind::UiRadialImage, ShaderProgramKind::UiGlyph,
                                       ShaderProgramKind::Edges};

TEST(ShaderSources, EachStageStartsWithItsDialectsHeaderOnce) {
    struct Case {
        GlslDialect dialect;
        const char* firstLine;
        bool needsPrecision;
    };
    for (Case c : {Case{GlslDialect::Core330, "#version 330 core\n", false},
                   Case{GlslDialect::Es300, "#version 300 es\n", true}}) {
        for (ShaderProgramKind kind : kAllKinds) {
            SCOPED_TRACE(ShaderProgramName(kind));
            ShaderSources s = BuildShaderSources(kind, c.dialect);
            for (const std::string* src : {&s.vertex, &s.fragment}) {
                EXPECT_EQ(src->rfind(c.firstLine, 0), 0u);
                EXPECT_EQ(src->find("#version", 1), std::string::npos);
                EXPECT_EQ(src->find("precision highp float;") != std::string::npos, c.needsPrecision);
                // Nothing that only one of the dialects knows.
                EXPECT_EQ(src->find("texture2D"), std::string::npos);
                EXPECT_EQ(src->find("gl_FragColor"), std::string::npos);
                EXPECT_FALSE(ContainsWord(*src, "attribute"));
                EXPECT_FALSE(ContainsWord(*src, "varying"));
            }
        }
    }
}

TEST(GlesContext, EsShadersCompileAndDrawTheScene) {
    DesktopOptions options;
    options.forceGles = true;
    auto backend = OpenBackend(options);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Api(), GraphicsApi::Gles30);

    MeshLibrary meshes;
    SpriteLibrary sprites;
    RenderFrame frame;
    frame.environment = ClearAir();
    MeshId box = meshes.Add(BoxMesh({4, 4, 4}, Color{1, 0, 0}));
    frame.items.push_back({box, Mat4::Translation({0, 0, 10}), {1, 1, 1, 1}, 0});
    frame.shadows.push_back({{0, -2, 10}, 3, 0.5f});
    UiCommand panel;
    panel.kind = UiCommand::Kind::Panel;
    panel.rect = {10, 10, 100, 40};
    panel.color = {0, 1, 0, 1};
    UiCommand text;
    text.kind = UiCommand::Kind::Text;
    text.rect = panel.rect;
    text.text = "ES";
    frame.ui = {panel, text};
    backend->Render(frame, meshes, sprites);
    EXPECT_EQ(backend->LastFrameStats().drawCalls, 5);  // box, shadow, sky, the panel, the text
    Image img = Capture(*backend);
    Color boxPixel = img.ColorAt(270, 480), sky = img.ColorAt(270, 940), panelPixel = img.ColorAt(15, 30);
    EXPECT_GT(boxPixel.r, 0.3f);
    EXPECT_LT(boxPixel.g, 0.05f);
    EXPECT_GT(sky.b, sky.r) << "sky gradient missing";
    EXPECT_GT(panelPixel.g, 0.95f);
}

}  // namespace
}  // namespace sb::test
