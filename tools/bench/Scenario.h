#pragma once

#include "playtest/Script.h"

#include <vector>

namespace Bench {

/// A situation whose frames are worth measuring. A file under scenarios/ defines one as a constant.
struct Scenario {
    std::string_view name;
    /// Brings the freshly started game there.
    void (*setUp)(Playtest::Driver& driver);
    /// Optional: what the player does before a frame; it is not timed.
    void (*beforeFrame)(Playtest::Driver& driver, int frame);

    Scenario(std::string_view name, decltype(setUp) setUp, decltype(beforeFrame) beforeFrame = nullptr)
        : name(name), setUp(setUp), beforeFrame(beforeFrame) {
        All().push_back(this);
    }

    static std::vector<const Scenario*>& All() {
        static std::vector<const Scenario*> all;
        return all;
    }
};

} // namespace Bench
