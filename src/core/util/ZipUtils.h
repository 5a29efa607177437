#pragma once

#include "core/Vorn.h"
#include "engine/platform/Zip.h"

#include <filesystem>
#include <iosfwd>

namespace VornModules::ZipUtils {

/// Writes every entry of an archive below the folder, which is made if need be. Throws when the archive is damaged or a
/// write fails; an archive with an entry that would land outside the folder is refused before anything is written.
void ExtractZipFile(std::string zipFileData, const std::filesystem::path& targetDirectory,
                    size_t bufferSize = 256 * 1024);

void GetZipFileFromByteArray(std::string data, const std::function<void(const ZipArchive&)>& action);

std::string ReadFully(std::istream& stream);

} // namespace VornModules::ZipUtils
