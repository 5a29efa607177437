/*
 * Keeps a layer for each game mode and shows that of the current one. Fill has to run before
 * UseForLivesCollision, which only rewrites entries that exist.
 */
#include "ui/level/LayerTable.h"

namespace Vorn {

void LayerTable::Fill(Component* normal, Component* escape, Component* challenge, Component* daily, Component* rescue) {
    m_Layers = {{GameMode::Normal, normal},           {GameMode::Escape, escape},
                {GameMode::ChallengeHard, challenge}, {GameMode::ChallengeCrazy, challenge},
                {GameMode::DailyChallenge, daily},    {GameMode::Rescue, rescue}};
}

void LayerTable::UseForLivesCollision(Component* layer) {
    for (auto& [mode, entry] : m_Layers)
        if (mode != GameMode::Escape && mode != GameMode::Rescue)
            entry = layer;
}

void LayerTable::ShowCurrent() const {
    // Hiding comes first because modes can share a layer: hiding ChallengeCrazy's after showing
    // ChallengeHard's would switch off the same one.
    for (const auto& [mode, entry] : m_Layers)
        if (auto* layer = dynamic_cast<ILayer*>(entry.Get()))
            layer->Show(false);
    Call(&ILayer::Show, true);
}

} // namespace Vorn
