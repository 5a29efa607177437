#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/System.h"

#include <vector>

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class Node;

/// Turns the running canvases into a draw list, and finds what is under a screen point; `Global<CanvasSystem>()`.
/// The tree is walked again only when the scene's structure has changed, and the list is made again only when
/// something in it has. Only Draw needs a GL context.
class CanvasSystem final : public System, public OverlayPass {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// The topmost raycast target under the point that no mask or group shuts out; null when there is none.
    Graphic* Raycast(Vec2 screenPoint);

    /// The graphics that show on the screen, from the back; those hidden behind others too.
    std::vector<Graphic*> VisibleGraphics();

    /// As of the last Prepare.
    const DrawList& GetDrawList() const { return m_DrawList; }

    int Prepare(Damage& damage) override;
    void Draw(const Rect& area) override;
    void Step() override;

private:
    /// What the groups and masks above a node make of it.
    struct Inherited {
        Rect clip;
        float alpha = 1;
        int mask = DrawList::NO_MASK;
        /// The entry of the nearest mask that is a cut-out, or -1.
        int cutOut = -1;
        bool blocksRaycasts = true;
    };

    /// An active node that has a graphic, a group or a mask.
    struct Entry {
        Node* node = nullptr;
        int parent = -1;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        Inherited own;
        Inherited children;
    };

    struct Item {
        Graphic* graphic = nullptr;
        int instanceId = 0;
        uint32_t meshVersion = 0;
        DrawList::Placement placement;

        bool operator==(const Item&) const = default;
    };

    void Collect(Node& node, int parent);
    void Resolve();
    void ApplyMask(Entry& entry);
    void ListItems();
    void RebuildDrawList();
    bool IsHit(const Entry& entry, Vec2 screenPoint) const;

    std::vector<Canvas*> m_Canvases;
    std::vector<Entry> m_Entries;
    uint64_t m_StructureVersion = 0;
    std::vector<MaskShape> m_Masks;
    std::vector<Item> m_Items;
    std::vector<Item> m_DrawnItems;
    DrawList m_DrawList;
};

} // namespace Engine
