#pragma once

#include "meta/map/BaseMapScroller.h"
#include "meta/map/BaseSagaPath.h"

namespace Vorn::SagaMap {

/// A map of numbered levels, whose template is a BaseSagaPath. It shows the levels it is given and writes nothing: call
/// SetLevelProgress, then InitScroller.
class BaseSagaMapScroller : public MapScroller::BaseMapScroller {
public:
    /// The screen that the map's art was drawn for.
    Vec2 standardFullSize{1080, 1920};

    /// Without it the nodes keep their default look.
    bool IsHaveLevelProgress() const { return m_IsHaveLevelProgress; }
    /// The level shown before the last change.
    int LastLevel() const { return m_LastLevel; }
    void SetLastLevel(int level) { m_LastLevel = level; }
    int CurrentLevel() const { return m_CurrentLevel; }
    int MaxUnlockLevel() const { return m_MaxUnlockLevel; }
    int MaxLevelNeedToShow() const { return m_MaxLevelNeedToShow; }

    /// An instance of the template that is never shown, to count and measure its nodes. The template must give its root
    /// the size of a path.
    BaseSagaPath& TemplatePath();
    int NumberLevelPerPath() { return TemplatePath().ItemCount(); }
    int NumberOfPath() { return (m_MaxLevelNeedToShow + NumberLevelPerPath() - 1) / NumberLevelPerPath(); }
    int NumberLevelOnMap() { return NumberOfPath() * NumberLevelPerPath(); }

    virtual void SetLevelProgress(int currentLevel, int maxUnlockLevel, int maxLevelNeedToShow);
    virtual void JumpToLevelProgress();

    void InitScroller() override;
    using BaseMapScroller::InitScroller;
    Component& GetCellView(RecyclingList& list, int dataIndex) override;
    float GetCellViewSize(int dataIndex) override;

    void TestInit();

private:
    Ref<BaseSagaPath> m_TemplatePath;
    bool m_IsHaveLevelProgress = false;
    int m_LastLevel = 0;
    int m_CurrentLevel = 0;
    int m_MaxUnlockLevel = 0;
    int m_MaxLevelNeedToShow = 0;
};

} // namespace Vorn::SagaMap
