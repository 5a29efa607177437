/*
 * Wraps OpenGL ES objects so that each is created at its first use and deleted with its owner.
 * Programs, buffers, vertex arrays and textures work through GL's current bindings, so the order
 * of calls matters. Target takes the drawing between Begin and Resolve in its own surfaces, which
 * may be multisampled, and copies the colour to the framebuffer that was bound before; Picture
 * keeps a single-sampled copy to show again. While DriverChecks are on, the driver's errors are
 * reported to them, unless a Probe is alive.
 */
#include "engine/render/gl/Gl.h"

#include "engine/base/DriverChecks.h"

#include <GLES3/gl3.h>
// The names of the debug extension. Its entry point is looked up at run time, since a driver may lack it.
#include <GLES2/gl2ext.h>
#include <SDL_video.h>

#include <algorithm>
#include <fmt/core.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

int g_Probes = 0;
int g_LiveObjects = 0;

void GL_APIENTRY HearDriver(GLenum, GLenum type, GLuint, GLenum, GLsizei, const GLchar* message, const void*) {
    if (type == GL_DEBUG_TYPE_ERROR_KHR && g_Probes == 0)
        DriverChecks::Fail(message);
}

size_t PixelBytes(int width, int height, int channels) {
    return static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * channels;
}

void Attach(GLuint program, GLenum stage, const char* source) {
    // GL joins the two strings, and `#version` has to come first in the result, so the shader
    // sources must not bring their own.
    const char* sources[] = {"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    char message[1024] = "";
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    // An attached shader is only marked for deletion and goes with its program, so the throw below
    // needs no clean-up of the shader.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("A shader does not compile: ") + message);
}

// The surface joins whatever is bound for drawing, so the caller binds its framebuffer first. With
// 0 samples the storage is single-sampled.
void AttachSurface(GLuint surface, GLenum attachment, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, surface);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, surface);
}

GLenum BindingPoint(Buffer::Kind kind) {
    return kind == Buffer::Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
}

} // namespace

void WatchErrors() {
    if (!DriverChecks::ARE_ON)
        return;
    const auto listen =
        reinterpret_cast<PFNGLDEBUGMESSAGECALLBACKKHRPROC>(SDL_GL_GetProcAddress("glDebugMessageCallbackKHR"));
    if (!SDL_GL_ExtensionSupported("GL_KHR_debug") || !listen)
        DriverChecks::Fail("the graphics driver cannot report its errors as they happen");
    // Synchronous, the message comes inside the call that failed, and the stack names its caller.
    glEnable(GL_DEBUG_OUTPUT_KHR);
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS_KHR);
    listen(HearDriver, nullptr);
}

int LiveObjects() {
    return g_LiveObjects;
}

Probe::Probe() {
    ++g_Probes;
}

Probe::~Probe() {
    --g_Probes;
}

// Keeps the pointers, not copies, so both texts must stay alive until the first Use.
Program::Program(const char* vertexSource, const char* fragmentSource)
    : m_VertexSource(vertexSource), m_FragmentSource(fragmentSource) {}

Program::~Program() {
    if (m_Id) {
        glDeleteProgram(m_Id);
        --g_LiveObjects;
    }
}

void Program::Use() {
    if (!m_Id) {
        m_Id = glCreateProgram();
        ++g_LiveObjects;
        Attach(m_Id, GL_VERTEX_SHADER, m_VertexSource);
        Attach(m_Id, GL_FRAGMENT_SHADER, m_FragmentSource);
        glLinkProgram(m_Id);
        GLint linked = 0;
        glGetProgramiv(m_Id, GL_LINK_STATUS, &linked);
        if (!linked) {
            char message[1024] = "";
            glGetProgramInfoLog(m_Id, sizeof message, nullptr, message);
            throw std::runtime_error(std::string("A shader does not link: ") + message);
        }
    }
    glUseProgram(m_Id);
}

