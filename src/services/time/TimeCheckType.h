#pragma once

namespace Vorn {

/// How the time server is used.
enum class TimeCheckType {
    AllOffline, ///< never asked: the device clock counts
    AllOnline,  ///< it must answer
    Mix,        ///< asked, but a failure falls back to the device clock
};

} // namespace Vorn
