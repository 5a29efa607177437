/*
 * Separates the game from the platform's sharing, mail, preloader and question dialogs. Confirm
 * and alert return nothing and hand the answer to a callback, so an implementation may reply after
 * the call has ended. The aliases at the end give three platform names to one class, so a change
 * to it reaches all of them.
 */
#pragma once

#include "services/ResultCallback.h"

#include <filesystem>
#include <string>

namespace Vorn {

/// The platform's own dialogs.
class IPlatformNative {
public:
    using Line = const std::string&;

    virtual ~IPlatformNative() = default;

    virtual void Share(Line title, Line message) = 0;
    virtual void Share(Line title, Line message, const std::filesystem::path& image) = 0;
    virtual void ShowPreloader() = 0;
    virtual void HidePreloader() = 0;
    virtual void SendMail(Line title, Line message, Line address) = 0;
    // The arguments are references that may end with the call, so an implementation that replies
    // later has to copy what it still needs.
    virtual void ShowConfirm(Line title, Line message, const ResultCallback& callback, Line positive,
                             Line negative) = 0;
    virtual void ShowAlert(Line title, Line message, const ResultCallback& callback, Line button) = 0;
};

/// Logs each dialog in place of showing it, and answers every question with yes.
class NativeMock : public IPlatformNative {
public:
    void Share(Line title, Line message) override;
    void Share(Line title, Line message, const std::filesystem::path& image) override;
    void ShowPreloader() override;
    void HidePreloader() override;
    void SendMail(Line title, Line message, Line address) override;
    void ShowConfirm(Line title, Line message, const ResultCallback& callback, Line positive, Line negative) override;
    void ShowAlert(Line title, Line message, const ResultCallback& callback, Line button) override;
};

using EditorNativeMock = NativeMock;
using AndroidNativeMock = NativeMock;
using IOSNativeMock = NativeMock;

} // namespace Vorn
