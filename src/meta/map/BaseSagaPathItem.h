#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"

namespace Vorn::SagaMap {

/// One level on a path. It is recycled with its path, so SetData and SetLevelState must draw all of it.
class BaseSagaPathItem : public GameBehaviour {
public:
    Ref<Text> textLevel;
    Ref<Button> button;
    /// May be empty.
    Ref<Image> imageState;

    virtual int Level() const { return m_Level; }
    virtual void SetLevel(int level) { m_Level = level; }
    /// The share of a path's height that a jump leaves above this node.
    virtual float JumpOffset() const { return 0.5f; }

    /// Also replaces the button's listeners.
    virtual void SetData(int level);
    virtual void SetLevelState(bool isLock, bool isCurrentPlay);
    /// The node's turn in an unlock cascade, for a map that animates one.
    virtual void SetLevelState(bool /*wasLock*/, bool /*isCurrentPlay*/, float /*delay*/) {}
    /// The cell offset that jumps here. The node must be anchored to the centre of a parent as tall as the path.
    virtual float GetJumpOffset() const;

private:
    int m_Level = 0;
};

} // namespace Vorn::SagaMap
