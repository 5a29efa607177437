/*
 * Forks, so that the change of user and whatever the work does to its process stay in the child,
 * and turns the way the child ended into one number.
 */
#include "support/OrdinaryUser.h"

#include <sys/wait.h>
#include <unistd.h>

int AsOrdinaryUser(const std::filesystem::path& folder, const std::function<int()>& work) {
    constexpr uid_t NOBODY = 65534;
    constexpr unsigned PATIENCE_SECONDS = 20;
    const bool isRoot = geteuid() == 0;
    if (isRoot) {
        if (chown(folder.c_str(), NOBODY, NOBODY) != 0)
            return -1;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (lchown(entry.path().c_str(), NOBODY, NOBODY) != 0)
                return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        alarm(PATIENCE_SECONDS);
        // The group is changed first, since setuid gives up the right to change it. If either call
        // fails, the child exits with 100 and the work does not run.
        _exit(isRoot && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0) ? 100 : work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
