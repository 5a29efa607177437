#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Vorn {

/// Spins its node at a constant speed.
class AutoRotate : public Component {
public:
    enum class Space { Local, World };

    /// Degrees a second about each axis.
    Vec3 rotateVector;
    Space rotateSpace = Space::Local;

    explicit AutoRotate(Vec3 degreesPerSecond = Vec3(0)) : rotateVector(degreesPerSecond) {}

protected:
    void Update() override {
        Node& node = GetNode();
        const Quat turn = Euler(rotateVector * Time::Delta());
        if (rotateSpace == Space::Local)
            node.SetLocalRotation(glm::normalize(node.LocalRotation() * turn));
        else
            node.SetRotation(glm::normalize(turn * node.Rotation()));
    }
};

} // namespace Vorn
