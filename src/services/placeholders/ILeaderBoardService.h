/*
 * Sets out what the game expects of a score server. Requests and submissions take a callback,
 * while scores are read by separate getters that return at once and take a default for a score
 * that is not there.
 */
#pragma once

#include "services/ResultCallback.h"

#include <string>

namespace Vorn {

// Only pointers to the views are used below, so these declarations are enough.
class ILeaderBoardView;
class ILeaderBoardView2;

/// Score boards on a game server, each named by a board id. A table groups the boards of an event.
class ILeaderBoardService {
public:
    using Id = const std::string&;

    virtual ~ILeaderBoardService() = default;

    virtual void ConnectService(const ResultCallback& callback) = 0;
    virtual int GetPlayerScore(Id board, int defaultValue) const = 0;
    virtual int GetPlayerScore(Id table, Id board, int defaultValue) const = 0;
    virtual void RequestPlayerScore(Id board, const ResultCallback& callback) = 0;
    virtual void RequestPlayerScore(Id board1, Id board2, const ResultCallback& callback) = 0;
    virtual void RequestPlayerScoreEvent(Id table, Id board, const ResultCallback& callback) = 0;
    virtual void SubmitPlayerScore(Id board, int value, const ResultCallback& callback) = 0;
    virtual void SubmitPlayerScore(Id table, Id board, int value, const ResultCallback& callback) = 0;
    virtual void SubmitPlayerScore(Id board1, int value1, Id board2, int value2, const ResultCallback& callback) = 0;
    virtual void ShowLeaderBoard() = 0;
    virtual void ShowLeaderBoard(Id board, ILeaderBoardView* view) = 0;
    virtual void ShowLeaderBoard(Id table, Id board, ILeaderBoardView* view) = 0;
    // Two ids mean two boards here, but a table and its board in the overload above. Only the
    // view's type tells them apart, so a bare nullptr would be ambiguous.
    virtual void ShowLeaderBoard(Id board1, Id board2, ILeaderBoardView2* view) = 0;
    virtual std::string GetLastResult() const = 0;
    virtual void ShowLeaderBoardCache(ILeaderBoardView* view) = 0;
    virtual void ShowLeaderBoardCache(ILeaderBoardView2* view) = 0;
    virtual void SetIsCache(bool isCache) = 0;
};

} // namespace Vorn
