#pragma once

#include <filesystem>
#include <functional>

/// Runs the work in a child process, as an ordinary user when this is the superuser, whom modes do not stop; the
/// folder and everything in it are handed to that user first. The work gives the exit code; a child that has not
/// ended after 20 seconds, as in a loop that never ends, is killed, and that gives -1.
int AsOrdinaryUser(const std::filesystem::path& folder, const std::function<int()>& work);
