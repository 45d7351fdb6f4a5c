#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace VantrelTest {

// Runs work in a forked child whose files cannot grow beyond limit bytes:
// a write past it fails (EFBIG), as on a full disk or at a quota, instead of
// the signal ending the child. 1 when work answered true, 0 when false, -1
// when the child did not get that far.
inline int runWithFileSizeLimit(rlim_t limit, const std::function<bool()>& work)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0)
            _exit(2);
        _exit(work() ? 1 : 0);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return -1;
    return WEXITSTATUS(status);
}

} // namespace VantrelTest
