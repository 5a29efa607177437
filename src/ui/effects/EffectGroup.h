#pragma once

#include "core/GameTypes.h"
#include "core/hub/Controller.h"
#include "engine/base/Action.h"
#include "engine/scene/Template.h"

#include <map>

namespace Vorn {

/// Pays out gold and gems with a burst of icons that fly to the counter. The counters are told, and the caller's
/// `onFinish` runs, when the first icon arrives, or at once when another reward of the same currency cuts the flight
/// short: exactly once either way.
class EffectGroup : public Group<EffectGroup> {
public:
    /// Credits the amount and asks for a save before it returns. The positions are in world space.
    void ShowEffect(EffectType type, int amount, Vec3 posFrom, Vec3 posTo, Action onFinish = {});
    /// The same for a reward that has been credited already.
    void ShowEffectOnly(EffectType type, Vec3 posFrom, Vec3 posTo, Action onFinish = {});

    Ref<Node> parent;
    /// By EffectType.
    std::vector<Template<>> effectTemplates;
    float spawnRadius = 0.8f;
    float timeFly = 0.5f;

private:
    struct Flight {
        std::vector<Ref<Node>> icons;
        bool isAwaitingArrival = false;
        Action onFinish;
    };

    std::string TweenID(EffectType type) const;
    void Fly(EffectType type, Vec3 posFrom, Vec3 posTo);
    void Arrive(EffectType type);

    std::map<EffectType, Flight> m_Flights;
};

} // namespace Vorn
