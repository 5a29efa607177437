/*
 * Stands in for the score server with a map in memory. Submissions to one or two boards write to
 * the map and reply true, and the getter for a single board reads from it. The variants that take
 * a table keep nothing and give back the default.
 */
#pragma once

#include "services/placeholders/ILeaderBoardService.h"

#include <map>

namespace Vorn {

/// The game has no server: the player's own scores are kept for the run, and there is nothing to fetch or show.
class LeaderBoardMock : public ILeaderBoardService {
public:
    void ConnectService(const ResultCallback& callback) override { Reply(callback, true); }

    int GetPlayerScore(Id board, int defaultValue) const override {
        const auto score = m_Data.find(board);
        return score != m_Data.end() ? score->second : defaultValue;
    }

    void SubmitPlayerScore(Id board, int value, const ResultCallback& callback) override {
        // The last value wins, even a lower one: 50 after 80 leaves 50. A caller that wants to
        // keep a best score must compare first.
        m_Data[board] = value;
        Reply(callback, true);
    }

    void SubmitPlayerScore(Id board1, int value1, Id board2, int value2, const ResultCallback& callback) override {
        m_Data[board1] = value1;
        // Going through the overload for one board gives a single reply, after both scores are in
        // the map.
        SubmitPlayerScore(board2, value2, callback);
    }

    int GetPlayerScore(Id, Id, int defaultValue) const override { return defaultValue; }
    void RequestPlayerScore(Id, const ResultCallback&) override {}
    void RequestPlayerScore(Id, Id, const ResultCallback&) override {}
    void RequestPlayerScoreEvent(Id, Id, const ResultCallback&) override {}
    void SubmitPlayerScore(Id, Id, int, const ResultCallback&) override {}
    void ShowLeaderBoard() override {}
    void ShowLeaderBoard(Id, ILeaderBoardView*) override {}
    void ShowLeaderBoard(Id, Id, ILeaderBoardView*) override {}
    void ShowLeaderBoard(Id, Id, ILeaderBoardView2*) override {}
    std::string GetLastResult() const override { return {}; }
    void ShowLeaderBoardCache(ILeaderBoardView*) override {}
    void ShowLeaderBoardCache(ILeaderBoardView2*) override {}
    void SetIsCache(bool) override {}

private:
    std::map<std::string, int> m_Data;
};

} // namespace Vorn
