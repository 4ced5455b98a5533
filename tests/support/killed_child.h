#pragma once
// A forked child that works and reports on a pipe until the test kills it: how the durability
// tests stand in for a phone that loses power wherever it likes.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <vector>

namespace sb {

class KilledChild {
public:
    // Forks; the child runs `work` with the pipe's writing end and never comes back (work
    // that returns ends the child with status 4, which the test sees as not killed).
    template <class Work>
    explicit KilledChild(Work work) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            work(fds[1]);
            _exit(4);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return;
        }
        fd_ = fds[0];
    }
    ~KilledChild() {
        Kill();
        if (fd_ >= 0) close(fd_);
    }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    bool started() const { return fd_ >= 0; }

    // One report of `size` bytes, waiting at most `timeout` for it to begin; false when the
    // child went quiet or the pipe closed.
    bool Read(void* out, size_t size, std::chrono::milliseconds timeout) {
        if (fd_ < 0) return false;
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, int(timeout.count())) <= 0) return false;
        return read(fd_, out, size) == ssize_t(size);
    }

    // Kills the child and waits for it; true when the kill is what ended it (it had not
    // finished or died of its own first). Later calls say the same again.
    bool Kill() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
            pid_ = -1;
            killed_ = WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
        }
        return killed_;
    }

    // After Kill: the whole reports the child wrote that were not read yet.
    template <class Report>
    std::vector<Report> Rest() {
        std::vector<Report> rest;
        Report r{};
        while (fd_ >= 0 && read(fd_, &r, sizeof r) == ssize_t(sizeof r)) rest.push_back(r);
        return rest;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    int status_ = 0;
    bool killed_ = false;
};

}  // namespace sb
