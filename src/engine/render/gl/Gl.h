#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/base/Geometry.h"

/// Owners of OpenGL ES objects. Each makes its object on first use, so it can be built and destroyed with no context.
namespace Engine::Gl {

/// Where the drivers are checked (see DriverChecks), makes each error of the current context end the process with the
/// call that raised it. Elsewhere it does nothing.
void WatchErrors();

/// How many GL objects the handles below hold, of all kinds; a target's surfaces count as one.
int LiveObjects();

/// While one lives, the errors of the current context are left for glGetError, for a call that may fail by design.
class Probe {
public:
    Probe();
    ~Probe();
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
};

/// The name of one GL object; moves, never copies.
class Handle {
public:
    Handle() = default;
    Handle(Handle&& other) noexcept : m_Id(std::exchange(other.m_Id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(m_Id, other.m_Id);
        return *this;
    }
    bool Exists() const { return m_Id != 0; }

protected:
    ~Handle() = default;
    unsigned m_Id = 0;
};

class Program : public Handle {
public:
    /// The sources must outlive the program; the version line and the default precision are added to them.
    Program(const char* vertexSource, const char* fragmentSource);
    ~Program();

    /// Throws with the driver's message when the sources do not build.
    void Use();
    void Set(const char* uniform, int value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, const Mat4& value);

private:
    const char* m_VertexSource;
    const char* m_FragmentSource;
};

class Buffer : public Handle {
public:
    enum class Kind { Vertices, Indices };
    enum class Usage { Static, Stream };

    explicit Buffer(Kind kind, Usage usage = Usage::Stream) : m_Kind(kind), m_Usage(usage) {}
    ~Buffer();

    void Bind();
    /// Binds the buffer and replaces its contents.
    void Upload(const void* data, size_t bytes);
    template <class Container>
    void Upload(const Container& items) {
        Upload(items.data(), items.size() * sizeof(items[0]));
    }
    /// As uploaded last.
    size_t Bytes() const { return m_Bytes; }
    /// Where the drivers are checked, ends the process unless the buffer holds that many bytes for `call` to read.
    void RequireBytes(size_t bytes, const char* call) const;

private:
    Kind m_Kind;
    Usage m_Usage;
    size_t m_Bytes = 0;
};

/// One input of a vertex shader. Bytes reach the shader normalised.
struct Attribute {
    enum Type { Float, Byte, SignedByte };
    int location;
    int count;
    Type type;
    size_t offset;
};

class VertexArray : public Handle {
public:
    ~VertexArray();
    void Bind();
    /// Feeds the attributes from the buffer, starting `base` bytes in. The array must be bound.
    static void Feed(Buffer& buffer, std::span<const Attribute> attributes, size_t stride, size_t base = 0,
                     bool perInstance = false);
};

class Texture : public Handle {
public:
    struct Options {
        int channels = 4; ///< 1 or 4
        bool mipmaps = false;
        bool repeat = false;
    };

    ~Texture();
    void Upload(int width, int height, const uint8_t* pixels, Options options);
    /// Makes room for `levels` mip levels at once, to be filled with UploadLevel. Given one by one, as Upload does,
    /// the levels are each copied once more into one block when the texture is first drawn.
    void Allocate(int width, int height, int levels, Options options);
    /// Fills a level of an allocated texture, which must be bound.
    static void UploadLevel(int level, int width, int height, const uint8_t* pixels, Options options);
    void Bind(int unit = 0);

private:
    static void SetSampling(Options options);
};

/// A multisampled colour and depth surface that stands in for the bound framebuffer between Begin and Resolve.
class Target : public Handle {
public:
    ~Target();
    /// Keeps what was drawn on it before, unless its size changes.
    void Begin(int width, int height, int samples);
    /// Copies these parts of the picture into the framebuffer that was bound at Begin, moved by `origin`, and binds
    /// that again.
    void Resolve(std::span<const Rect> areas, Vec2i origin);

private:
    /// Samples can only be resolved onto the same rectangle in the same format. Anything else takes two copies.
    enum class Route { Untried, Direct, Staged };

    void Allocate(int width, int height, int samples);
    void Copy(unsigned from, unsigned to, const Rect& area, Vec2i origin = {0, 0}) const;

    unsigned m_Staging = 0;
    unsigned m_Surfaces[3] = {};
    int m_Width = 0;
    int m_Height = 0;
    int m_Outer = 0;
    unsigned m_Format = 0;
    Route m_Route = Route::Untried;
};

/// A colour surface that keeps the picture of the bound framebuffer from one frame to the next, so that a frame may
/// draw only part of it. Nothing is drawn on it: the rasteriser settles the pixels that two shapes share differently in
/// a framebuffer of its own than in the window's, so what is drawn goes to the window's and is copied here.
class Picture : public Handle {
public:
    ~Picture();
    /// Gives it that size, in the format of the bound framebuffer. True when it holds no picture yet: it is new, or
    /// its size has changed.
    bool Prepare(int width, int height);
    /// Copies the whole picture into the bound framebuffer, with its bottom-left corner at `origin`.
    void Show(Vec2i origin) const;
    /// Copies these parts of the picture, as the bound framebuffer now shows them from `origin`, into it.
    void Keep(std::span<const Rect> areas, Vec2i origin) const;

private:
    unsigned m_Surface = 0;
    int m_Width = 0;
    int m_Height = 0;
};

} // namespace Engine::Gl
