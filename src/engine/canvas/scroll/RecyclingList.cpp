/*
 * Shows a long list through a few reused cells. A reload turns the source's sizes into running
 * tops, and a binary search in these finds the cells for a scroll position. Each refresh first
 * idles the cells that have left the view, then asks the source for the missing ones; the source
 * calls back into the list, which hands it an idle cell or makes a new one. A glide moves the
 * scroll position over time and refreshes as it goes.
 */
#include "engine/canvas/scroll/RecyclingList.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {

namespace {

/// Makes a rectangle a band of its parent's full width, `top` below the parent's top.
void HangFromTop(RectTransform& rect, float top, float height) {
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, -top - height * (1 - rect.Pivot().y)});
}

} // namespace

void RecyclingList::ReloadData(float positionFactor) {
    m_Glide.reset();
    // The empty range makes all cells idle, so even those that stay in view are drawn again from
    // the new data.
    RecycleOutside(0, -1);
    m_Tops.assign(1, 0);
    // Sizes 50 and 30 with spacing 10 give tops 0, 60 and 100, and a content height of 90. The
    // spacing is part of the tops, so a new value needs a reload.
    for (int i = 0, count = m_Source ? m_Source->GetNumberOfCells() : 0; i < count; ++i)
        m_Tops.push_back(m_Tops.back() + std::max(m_Source->GetCellViewSize(i), 0.0f) + spacing);

    HangFromTop(RectTransform::Of(ContentNode()), 0, std::max(m_Tops.back() - spacing, 0.0f));
    SetScrollPosition(positionFactor * ScrollRange());
    RefreshCells();
}

void RecyclingList::JumpToDataIndex(int dataIndex, ListJump jump) {
    if (CellCount() == 0)
        return Invoke(jump.onComplete);
    dataIndex = std::clamp(dataIndex, 0, CellCount() - 1);
    const float gap = jump.useSpacing ? spacing : 0;
    // With a gap of 10, a cell of 50 whose top is at 60 spans 50 to 120, so a cell offset of 0.5
    // aims at 85.
    const float cellPoint = m_Tops[dataIndex] - gap + jump.cellOffset * (CellSize(dataIndex) + 2 * gap);
    const float target = std::clamp(cellPoint - jump.scrollerOffset * Viewport().Size().y, 0.0f, ScrollRange());

    m_Glide = Glide{std::move(jump), ScrollPosition(), target};
    // A jump without duration finishes inside this call, and its callback runs before the call
    // returns.
    if (m_Glide->jump.duration <= 0)
        AdvanceGlide();
}

void RecyclingList::OnBeginDrag(Vec2 point) {
    FinishGlide();
    ScrollView::OnBeginDrag(point);
}

void RecyclingList::OnWheel(float notches) {
    FinishGlide();
    ScrollView::OnWheel(notches);
}

void RecyclingList::LateUpdate() {
    ScrollView::LateUpdate();
    if (m_Glide)
        AdvanceGlide();
    else
        RefreshCells();
}

Node& RecyclingList::ContentNode() {
    if (!content) {
        content = RectTransform::Of(GetNode().AddChild("content"));
        content->SetPivot({0.5f, 1});
    }
    return content->GetNode();
}

Component* RecyclingList::TakeIdleCell(std::string_view templateName) {
    for (Cell& cell : m_Cells) {
        if (cell.dataIndex == IDLE && cell.view && cell.templateName == templateName) {
            // Marks the cell as handed out until ShowCell gives it an index, so that no other
            // request gets it meanwhile.
            cell.dataIndex = TAKEN;
            return cell.view;
        }
    }
    return nullptr;
}

int RecyclingList::IndexAt(float position) const {
    // The cell sought is the one before the first top beyond the position: with tops 0, 60 and
    // 100, both 60 and 75 give index 1.
    const int next = static_cast<int>(std::ranges::upper_bound(m_Tops, position) - m_Tops.begin());
    return std::clamp(next - 1, 0, CellCount() - 1);
}

void RecyclingList::RecycleOutside(int first, int last) {
    for (Cell& cell : m_Cells) {
        if (cell.dataIndex == IDLE || (cell.dataIndex >= first && cell.dataIndex <= last))
            continue;
        cell.dataIndex = IDLE;
        if (cell.view)
            cell.view->GetNode().SetActive(false);
    }
}

void RecyclingList::RefreshCells() {
    if (CellCount() == 0)
        return;
    const int first = IndexAt(ScrollPosition() - margin);
    const int last = IndexAt(ScrollPosition() + Viewport().Size().y + margin);
    RecycleOutside(first, last);

    bool hasNewCell = false;
    for (int i = first; i <= last; ++i) {
        if (std::ranges::find(m_Cells, i, &Cell::dataIndex) == m_Cells.end()) {
            ShowCell(i);
            hasNewCell = true;
        }
    }
    if (!hasNewCell)
        return;
    // A lower cell is drawn over a higher one, however the two came into view.
    std::ranges::sort(m_Cells, {}, &Cell::dataIndex);
    // Idle cells sort first, as their index is negative, so the shown ones end up last in data
    // order.
    for (const Cell& cell : m_Cells)
        if (cell.view)
            cell.view->GetNode().SetAsLastSibling();
}

void RecyclingList::ShowCell(int dataIndex) {
    Component& view = m_Source->GetCellView(*this, dataIndex);
    for (Cell& cell : m_Cells)
        if (cell.view == &view)
            cell.dataIndex = dataIndex;
    HangFromTop(RectTransform::Of(view.GetNode()), m_Tops[dataIndex], CellSize(dataIndex));
    view.GetNode().SetActive(true);
}

void RecyclingList::AdvanceGlide() {
    Glide& glide = *m_Glide;
    glide.elapsed += Time::Delta();
    const bool isDone = glide.elapsed >= glide.jump.duration;
    // The test for the end comes first, which avoids dividing by a zero duration and lands exactly
    // on the target.
    const float progress = isDone ? 1 : Evaluate(glide.jump.ease, glide.elapsed / glide.jump.duration);
    SetScrollPosition(Lerp(glide.from, glide.to, progress));
    RefreshCells();
    if (isDone)
        FinishGlide();
}

void RecyclingList::FinishGlide() {
    // The glide is cleared before its callback runs, so the callback can start another jump
    // without losing it.
    if (const std::optional<Glide> glide = std::exchange(m_Glide, std::nullopt))
        Invoke(glide->jump.onComplete);
}

} // namespace Engine
