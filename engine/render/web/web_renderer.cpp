/*
 * Shows a frame drawn in memory on a WebGL 2 canvas. Create sets up the context, the shader
 * program and the texture; Resize then allocates pixels_ and a painter that draws into them, and
 * has to succeed once before Draw does anything. Draw lets the painter update pixels_ and passes
 * the changed rects to Show, which copies them into the texture and draws it over the whole
 * canvas.
 */
#include "engine/render/web/web_renderer.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/render/software_raster.h"
#include "engine/render/stb_text.h"

namespace engine {
namespace {

// One quad over the whole canvas; the frame's words are B, G, R, A in memory, read back in that order.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    uv = vec2(corner.x, corner.y);
    gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.0, 1.0);
}
)";
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D frame;
in vec2 uv;
out vec4 colour;
void main() { colour = vec4(texture(frame, uv).bgr, 1.0); }
)";

// Returns the shader even when it does not compile; the failure shows in `error` alone, which is
// left untouched on success.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("the page's shader does not compile: ") + log;
    }
    return shader;
}

}  // namespace

std::unique_ptr<WebRenderer> WebRenderer::Create(const std::string& canvas, const std::string& regularFont,
                                                 const std::string& boldFont, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    // The canvas keeps the last frame between draws, and tests can read it back.
    attributes.preserveDrawingBuffer = true;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas.c_str(), &attributes);
    if (context <= 0) {
        error = "this browser gives the canvas no WebGL 2";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebRenderer> renderer(new WebRenderer());
    // Stored before the shaders can fail, so returning null below destroys the context through the
    // destructor.
    renderer->context_ = static_cast<int>(context);
    renderer->fonts_[0] = regularFont;
    renderer->fonts_[1] = boldFont;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    // Any text counts as a failure, so `error` has to come in empty.
    if (!error.empty()) return nullptr;
    renderer->program_ = glCreateProgram();
    glAttachShader(renderer->program_, vertex);
    glAttachShader(renderer->program_, fragment);
    glLinkProgram(renderer->program_);
    // Still attached, the shaders are just marked for deletion here and go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    // Holds no attributes: the vertex shader works out its corners from gl_VertexID, so no vertex
    // buffer is needed.
    glGenVertexArrays(1, &renderer->vertexArray_);
    glGenTextures(1, &renderer->texture_);
    glBindTexture(GL_TEXTURE_2D, renderer->texture_);
    // One texel a pixel: nearest keeps them exact.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return renderer;
}

WebRenderer::~WebRenderer() {
    painter_.reset();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebRenderer::Resize(int width, int height, std::string& error) {
    if (painter_ && width == width_ && height == height_) return true;
    if (width <= 0 || height <= 0) {
        error = "the canvas has no pixels to draw into";
        return false;
    }
    // Made before the old painter goes, so fonts that cannot be read leave the old size and frame
    // in use.
    auto text = StbText::Create(fonts_[0], fonts_[1], error);
    if (!text) return false;
    // The old painter draws into the memory of pixels_, which the assign below may reallocate.
    painter_.reset();
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xff000000u);
    const FrameBuffer frame{pixels_.data(), width, height, width};
    painter_ = std::make_unique<Painter>(frame, std::make_unique<SoftwareRaster>(frame), std::move(text));
    emscripten_webgl_make_context_current(context_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return true;
}

bool WebRenderer::Draw(Scene& scene) {
    if (!painter_) return false;
    const std::vector<PixelRect> damage = painter_->Draw(scene);
    // The canvas still holds the last frame, thanks to preserveDrawingBuffer.
    if (damage.empty()) return false;
    Show(damage);
    return true;
}

void WebRenderer::Show(const std::vector<PixelRect>& damage) {
    emscripten_webgl_make_context_current(context_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows in memory are width_ pixels apart, so a narrower rect can be read in place: one at (2,
    // 3) in a frame 100 wide starts at word 302.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
    for (const PixelRect& r : damage) {
        if (r.width <= 0 || r.height <= 0) continue;
        const std::uint32_t* first = pixels_.data() + static_cast<std::size_t>(r.y) * width_ + r.x;
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, first);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glViewport(0, 0, width_, height_);
    glUseProgram(program_);
    glBindVertexArray(vertexArray_);
    // Vertex ids 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), with y 0 at the top of the
    // canvas, so the frame's first row shows uppermost.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void WebRenderer::Invalidate() {
    if (painter_) painter_->Invalidate();
}

Vec2 WebRenderer::PixelToScreenPoint(const Scene& scene, float x, float y) const {
    return Letterbox::Fit(scene.screenSize, width_, height_).ToScreen({x, y});
}

}  // namespace engine
