#pragma once

#include "levels/library/LevelFile.h"

namespace Vorn::Levels {

/// A list of saga file numbers that the configuration holds about the level files.
struct DerivedList {
    std::string_view field;
    std::string json;
};

/// The files with obstacles, and those for which the saga map shows a train, a barrier or a pedestrian.
std::vector<DerivedList> DeriveLists(const LevelSource& source);

/// A configuration file's text with the list in its field and all else untouched; nothing when it has no such field.
std::optional<std::string> PutList(std::string configText, const DerivedList& list);

} // namespace Vorn::Levels
