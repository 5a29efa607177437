#pragma once

#include "services/ResultCallback.h"

#include <string>

namespace Vorn {

class IDataService;
class ILeaderBoardService;

/// The player's best score on each board, the better of the stored one and the leaderboard's. On a "low" board less
/// is better, and a score of 0 or less means none.
class IScoreService {
public:
    using Id = const std::string&;

    virtual ~IScoreService() = default;

    virtual int GetBestHighScore(Id board, bool* isFromServer = nullptr) = 0;
    virtual int GetBestLowScore(Id board, bool* isFromServer = nullptr) = 0;
    /// True when the score is a new best and was stored.
    virtual bool SetNewBestHighScore(int score, Id board) = 0;
    virtual bool SetNewBestLowScore(int score, Id board) = 0;
    /// True when the stored score beats the leaderboard's and was submitted; otherwise the callback is told false.
    virtual bool SubmitBestHighScore(Id board, const ResultCallback& callback) = 0;
    virtual bool SubmitBestLowScore(Id board, const ResultCallback& callback) = 0;
    virtual bool SubmitBestHighScore2(Id board, Id board2, const ResultCallback& callback) = 0;
    virtual int GetLocalScore(Id board) const = 0;
    virtual int GetServerScore(Id board, int defaultValue) const = 0;
};

class ScoreModule : public IScoreService {
public:
    ScoreModule(IDataService& data, ILeaderBoardService& leaderBoard)
        : m_DataService(data), m_LeaderBoardService(leaderBoard) {}

    int GetBestHighScore(Id board, bool* isFromServer = nullptr) override;
    int GetBestLowScore(Id board, bool* isFromServer = nullptr) override;
    bool SetNewBestHighScore(int score, Id board) override;
    bool SetNewBestLowScore(int score, Id board) override;
    bool SubmitBestHighScore(Id board, const ResultCallback& callback) override;
    bool SubmitBestLowScore(Id board, const ResultCallback& callback) override;
    bool SubmitBestHighScore2(Id board, Id board2, const ResultCallback& callback) override;
    int GetLocalScore(Id board) const override;
    int GetServerScore(Id board, int defaultValue) const override;

private:
    static void Invoke(const ResultCallback& callback, bool result) { Reply(callback, result); }
    bool IsServerBehind(Id board) const { return GetServerScore(board, 0) < GetLocalScore(board); }
    int TakeServerScoreIf(bool isServerBetter, Id board, bool* isFromServer);
    bool StoreIf(bool isBest, int score, Id board);
    bool SubmitIf(bool isBest, Id board, const ResultCallback& callback);

    IDataService& m_DataService;
    ILeaderBoardService& m_LeaderBoardService;
};

} // namespace Vorn
