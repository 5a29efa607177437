#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/DrawList.h"

namespace Engine {

/// How an image shows a fill amount below 1. Each starts from the left, the bottom or twelve o'clock.
enum class FillMethod {
    Horizontal,
    Vertical,
    /// Clockwise.
    Radial,
    /// Narrows the picture instead of cutting it, so a nine-slice bar keeps its round end.
    Stretch,
};

/// A sprite stretched over a rectangle, as a nine-slice when it has a border. With no sprite it is a plain colour.
class Image : public Graphic {
public:
    Sprite GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { Change(m_Sprite, sprite); }
    /// Gives the rectangle the size of the sprite.
    void SetNativeSize() { GetRectTransform().SetSize(m_Sprite.Size()); }
    Vec2 PreferredSize() const override { return m_Sprite ? m_Sprite.Size() : Vec2(0); }

    /// Fit the sprite inside the rectangle undistorted.
    void SetKeepAspect(bool keepAspect) { Change(m_KeepAspect, keepAspect); }
    bool KeepsAspect() const { return m_KeepAspect; }
    /// Draws a nine-slice's corners larger or smaller. They also shrink by themselves to fit a small rectangle.
    void SetBorderScale(float scale) { Change(m_BorderScale, scale); }

    /// Repeats the sprite at this size from the bottom-left corner. A side of 0 is that of the rectangle.
    void SetTileSize(Vec2 size) { Change(m_TileSize, size); }
    /// Scrolls the picture left and down by that many of its own sizes; what leaves one side comes in at the other.
    void SetTextureOffset(Vec2 offset) { Change(m_TextureOffset, offset); }
    Vec2 TextureOffset() const { return m_TextureOffset; }

    /// `isReversed` fills from the other end, or anticlockwise.
    void SetFillMethod(FillMethod method, bool isReversed = false);
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { Change(m_FillAmount, Clamp01(amount)); }

    /// How the sprite lies over a rectangle.
    SliceGrid GridOver(const Rect& rect) const;

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect) override;

private:
    void AddSlices(UIMesh& mesh, const Rect& rect) const;
    void AddTiles(UIMesh& mesh, const Rect& rect) const;
    void AddFilled(UIMesh& mesh, const Rect& whole, const Rect& piece, const Rect& uv) const;

    Sprite m_Sprite;
    bool m_KeepAspect = false;
    float m_BorderScale = 1;
    Vec2 m_TileSize{0, 0};
    Vec2 m_TextureOffset{0, 0};
    FillMethod m_FillMethod = FillMethod::Horizontal;
    bool m_IsFillReversed = false;
    float m_FillAmount = 1;
};

} // namespace Engine
