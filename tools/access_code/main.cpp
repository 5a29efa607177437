// Prints the developer console's access code for today, or for the given day, in universal time.
#include "devtools/DevToolsConfig.h"
#include "devtools/console/AccessCode.h"

#include <ctime>
#include <fmt/core.h>

using namespace VornModules;

int main(int count, char** words) {
    const auto day = count > 1 ? DateTime::Parse(words[1]) : DateTime::FromUnixSeconds(std::time(nullptr));
    if (!day || count > 2) {
        fmt::print(stderr, "usage: access_code [YYYY-MM-DD]\n");
        return 2;
    }
    try {
        fmt::print("{}\n", GetOTPPassword(DevToolsConfig(), *day));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "access_code: {}\n", failure.what());
        return 1;
    }
}
