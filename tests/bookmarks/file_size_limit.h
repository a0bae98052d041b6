#pragma once
#include <csignal>
#include <sys/resource.h>

// While it lives, a write that would grow a file beyond maxBytes fails with EFBIG after writing what fits,
// as on a full disk. Tests run as root, whom file permissions do not stop; this limit holds for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t maxBytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN); // report EFBIG instead of ending the process
        if (getrlimit(RLIMIT_FSIZE, &saved_) == 0) {
            rlimit limited = saved_;
            limited.rlim_cur = maxBytes;
            active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (active_) {
            setrlimit(RLIMIT_FSIZE, &saved_);
        }
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};
