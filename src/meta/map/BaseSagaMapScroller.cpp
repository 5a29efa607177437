/*
 * Works out how many paths the levels need, fills a path with levels whenever the list asks for
 * one, and scrolls to the player's place. SetLevelProgress only stores its numbers; they reach the
 * nodes when GetCellView hands out a path, so they must be set before InitScroller rebuilds the
 * list.
 */
#include "meta/map/BaseSagaMapScroller.h"

namespace Vorn::SagaMap {

BaseSagaPath& BaseSagaMapScroller::TemplatePath() {
    if (!m_TemplatePath)
        m_TemplatePath = dynamic_cast<BaseSagaPath&>(templateBigItem.InstantiateInactive(GetNode()));
    return *m_TemplatePath;
}

void BaseSagaMapScroller::SetLevelProgress(int currentLevel, int maxUnlockLevel, int maxLevelNeedToShow) {
    m_CurrentLevel = currentLevel;
    m_MaxUnlockLevel = maxUnlockLevel;
    m_MaxLevelNeedToShow = maxLevelNeedToShow;
    m_IsHaveLevelProgress = true;
}

void BaseSagaMapScroller::InitScroller() {
    // With no progress given, the map still gets one full path.
    if (!m_IsHaveLevelProgress)
        m_MaxLevelNeedToShow = std::max(m_MaxLevelNeedToShow, NumberLevelPerPath());
    InitScroller(NumberOfPath());
    if (m_IsHaveLevelProgress)
        JumpToLevelProgress();
}

void BaseSagaMapScroller::JumpToLevelProgress() {
    // Levels count from 1 and nodes from 0. With 10 nodes to a path, level 21 gives 20, which is
    // path 2, node 0.
    const int below = std::max(m_MaxUnlockLevel - 1, 0);
    JumpToIndex(below / NumberLevelPerPath(), TemplatePath().GetJumpOffset(below % NumberLevelPerPath()));
}

Component& BaseSagaMapScroller::GetCellView(RecyclingList& list, int dataIndex) {
    auto& path = static_cast<BaseSagaPath&>(BaseMapScroller::GetCellView(list, dataIndex));
    if (m_IsHaveLevelProgress)
        path.SetLevelProgress(m_CurrentLevel, m_MaxUnlockLevel);
    return path;
}

float BaseSagaMapScroller::GetCellViewSize(int dataIndex) {
    // The smaller ratio wins, so a path never grows past what the tighter side allows.
    const Vec2 fit = GetRectTransform().Size() / standardFullSize;
    return BaseMapScroller::GetCellViewSize(dataIndex) * std::min(fit.x, fit.y);
}

void BaseSagaMapScroller::TestInit() {
    SetLevelProgress(12, 21, 30);
    InitScroller();
}

} // namespace Vorn::SagaMap
