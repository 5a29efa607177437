/*
 * Makes the containers that arrange their children, mostly through LineUp, which pairs a
 * LinearLayout with a ContentFitter for both sides. A width or height given later stops the fitter
 * on that side only. Boxed builds on this for Panel, Inset and Card, and narrows the text room
 * that their children inherit.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/SafeArea.h"
#include "engine/canvas/layout/ContentFitter.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "scene/kit/Element.h"

namespace Vorn::Kit {
namespace {

Element LineUp(Element element, LinearLayout::Direction direction, float spacing) {
    element.Add<LinearLayout>(direction, spacing);
    element.Add<ContentFitter>(ContentFitter::Both);
    return element;
}

} // namespace

Element Element::Group(Name name) const {
    return Child(name).Fill();
}

Element Element::Safe(float bottomRoom) const {
    const Element safe = Child("safeArea").Fill(0, 0, 0, bottomRoom);
    safe.Add<SafeArea>();
    return safe;
}

Element Element::Row(float spacing) const {
    return LineUp(Child("row"), LinearLayout::Row, spacing);
}

Element Element::Column(float spacing) const {
    return LineUp(Child("column"), LinearLayout::Column, spacing);
}

Element Element::Grid(int columns, Vec2 cellSize, float spacing) const {
    Element grid = Child("grid");
    GridLayout& layout = grid.Add<GridLayout>();
    layout.columns = columns;
    layout.cellSize = cellSize;
    layout.spacing = Vec2(spacing);
    grid.Add<ContentFitter>(ContentFitter::Both);
    // Labels made through this handle are held to the width of one cell.
    grid.m_TextRoom = cellSize.x;
    return grid;
}

Element Element::Space(float length) const {
    // Outside a row the length goes to the height: Space(40) is 40 x 0 in a row and 0 x 40 in a
    // column.
    const auto* line = m_Content->Get<LinearLayout>();
    const bool isRow = line && line->direction == LinearLayout::Row;
    return Child("space").Size(isRow ? length : 0, isRow ? 0 : length);
}

Element Element::Scroll(Name name, float spacing) const {
    const Element view = Group(name).Blocking().Clip();
    // Band hangs the content from the top edge with its pivot there, so it grows downwards. Its
    // width comes from the anchors, which is why the fitter is cut back to the height.
    const Element content = LineUp(view.Child("content").Band(Top, 0), LinearLayout::Column, spacing);
    content.Get<ContentFitter>().fit = ContentFitter::Height;
    view.Add<ScrollView>().content = content;
    return view.WithContent(content);
}

Element Element::Boxed(Name name, Sprite sprite, float width, float margin) const {
    // LineUp must come before Width, which has to find the fitter to take the width from it. A
    // width of 880 with a margin of 60 leaves 760 for text.
    Element box = LineUp(Picture(name, sprite), LinearLayout::Column, margin / 2).Width(width);
    box.m_TextRoom = width - 2 * margin;
    box.m_IsOnPanel = true;
    return box.Padding(margin, margin, margin, margin);
}

Element Element::Panel(Name name, float width) const {
    // The side padding has to equal the margin given to Boxed, or the text room no longer matches.
    return Boxed(name, "kit/panel", width, 60).Padding(60, 60, 60, 84).Blocking();
}

Element Element::Inset(Name name, float width) const {
    return Boxed(name, "kit/inset", width, 30);
}

Element Element::Card(Name name, float width, Sprite sprite) const {
    return Boxed(name, sprite, width, 24).Padding(24, 24, 24, 38);
}

} // namespace Vorn::Kit
