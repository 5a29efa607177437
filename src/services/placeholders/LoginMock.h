/*
 * Describes a player's server account as an interface and fulfils it with constant answers. No
 * state is kept, so logging in, submitting a name or logging out leaves what the getters return
 * unchanged.
 */
#pragma once

#include "services/ResultCallback.h"

#include <string>

namespace Vorn {

/// A player as a social login describes one.
struct UserInfo {
    std::string fb_id;
    std::string name;
};

/// The player's account on a game server.
class ILoginService {
public:
    virtual ~ILoginService() = default;

    virtual void Login(const std::string& name, const ResultCallback& callback, bool isOldNick) = 0;
    virtual void IsHaveServerName(const ResultCallback& callback) = 0;
    virtual std::string GetUserId() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual void SubmitName(const std::string& name, const ResultCallback& callback) = 0;
    virtual void SubmitCountry(const std::string& code) = 0;
    virtual bool IsSubmitCountry() const = 0;
    virtual std::string GetCountry() const = 0;
    virtual void LogOut() = 0;
};

/// The game has no server: one fixed player is always logged in.
class LoginMock : public ILoginService {
public:
    void Login(const std::string&, const ResultCallback& callback, bool) override { Reply(callback, true); }
    // Replies false even after SubmitName has replied true, since no name is kept.
    void IsHaveServerName(const ResultCallback& callback) override { Reply(callback, false); }
    // Derived from the name, so the two stay equal if the fixed name is changed.
    std::string GetUserId() const override { return GetUserName(); }
    bool IsLoggedIn() const override { return true; }
    std::string GetUserName() const override { return "Cheater"; }
    void SubmitName(const std::string&, const ResultCallback& callback) override { Reply(callback, true); }
    void SubmitCountry(const std::string&) override {}
    // True from the start, so a caller that submits a country only while this is false will not
    // submit one.
    bool IsSubmitCountry() const override { return true; }
    std::string GetCountry() const override { return {}; }
    void LogOut() override {}
};

} // namespace Vorn
