#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/atlas/PageFile.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// The baked sprites and the textures that they are on; `Global<Atlas>()`. Only Bind and LoadOneAhead need a GL
/// context. A page is loaded when it is first drawn, or ahead of a screen that will show it; on a small screen at half
/// size, which takes a quarter of the memory.
class Atlas {
public:
    static constexpr PageId WHITE_PAGE = 0;
    /// The font's distance field, in the red channel.
    static constexpr PageId FONT_PAGE = 1;
    static constexpr PageId CLEAR_PAGE = 2;

    Atlas();
    ~Atlas();

    bool Contains(std::string_view name) const;
    /// An unknown name is logged and from then on stands for a clear picture.
    const SpriteInfo& Find(std::string_view name);

    /// A page for a picture made while the game runs: premultiplied RGBA in rows from v = 0.
    PageId AddPage(int width, int height, std::span<const uint8_t> pixels);

    /// Binds a page, whose colours are premultiplied. One that cannot be read is logged and is clear.
    void Bind(PageId page, int unit = 0);

    /// Asks for a page that a coming screen will show to be loaded before that screen's first frame.
    void LoadAhead(PageId page);
    /// Loads one of the pages asked for ahead, if any is still waiting: false when none is.
    bool LoadOneAhead();

    /// Call it when a frame has been drawn. If that frame loaded a page, frees those that have gone unused.
    void DropIdlePages();

private:
    struct Page;

    PageId PageNamed(std::string_view name);
    /// The page, loaded through texture `unit` at the size that the screen wants, and counted as used now.
    Page& Ready(PageId id, int unit);
    void ReadIndex();

    std::map<std::string, SpriteInfo, std::less<>> m_Sprites;
    std::vector<Page> m_Pages;
    std::vector<PageId> m_Ahead;
    /// The pixels of the pages that a frame loads, unpacked one after the other.
    PixelBuffer m_Unpacked;
    bool m_HasGrown = false;
    /// Then a missing sprite is no news: the index's own error said it all.
    bool m_IsIndexDamaged = false;
};

} // namespace Engine
