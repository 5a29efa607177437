/*
 * Brings the stored score and the leaderboard's together for each board. Reading a best may write:
 * a leaderboard score that wins the comparison is stored first, and the stored score is then
 * returned. A new best is measured against that result, and submitting sends the stored score, so
 * a score has to be stored before it can be submitted.
 */
#include "services/placeholders/ScoreModule.h"

#include "core/store/IDataService.h"
#include "services/placeholders/ILeaderBoardService.h"

namespace Vorn {
namespace {

bool BeatsLowScore(int score, int best) {
    // Any positive score beats a missing best: 30 beats 0, 20 then beats 30, and 0 beats nothing.
    return score > 0 && (best <= 0 || score < best);
}

} // namespace

int ScoreModule::GetBestHighScore(Id board, bool* isFromServer) {
    return TakeServerScoreIf(GetServerScore(board, 0) > GetLocalScore(board), board, isFromServer);
}

int ScoreModule::GetBestLowScore(Id board, bool* isFromServer) {
    const int server = GetServerScore(board, 0);
    return TakeServerScoreIf(server > 0 && server < GetLocalScore(board), board, isFromServer);
}

bool ScoreModule::SetNewBestHighScore(int score, Id board) {
    // A tie is no new best: 80 against a best of 80 returns false.
    return StoreIf(score > GetBestHighScore(board), score, board);
}

bool ScoreModule::SetNewBestLowScore(int score, Id board) {
    return StoreIf(BeatsLowScore(score, GetBestLowScore(board)), score, board);
}

bool ScoreModule::SubmitBestHighScore(Id board, const ResultCallback& callback) {
    return SubmitIf(IsServerBehind(board), board, callback);
}

bool ScoreModule::SubmitBestLowScore(Id board, const ResultCallback& callback) {
    return SubmitIf(BeatsLowScore(GetLocalScore(board), GetServerScore(board, 0)), board, callback);
}

bool ScoreModule::SubmitBestHighScore2(Id board, Id board2, const ResultCallback& callback) {
    const bool isBest = IsServerBehind(board) || IsServerBehind(board2);
    if (isBest)
        m_LeaderBoardService.SubmitPlayerScore(board, GetLocalScore(board), board2, GetLocalScore(board2), callback);
    else
        Invoke(callback, false);
    return isBest;
}

int ScoreModule::GetLocalScore(Id board) const {
    return m_DataService.GetInt(board, 0);
}

int ScoreModule::GetServerScore(Id board, int defaultValue) const {
    return m_LeaderBoardService.GetPlayerScore(board, defaultValue);
}

int ScoreModule::TakeServerScoreIf(bool isServerBetter, Id board, bool* isFromServer) {
    if (isFromServer)
        *isFromServer = isServerBetter;
    // Storing comes before reading back: on a high board, 80 on the server against 50 here stores
    // and returns 80. The two are then equal, so the next call sets the flag to false.
    StoreIf(isServerBetter, GetServerScore(board, 0), board);
    return GetLocalScore(board);
}

bool ScoreModule::StoreIf(bool isBest, int score, Id board) {
    if (isBest)
        m_DataService.SetInt(board, score);
    return isBest;
}

bool ScoreModule::SubmitIf(bool isBest, Id board, const ResultCallback& callback) {
    if (isBest)
        m_LeaderBoardService.SubmitPlayerScore(board, GetLocalScore(board), callback);
    else
        Invoke(callback, false);
    return isBest;
}

} // namespace Vorn
