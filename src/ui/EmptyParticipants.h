#pragma once

#include "core/hub/Controller.h"

// The least that a group and a controller must be: the patterns for new ones.
namespace Vorn {

class EmptyGroup : public Group<EmptyGroup> {
public:
    Ref<Node> emptyObject;
    Ref<Node> emptyTransform;
};

class EmptyController : public Controller<EmptyController>,
                        public IEventListener,
                        public IEventAwake,
                        public IEventStart {
public:
    void BehaviourAwake() override {}
    void BehaviourStart() override {}

    void OnEventRaise(std::string_view gameEvent, EventParam) override {
        if (gameEvent == EventList::NONE)
            Log::Info("event none");
    }
};

} // namespace Vorn