// Like the overloads below, looks the name up in this program but writes to the program in use, so
// Use comes first. An unknown name gives location -1, which GL ignores.
void Program::Set(const char* uniform, int value) {
    glUniform1i(glGetUniformLocation(m_Id, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) {
    glUniform2fv(glGetUniformLocation(m_Id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) {
    glUniform3fv(glGetUniformLocation(m_Id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) {
    glUniform4fv(glGetUniformLocation(m_Id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(glGetUniformLocation(m_Id, uniform), 1, GL_FALSE, &value[0][0]);
}

Buffer::~Buffer() {
    if (m_Id) {
        glDeleteBuffers(1, &m_Id);
        --g_LiveObjects;
    }
}

// An index buffer's binding is stored in the bound vertex array, so the right one has to be bound
// before this.
void Buffer::Bind() {
    if (!m_Id) {
        glGenBuffers(1, &m_Id);
        ++g_LiveObjects;
    }
    glBindBuffer(BindingPoint(m_Kind), m_Id);
}

void Buffer::Upload(const void* data, size_t bytes) {
    DriverChecks::RequireMemory(data, bytes, "glBufferData");
    Bind();
    m_Bytes = bytes;
    glBufferData(BindingPoint(m_Kind), GLsizeiptr(bytes), data,
                 m_Usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

void Buffer::RequireBytes(size_t bytes, const char* call) const {
    if (DriverChecks::ARE_ON && bytes > m_Bytes)
        DriverChecks::Fail(fmt::format("{} would read {} bytes of a buffer that holds {}", call, bytes, m_Bytes));
}

VertexArray::~VertexArray() {
    if (m_Id) {
        glDeleteVertexArrays(1, &m_Id);
        --g_LiveObjects;
    }
}

void VertexArray::Bind() {
    if (!m_Id) {
        glGenVertexArrays(1, &m_Id);
        ++g_LiveObjects;
    }
    glBindVertexArray(m_Id);
}

// Writes into the bound vertex array, so Bind comes first. `base` is the byte at which the first
// element starts, and attributes other than floats are normalised: an unsigned byte of 255 arrives
// as 1.
void VertexArray::Feed(Buffer& buffer, std::span<const Attribute> attributes, size_t stride, size_t base,
                       bool perInstance) {
    // Indexed by an attribute's type, so its order has to match the enum's.
    constexpr GLenum TYPES[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
    buffer.Bind();
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.count, TYPES[attribute.type],
                              attribute.type != Attribute::Float, GLsizei(stride),
                              reinterpret_cast<const void*>(base + attribute.offset));
        glVertexAttribDivisor(attribute.location, perInstance);
    }
}

Texture::~Texture() {
    if (m_Id) {
        glDeleteTextures(1, &m_Id);
        --g_LiveObjects;
    }
}

void Texture::Upload(int width, int height, const uint8_t* pixels, Options options) {
    if (!m_Id) {
        glGenTextures(1, &m_Id);
        ++g_LiveObjects;
    }
    glBindTexture(GL_TEXTURE_2D, m_Id);
    DriverChecks::RequireMemory(pixels, PixelBytes(width, height, options.channels), "glTexImage2D");
    // Rows come packed. With GL's default alignment of 4, rows of 3 one-byte pixels would be read
    // as 4 bytes each.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool single = options.channels == 1;
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, width, height, 0, single ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    if (options.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(options);
}

// The storage is immutable: size, format and level count are fixed from here on, and UploadLevel
// fills it in place. A second call on the same texture would be a GL error.
void Texture::Allocate(int width, int height, int levels, Options options) {
    if (!m_Id) {
        glGenTextures(1, &m_Id);
        ++g_LiveObjects;
    }
    glBindTexture(GL_TEXTURE_2D, m_Id);
    glTexStorage2D(GL_TEXTURE_2D, levels, options.channels == 1 ? GL_R8 : GL_RGBA8, width, height);
    SetSampling(options);
}

// Binds nothing itself and writes to the texture bound on the active unit, so it follows Allocate
// or Bind.
void Texture::UploadLevel(int level, int width, int height, const uint8_t* pixels, Options options) {
    DriverChecks::RequireMemory(pixels, PixelBytes(width, height, options.channels), "glTexSubImage2D");
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, options.channels == 1 ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetSampling(Options options) {
    // A mipmap filter on a texture that lacks its lower levels would make it incomplete, and it
    // would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Id);
}

Target::~Target() {
    if (!m_Id)
        return;
    glDeleteFramebuffers(1, &m_Id);
    glDeleteFramebuffers(1, &m_Staging);
    glDeleteRenderbuffers(3, m_Surfaces);
    --g_LiveObjects;
}

// Remembers the framebuffer bound now as the place that Resolve copies to, and leaves its own
// bound for drawing. Storage is made anew only when the size changes.
void Target::Begin(int width, int height, int samples) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_Outer);
    if (!m_Id) {
        glGenFramebuffers(1, &m_Id);
        glGenFramebuffers(1, &m_Staging);
        glGenRenderbuffers(3, m_Surfaces);
        ++g_LiveObjects;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Id);
    if (width != m_Width || height != m_Height)
        Allocate(width, height, samples);
    glViewport(0, 0, width, height);
}

void Target::Allocate(int width, int height, int samples) {
    m_Width = width;
    m_Height = height;
    m_Route = Route::Untried;
    // GL_ALPHA_BITS speaks of the bound framebuffer, and the outer one's answer is wanted:
    // resolving samples needs equal formats on both sides.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Outer);
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    m_Format = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Id);
    AttachSurface(m_Surfaces[0], GL_COLOR_ATTACHMENT0, m_Format, {width, height}, samples);
    AttachSurface(m_Surfaces[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, {width, height}, samples);
}

// Copies the colour of the areas, shifted by `origin`, into the framebuffer that Begin found. A
// resolving blit cannot move pixels, so a shift goes through the staging surface, as does
// everything when the driver refuses the direct copy. Once taken, that route holds until the next
// Allocate.
void Target::Resolve(std::span<const Rect> areas, Vec2i origin) {
    if (m_Route != Route::Staged && origin == Vec2i(0)) {
        // The first copy tries whether the driver resolves the samples straight into the framebuffer: its error is
        // expected where it cannot.
        std::optional<Probe> probe;
        if (m_Route == Route::Untried)
            probe.emplace();
        for (const Rect& area : areas)
            Copy(m_Id, m_Outer, area);
        if (m_Route == Route::Direct || glGetError() == GL_NO_ERROR) {
            m_Route = Route::Direct;
            return;
        }
    }
    if (std::exchange(m_Route, Route::Staged) != Route::Staged) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_Staging);
        AttachSurface(m_Surfaces[2], GL_COLOR_ATTACHMENT0, m_Format, {m_Width, m_Height}, 0);
    }
    // The first copy resolves in place; the second reads single samples and may shift them: with
    // an origin of (100, 50), pixel (10, 20) ends at (110, 70).
    for (const Rect& area : areas) {
        Copy(m_Id, m_Staging, area);
        Copy(m_Staging, m_Outer, area, origin);
    }
}

void Target::Copy(unsigned from, unsigned to, const Rect& area, Vec2i origin) const {
    const Vec2i min(area.Min()), max(area.Max());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x + origin.x, min.y + origin.y, max.x + origin.x,
                      max.y + origin.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

Picture::~Picture() {
    if (!m_Id)
        return;
    glDeleteFramebuffers(1, &m_Id);
    glDeleteRenderbuffers(1, &m_Surface);
}

// Returns true when the storage is new and so has no defined contents; false means that the last
// picture is still there. The alpha bits are read before its own framebuffer is bound, since they
// must be the outer one's.
bool Picture::Prepare(int width, int height) {
    if (m_Id && width == m_Width && height == m_Height)
        return false;
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    GLint outer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &outer);
    if (!m_Id) {
        glGenFramebuffers(1, &m_Id);
        glGenRenderbuffers(1, &m_Surface);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Id);
    m_Width = width;
    m_Height = height;
    AttachSurface(m_Surface, GL_COLOR_ATTACHMENT0, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, {width, height}, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, outer);
    return true;
}

// Pixels go one to one to the framebuffer bound for drawing, with the picture's lower left corner
// at `origin`.
void Picture::Show(Vec2i origin) const {
    GLint outer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &outer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Id);
    glBlitFramebuffer(0, 0, m_Width, m_Height, origin.x, origin.y, origin.x + m_Width, origin.y + m_Height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, outer);
}

// The reverse of Show, reading from the bound framebuffer. The areas are in the picture's own
// pixels, so with an origin of (100, 50) the corner (10, 20) is read from (110, 70).
void Picture::Keep(std::span<const Rect> areas, Vec2i origin) const {
    GLint outer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &outer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, outer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Id);
    for (const Rect& area : areas) {
        const Vec2i min(area.Min()), max(area.Max());
        glBlitFramebuffer(min.x + origin.x, min.y + origin.y, max.x + origin.x, max.y + origin.y, min.x, min.y, max.x,
                          max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, outer);
}

} // namespace Engine::Gl
