/*
 * Maps sprite names to pages and keeps the textures of those pages loaded only while they are in
 * use. The index gives each sprite a page id, and Bind and LoadOneAhead both go through Ready,
 * which loads a texture that is missing or of the wrong size. DropIdlePages later frees textures
 * but keeps the page entries, so ids stay valid and a freed page loads again at its next use.
 */
#include "engine/render/Atlas.h"

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/atlas/BakedIndex.h"
#include "engine/render/atlas/PageFile.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Time.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr double IDLE_SECONDS = 2;
/// A screen within either of these shows little more than one pixel for two canvas units.
constexpr Vec2i SMALL_SCREEN{600, 1060};
constexpr uint8_t WHITE_PIXEL[] = {255, 255, 255, 255};
constexpr uint8_t CLEAR_PIXEL[] = {0, 0, 0, 0};

// The first level is read before the loop because its size is what the storage for all levels is
// allocated from. The loop therefore uploads first and asks for a further level afterwards.
void UploadLevels(PageFile file, Gl::Texture& texture) {
    const Gl::Texture::Options options{.channels = static_cast<int>(file.Header().channels)};
    const int levels = static_cast<int>(file.Header().levels);
    PageFile::Level pixels = file.ReadLevel();
    texture.Allocate(pixels.width, pixels.height, levels, options);
    for (int level = 0;; ++level) {
        Gl::Texture::UploadLevel(level, pixels.width, pixels.height, pixels.pixels, options);
        if (!file.HasLevel())
            break;
        pixels = file.ReadLevel();
    }
    // Blending two levels would double the cost of a pixel without a GPU.
    if (levels > 1)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

} // namespace

/// Comes from the file `name` or, without one, from `pixels`.
struct Atlas::Page {
    std::string name;
    Vec2i size;
    std::vector<uint8_t> pixels;
    std::unique_ptr<Gl::Texture> texture;
    double lastUsed = 0;
    // The size last asked for; Ready compares it with what the screen wants now. Pages made from
    // `pixels` load the same either way.
    bool isHalved = false;

    void Load(PixelBuffer& unpacked) {
        texture = std::make_unique<Gl::Texture>();
        try {
            if (name.empty())
                texture->Upload(size.x, size.y, pixels.data(), {});
            else
                UploadLevels(PageFile(name, isHalved ? Baked::HALF_PAGE_EXTENSION : Baked::PAGE_EXTENSION, unpacked),
                             *texture);
        } catch (const AssetError& error) {
            Log::Error("{}", error.what());
            // The storage of a page that broke off may be fixed in size already.
            texture = std::make_unique<Gl::Texture>();
            // Leaves a texture in place, so Ready does not try the broken file again at every
            // draw.
            texture->Upload(1, 1, CLEAR_PIXEL, {});
        }
    }
};

// The order gives the fixed ids: white 0, font 1, clear 2. ReadIndex comes last, so that the pages
// it adds start at 3.
Atlas::Atlas() {
    AddPage(1, 1, WHITE_PIXEL);
    PageNamed(Baked::FONT_PAGE);
    AddPage(1, 1, CLEAR_PIXEL);
    try {
        ReadIndex();
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
        m_IsIndexDamaged = true;
    }
}

Atlas::~Atlas() = default;

void Atlas::ReadIndex() {
    for (BakedIndex index(Baked::SPRITE_INDEX); !index.IsAtEnd();) {
        // Braces evaluate their items from left to right, so the reads follow the order of the
        // fields in the index. With parentheses the order would be unspecified.
        const SpriteInfo sprite{std::string(index.Word()),
                                PageNamed(index.Word()),
                                index.Uv(),
                                {index.Number(), index.Number()},
                                {index.Number(), index.Number(), index.Number(), index.Number()}};
        m_Sprites.emplace(sprite.name, sprite);
    }
}

PageId Atlas::PageNamed(std::string_view name) {
    const auto index = static_cast<size_t>(std::ranges::find(m_Pages, name, &Page::name) - m_Pages.begin());
    if (index == m_Pages.size())
        m_Pages.push_back({std::string(name)});
    return static_cast<PageId>(index);
}

// Find stores unknown names with the clear page, so being in the map is not enough to count as a
// sprite.
bool Atlas::Contains(std::string_view name) const {
    const auto found = m_Sprites.find(name);
    return found != m_Sprites.end() && found->second.page != CLEAR_PAGE;
}

const SpriteInfo& Atlas::Find(std::string_view name) {
    if (const auto found = m_Sprites.find(name); found != m_Sprites.end())
        return found->second;
    if (!m_IsIndexDamaged)
        Log::Error("art/{}.svg: there is no such sprite", name);
    // Storing the name means it is logged once only. The returned reference stays valid as sprites
    // are added, since map nodes do not move.
    return m_Sprites.emplace(name, SpriteInfo{std::string(name), CLEAR_PAGE}).first->second;
}

PageId Atlas::AddPage(int width, int height, std::span<const uint8_t> pixels) {
    m_Pages.push_back({"", {width, height}, {pixels.begin(), pixels.end()}});
    return static_cast<PageId>(m_Pages.size() - 1);
}

void Atlas::Bind(PageId id, int unit) {
    Ready(id, unit).texture->Bind(unit);
}

void Atlas::LoadAhead(PageId page) {
    // The three fixed pages are skipped, as are pages already loaded or waiting.
    if (page > CLEAR_PAGE && !m_Pages.at(page).texture && std::ranges::find(m_Ahead, page) == m_Ahead.end())
        m_Ahead.push_back(page);
}

bool Atlas::LoadOneAhead() {
    if (m_Ahead.empty())
        return false;
    // The page asked for last loads first. This goes through texture unit 0 and may change what is
    // bound there.
    Ready(m_Ahead.back(), 0);
    m_Ahead.pop_back();
    return true;
}

Atlas::Page& Atlas::Ready(PageId id, int unit) {
    Page& page = m_Pages.at(id);
    page.lastUsed = Time::RealNow();
    // One side is enough: 600 by 2000 counts as small, 1080 by 1920 does not.
    const bool isHalved = id > CLEAR_PAGE && (Screen::Width() <= SMALL_SCREEN.x || Screen::Height() <= SMALL_SCREEN.y);
    // The exchange stands first so that the flag is updated even when there is no texture yet. A
    // screen that crosses the limit makes each page reload at its next use.
    if (std::exchange(page.isHalved, isHalved) != isHalved || !page.texture) {
        glActiveTexture(GL_TEXTURE0 + unit);
        page.Load(m_Unpacked);
        m_HasGrown = true;
    }
    return page;
}

void Atlas::DropIdlePages() {
    // Without a load since the last call nothing is freed, however long a page has been idle.
    if (!std::exchange(m_HasGrown, false))
        return;
    m_Unpacked = {};
    for (Page& page : m_Pages) {
        // A page last used at 10 s is kept at 12 s and freed at 12.5 s, provided that a load has
        // set m_HasGrown.
        if (Time::RealNow() - page.lastUsed > IDLE_SECONDS)
            page.texture.reset();
    }
}

} // namespace Engine
