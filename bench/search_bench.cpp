// search_bench DATA_FOLDER KEYWORD
// Runs the search window's own path on a data folder: scans DATA_FOLDER/VivodeRaruvazudu.htm for KEYWORD
// (UTF-8, as typed) and writes DATA_FOLDER/Search.htm from DATA_FOLDER/Search.tpl. Prints the hit count,
// the time taken and the longest stretch between two yields to the event loop.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>

#include "core/common_routines.h"
#include "core/platform.h"
#include "search/search_keyword.h"
#include "search/search_run.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// Stands in for the event loop: records the longest time the scan went without yielding, on the wall clock
// and in processor time (a wall-clock gap far above its processor time is the system running something
// else, not the scan holding on).
class GapRecorder final : public Yielder {
public:
    void Yield() override
    {
        const SteadyClock::time_point now = SteadyClock::now();
        const std::clock_t cpuNow = std::clock();
        if (count_ > 0) {
            longest_ = std::max(longest_, now - last_);
            longestCpu_ = std::max(longestCpu_, cpuNow - lastCpu_);
        }
        last_ = now;
        lastCpu_ = cpuNow;
        ++count_;
    }
    SteadyClock::duration Longest() const { return longest_; }
    double LongestCpuMilliseconds() const { return 1000.0 * static_cast<double>(longestCpu_) / CLOCKS_PER_SEC; }
    int Count() const { return count_; }

private:
    SteadyClock::time_point last_;
    SteadyClock::duration longest_{};
    std::clock_t lastCpu_ = 0;
    std::clock_t longestCpu_ = 0;
    int count_ = 0;
};

// Error reports go to the terminal.
class TerminalMessages final : public Messages {
public:
    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon, MessageButtons) override
    {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        failed = true;
        return MessageAnswer::OK;
    }
    bool failed = false;
};

double Milliseconds(SteadyClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER KEYWORD\n", argv[0]);
        return 2;
    }
    if (KeywordTooShort(argv[2])) {
        std::fprintf(stderr, "%s\n", kKeywordTooShortMessage);
        return 2;
    }
    GapRecorder yielder;
    TerminalMessages messages;
    ThePlatform().yielder = &yielder;
    ThePlatform().messages = &messages;

    const SteadyClock::time_point start = SteadyClock::now();
    ScanState state;
    try {
        ScanAndWriteResults(state, MakeSearchKeyword(argv[2]), SearchFilesIn(argv[1]));
    } catch (const std::exception& failure) {
        ReportError("Search", failure.what());
        return 1;
    }
    const SteadyClock::duration took = SteadyClock::now() - start;
    std::printf("hits %d  time %.1f ms  yields %d  longest gap %.2f ms (processor time %.2f ms)\n", state.HitCount,
                Milliseconds(took), yielder.Count(), Milliseconds(yielder.Longest()), yielder.LongestCpuMilliseconds());
    return messages.failed ? 1 : 0;
}
