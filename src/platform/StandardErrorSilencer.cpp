#include "platform/StandardErrorSilencer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace Project {
namespace Platform {

StandardErrorSilencer::StandardErrorSilencer() : saved(-1) {
    // What was written before goes out first, where it was meant to.
    std::cerr.flush();
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (saved >= 0 && dup2(nowhere, STDERR_FILENO) < 0) {
        close(saved);
        saved = -1;
    }
    close(nowhere);
}

StandardErrorSilencer::~StandardErrorSilencer() {
    if (saved < 0) return;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
}

}  // namespace Platform
}  // namespace Project
