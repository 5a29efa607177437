#pragma once

#include "core/GameBehaviour.h"

namespace Vorn {

/// One of the three kinds of board, as the game flow sees it. Its node is the root of that board's environment.
class BoardGroup : public GameBehaviour, public IGroup {
public:
    /// Clears the board and builds the level.
    virtual void SetNewLevel(int level) = 0;
    /// Does nothing when no level is built.
    virtual void ClearCurrentLevel() = 0;

    /// Undoes the close-up that a lost level ended on.
    virtual void UndoZoom() {}
    /// Makes a little more of what its first level would otherwise stop to make, for a caller to call while no level
    /// is played. False once there is nothing more to make.
    virtual bool MakeReadyAhead() { return false; }

    /// What analytics report of the level in play.
    virtual int GetMovedCount() { return 0; }
    virtual int GetCountCarOut() { return 0; }

protected:
    /// Hides and destroys every child whose name contains the text.
    void DestroyChildrenNamed(std::string_view text) const {
        for (Node* child : GetNode().Children()) {
            if (child->Name().find(text) != std::string::npos) {
                child->SetActive(false);
                child->Destroy();
            }
        }
    }
};

} // namespace Vorn
