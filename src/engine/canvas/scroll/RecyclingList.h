#pragma once

#include "engine/base/Action.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

#include <optional>

namespace Engine {

class RecyclingList;

/// What a recycling list shows. Data index 0 is the top cell.
class ListDataSource {
public:
    virtual ~ListDataSource() = default;

    virtual int GetNumberOfCells() = 0;
    virtual float GetCellViewSize(int dataIndex) = 0;
    /// Takes a cell from the list's `GetCellView` and draws it completely, since it may have shown another index.
    virtual Component& GetCellView(RecyclingList& list, int dataIndex) = 0;
};

/// Where a jump puts its cell, and how it gets there.
struct ListJump {
    /// The point of the viewport that the jump aims at: 0 is its top, 1 its bottom.
    float scrollerOffset = 0;
    /// The point of the cell that is brought there, likewise; it may lie outside the cell.
    float cellOffset = 0;
    /// Counts the spacing on both sides as part of the cell.
    bool useSpacing = true;
    /// 0 jumps at once.
    float duration = 0;
    Ease ease = Ease::OutQuad;
    /// Also runs when the player's scrolling cuts the jump short, but not when a reload or another jump replaces it.
    Action onComplete = {};
};

/// A vertical list of any length of which only the cells in view exist. A cell that scrolls out is switched off and
/// reused. The list makes its own content, and sets each cell's rectangle to the list's width and the cell's size.
class RecyclingList : public ScrollView {
public:
    float spacing = 0;
    /// How far outside the viewport a cell still counts as in view, for cells whose pictures overhang them.
    float margin = 0;

    /// The source must live as long as the list, as a component of the same node does.
    void SetDataSource(ListDataSource& source) { m_Source = &source; }

    /// Asks the source for everything anew. The factor is where to scroll to: 0 is the top, 1 the bottom.
    void ReloadData(float positionFactor = 0);

    void JumpToDataIndex(int dataIndex, ListJump jump = {});

    /// For the data source: an idle cell of the template, or a new one. The list switches it on afterwards.
    template <class T>
    T& GetCellView(const Template<T>& source) {
        if (Component* idle = TakeIdleCell(source.Name()))
            return static_cast<T&>(*idle);
        T& cell = source.InstantiateInactive(ContentNode());
        m_Cells.push_back({&cell, source.Name(), TAKEN});
        return cell;
    }

private:
    static constexpr int IDLE = -1, TAKEN = -2;

    struct Cell {
        Ref<Component> view;
        std::string templateName;
        int dataIndex;
    };

    struct Glide {
        ListJump jump;
        float from, to;
        float elapsed = 0;
    };

    void OnBeginDrag(Vec2 point) override;
    void OnWheel(float notches) override;
    void LateUpdate() override;

    Node& ContentNode();
    Component* TakeIdleCell(std::string_view templateName);
    int CellCount() const { return static_cast<int>(m_Tops.size()) - 1; }
    float CellSize(int dataIndex) const { return m_Tops[dataIndex + 1] - m_Tops[dataIndex] - spacing; }
    int IndexAt(float position) const;
    void RecycleOutside(int first, int last);
    void RefreshCells();
    void ShowCell(int dataIndex);
    void AdvanceGlide();
    void FinishGlide();

    ListDataSource* m_Source = nullptr;
    /// The top of each cell, and last where one more would start.
    std::vector<float> m_Tops{0};
    std::vector<Cell> m_Cells;
    std::optional<Glide> m_Glide;
};

} // namespace Engine
