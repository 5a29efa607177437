/*
 * Draws the canvases as an overlay and finds the graphic under a point. The hierarchy is flattened
 * into entries, collected again only when its structure changes, and Resolve passes alpha,
 * clipping and masks down them for both uses. For drawing, ListItems picks what may be seen, and
 * Prepare compares that with what was last drawn, reports the changed areas and rebuilds the draw
 * list if needed. Draw then paints from that list, so it relies on Prepare having run.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/flat/DrawListRenderer.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr size_t USUAL_ENTRIES = 1024;
constexpr size_t USUAL_MASKS = 16;
constexpr float LEAST_VISIBLE_ALPHA = 1.0f / 255;
/// How far, in canvas units, an outline or a long text may stick out of its rectangle and still be drawn.
constexpr float OVERHANG = 200;

template <class T>
void Claim(T*& slot, Component* component) {
    if (!slot)
        slot = dynamic_cast<T*>(component);
}

/// Adds where the items of `to` that differ from those of `from` lie. Items that keep their places are compared one by
/// one; when some come or go, all between the unchanged beginning and end of the list count as changed.
template <class Item>
void AddChanges(std::span<const Item> from, std::span<const Item> to, std::span<const Rect> toBounds, Damage& damage) {
    if (from.size() == to.size()) {
        for (size_t i = 0; i < to.size(); ++i)
            if (!(from[i] == to[i]))
                damage.Add(toBounds[i]);
        return;
    }
    // From A B C to A X B C, `begin` is 1 and the matching tail moves `end` from 4 to 2, so only X
    // counts. `most` keeps the tail from running into the beginning: from A A to A it is 0.
    const size_t begin = std::ranges::mismatch(from, to).in2 - to.begin();
    const size_t most = std::min(from.size(), to.size()) - begin;
    size_t end = to.size();
    for (size_t kept = 0; kept < most && from[from.size() - 1 - kept] == to[end - 1]; ++kept)
        --end;
    for (size_t i = begin; i < end; ++i)
        damage.Add(toBounds[i]);
}

/// Where a mask decides what shows: what it lets through, or what it cuts out.
Rect ScreenBoxOf(const MaskShape& mask) {
    return mask.fromScreen.Inverse().BoxAround(Rect::FromCorners(mask.grid.lines[0], mask.grid.lines[3]));
}

/// A mask that moves or changes shape changes what is drawn through it only within where it was and is.
void AddChanges(std::span<const MaskShape> from, std::span<const MaskShape> to, Damage& damage) {
    // Items refer to masks by index, and a different count may shift those indices.
    if (from.size() != to.size())
        return damage.AddWhole();
    for (size_t i = 0; i < to.size(); ++i)
        if (!(from[i] == to[i])) {
            damage.Add(ScreenBoxOf(from[i]));
            damage.Add(ScreenBoxOf(to[i]));
        }
}

Rect WholeScreen() {
    return Rect::FromCorners({0, 0}, Screen::Size());
}

bool Covers(const RectTransform& rect, Vec2 screenPoint, float leastSize = 0) {
    // Half of what is missing goes on each side: a width of 40 with a `leastSize` of 100 gets 30,
    // a width of 120 gets 0.
    const Vec2 padding = glm::max(leastSize - rect.Size(), 0.0f) / 2.0f;
    const Affine2 toScreen = rect.ToScreen();
    // A rectangle scaled to nothing has no inverse, so the determinant is tested first.
    return toScreen.Determinant() != 0 && rect.GetRect().Grown(padding).Contains(toScreen.Inverse()(screenPoint));
}

} // namespace

CanvasSystem::CanvasSystem() : System(Phase::Input) {
    m_Entries.reserve(USUAL_ENTRIES);
    m_Items.reserve(USUAL_ENTRIES);
    m_DrawnItems.reserve(USUAL_ENTRIES);
    m_Masks.reserve(USUAL_MASKS);
    Global<Renderer>().AddOverlay(*this);
}

CanvasSystem::~CanvasSystem() {
    Global<Renderer>().RemoveOverlay(*this);
}

void CanvasSystem::Add(Canvas& canvas) {
    // Keeps ascending order; a canvas goes after those of equal order and so is drawn over them.
    m_Canvases.insert(std::ranges::upper_bound(m_Canvases, canvas.sortOrder, {}, &Canvas::sortOrder), &canvas);
    // Makes the next Resolve collect again, provided the world's own version is not 0.
    m_StructureVersion = 0;
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(m_Canvases, &canvas);
    m_StructureVersion = 0;
}

void CanvasSystem::Step() {
    for (Canvas* canvas : m_Canvases)
        canvas->FitToScreen();
}

// Walks depth first, so entries stand in drawing order with parents before children. A node
// without a graphic, group or mask gets no entry, and its children link to the nearest ancestor
// that has one.
void CanvasSystem::Collect(Node& node, int parent) {
    Entry entry{&node, parent};
    for (Component* component : node.Components()) {
        if (!component->IsRunning() || typeid(*component) == typeid(RectTransform))
            continue;
        Claim(entry.graphic, component);
        Claim(entry.group, component);
        Claim(entry.mask, component);
    }
    if (entry.graphic || entry.group || entry.mask) {
        parent = static_cast<int>(m_Entries.size());
        m_Entries.push_back(entry);
    }
    for (Node* child : node.Children()) {
        if (child->IsActiveSelf())
            Collect(*child, parent);
    }
}

/// A parent comes before its children, so one pass hands everything down.
void CanvasSystem::Resolve() {
    const uint64_t version = World::Current().StructureVersion();
    // The entries hold plain pointers, so they rely on the version changing whenever a node or
    // component comes or goes. Alphas, masks and positions are read afresh below on each call.
    if (std::exchange(m_StructureVersion, version) != version) {
        m_Entries.clear();
        for (Canvas* canvas : m_Canvases)
            Collect(canvas->GetNode(), -1);
    }
    const Inherited top{WholeScreen()};
    m_Masks.clear();
    for (Entry& entry : m_Entries) {
        entry.own = entry.parent < 0 ? top : m_Entries[entry.parent].children;
        if (entry.group) {
            entry.own.alpha *= entry.group->alpha;
            entry.own.blocksRaycasts &= entry.group->blocksRaycasts;
        }
        // Copied after the group and before the mask: a mask applies to what is below its node,
        // not to its own graphic.
        entry.children = entry.own;
        if (entry.mask)
            ApplyMask(entry);
        // Lifts the masks off this graphic alone; `children` is already set, so what is below
        // stays masked.
        if (entry.graphic && !entry.graphic->maskable)
            entry.own = {.clip = top.clip, .alpha = entry.own.alpha, .blocksRaycasts = entry.own.blocksRaycasts};
    }
}

void CanvasSystem::ApplyMask(Entry& entry) {
    const RectTransform& rect = RectTransform::Of(*entry.node);
    // Narrowing `clip` cannot express a hole, so the entry's index is kept for IsHit. The
    // subtraction needs `entry` to be an element of m_Entries, not a copy.
    if (entry.mask->inverted)
        entry.children.cutOut = static_cast<int>(&entry - m_Entries.data());
    else
        entry.children.clip = entry.own.clip.Intersection(rect.ScreenRect());

    const auto* image = dynamic_cast<const Image*>(entry.graphic);
    const Affine2 toScreen = rect.ToScreen();
    // Without a picture the clip rectangle is the whole mask. An inverted mask has not narrowed
    // `clip`, so its image needs a shape even without a sprite.
    if (!image || (!image->GetSprite() && !entry.mask->inverted) || toScreen.Determinant() == 0)
        return;
    entry.children.mask = static_cast<int>(m_Masks.size());
    m_Masks.push_back(
        {image->GetSprite().Page(), image->GridOver(rect.GetRect()), toScreen.Inverse(), entry.mask->inverted});
}

void CanvasSystem::ListItems() {
    Resolve();
    m_Items.clear();
    for (const Entry& entry : m_Entries) {
        Graphic* graphic = entry.graphic;
        if (!graphic || (entry.mask && !entry.mask->showGraphic))
            continue;
        const Color tint = graphic->Tint().WithAlpha(graphic->Tint().a * entry.own.alpha);
        const RectTransform& rect = graphic->GetRectTransform();
        const Affine2 toScreen = rect.ToScreen();
        if (tint.a * graphic->GetColor().a < LEAST_VISIBLE_ALPHA || toScreen.Determinant() == 0 ||
            !entry.own.clip.Overlaps(toScreen.BoxAround(rect.GetRect().Grown(Vec2(OVERHANG)))))
            continue;
        Guarded([&] {
            if (graphic->GetMesh().QuadCount() > 0)
                m_Items.push_back({graphic,
                                   graphic->InstanceId(),
                                   graphic->MeshVersion(),
                                   {toScreen, entry.own.clip, tint, entry.own.mask}});
        });
    }
}

int CanvasSystem::Prepare(Damage& damage) {
    ListItems();
    if (m_Items != m_DrawnItems || !std::ranges::equal(m_Masks, m_DrawList.Masks())) {
        // The draw list still holds the previous masks here, so this must come before the rebuild.
        AddChanges(m_DrawList.Masks(), m_Masks, damage);
        // The old items are `to` here, with their old bounds, so this adds where changed items
        // were. RebuildDrawList swaps the two lists, and the same call after it adds where they
        // are now.
        AddChanges<Item>(m_Items, m_DrawnItems, m_DrawList.MeshBounds(), damage);
        RebuildDrawList();
        AddChanges<Item>(m_Items, m_DrawnItems, m_DrawList.MeshBounds(), damage);
    }
    return static_cast<int>(m_DrawList.Batches().size());
}

void CanvasSystem::RebuildDrawList() {
    m_DrawList.Clear();
    for (const MaskShape& mask : m_Masks)
        m_DrawList.AddMask(mask);
    for (const Item& item : m_Items)
        m_DrawList.Add(item.graphic->GetMesh(), item.placement);
    m_DrawList.Finish();
    // m_DrawnItems now matches the draw list, and m_Items keeps the old items for the second
    // comparison in Prepare.
    std::swap(m_Items, m_DrawnItems);
}

void CanvasSystem::Draw(const Rect& area) {
    Global<DrawListRenderer>().Draw(m_DrawList, Screen::Size(), area);
    Global<Atlas>().DropIdlePages();
}

// Overwrites m_Items but not m_DrawnItems, so the next Prepare still compares with what was drawn.
// The test here leaves out the overhang that ListItems allows.
std::vector<Graphic*> CanvasSystem::VisibleGraphics() {
    ListItems();
    std::vector<Graphic*> graphics;
    for (const Item& item : m_Items) {
        if (item.placement.clip.Overlaps(item.graphic->GetRectTransform().ScreenRect()))
            graphics.push_back(item.graphic);
    }
    return graphics;
}

bool CanvasSystem::IsHit(const Entry& entry, Vec2 screenPoint) const {
    const Graphic* graphic = entry.graphic;
    if (!graphic || !graphic->raycastTarget || !entry.own.blocksRaycasts || !entry.own.clip.Contains(screenPoint))
        return false;
    // Taps pass through the hole by its rectangle, not by the shape of its image.
    if (entry.own.cutOut >= 0 && Covers(RectTransform::Of(*m_Entries[entry.own.cutOut].node), screenPoint))
        return false;
    return Covers(graphic->GetRectTransform(), screenPoint, graphic->leastTapSize);
}

Graphic* CanvasSystem::Raycast(Vec2 screenPoint) {
    Resolve();
    // Later entries are drawn over earlier ones, so the search runs from the end. Alpha is not
    // tested: a fully faded graphic still takes taps unless a group lets them through.
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
        if (IsHit(*entry, screenPoint))
            return entry->graphic;
    }
    return nullptr;
}

} // namespace Engine
