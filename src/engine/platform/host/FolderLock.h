#pragma once

#include "engine/platform/host/FileDescriptor.h"

#include <string>

namespace Engine {

/// Claims a data folder for as long as it lives, so that two copies of a program never write the same files. It locks
/// the file "instance.lock" in the folder, which can be done even where the folder itself cannot be read, and the
/// folder too where it can, as earlier versions locked only that. Those locks go with the folder: once it has been
/// deleted, moved away or replaced, a copy started on its path would find a new folder and lock that. So it also holds
/// a name made from the folder's path, which the system keeps for the process whatever happens to the folder. The
/// kernel drops all three with the process, so a crash never leaves a stale one behind.
class FolderLock {
public:
    static constexpr char FILE_NAME[] = "instance.lock";

    /// Throws std::runtime_error, in one line for the player, when another copy holds the folder or its path, or
    /// neither the file nor the folder can be locked.
    FolderLock(const std::filesystem::path& folder, const std::string& productName);

private:
    FileDescriptor m_Name;
    FileDescriptor m_File;
    FileDescriptor m_Folder;
};

} // namespace Engine
