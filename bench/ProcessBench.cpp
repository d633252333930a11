// Times whole processes from the outside: a command run RUNS times after one
// warm-up, or two commands in turn (A B A B ...) so that a drift of the
// machine's speed touches both alike. Wall time from fork to the end of the
// process, peak resident memory from the kernel's account of the ended
// process. Prints one JSON object: medians, and with two commands the median
// of the ratios A/B pair by pair.
//   tonewright_process_bench RUNS PROGRAM [ARG...] [--vs PROGRAM [ARG...]]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double wallMs = 0;
    long peakKb = 0;
    int status = 0;
};

// Runs the command with its output thrown away; status -1 when it could not
// be started.
Run RunOnce(const std::vector<char*>& argv) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    if (pid < 0) return {0, 0, -1};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakKb = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> wallMs;
    long peakKb = 0;
    int failed = 0;  // runs that did not end with status 0

    void Add(const Run& run) {
        wallMs.push_back(run.wallMs);
        peakKb = std::max(peakKb, run.peakKb);
        if (run.status != 0) ++failed;
    }
    void Print(const char* key) const {
        std::printf("\"%s\": {\"wall_ms\": %.3f, \"wall_ms_min\": %.3f, \"peak_kb\": %ld, \"failed\": %d}", key,
                    Median(wallMs), *std::min_element(wallMs.begin(), wallMs.end()), peakKb, failed);
    }
};

int Usage() {
    std::fputs("usage: tonewright_process_bench RUNS PROGRAM [ARG...] [--vs PROGRAM [ARG...]]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const int runs = std::atoi(argv[1]);
    if (runs < 1) return Usage();
    std::vector<char*> a, b;
    std::vector<char*>* filling = &a;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--vs") {
            filling = &b;
            continue;
        }
        filling->push_back(argv[i]);
    }
    if (a.empty() || (filling == &b && b.empty())) return Usage();
    a.push_back(nullptr);
    if (!b.empty()) b.push_back(nullptr);

    RunOnce(a);  // warm-up: the files in the page cache
    if (!b.empty()) RunOnce(b);
    Series sa, sb;
    std::vector<double> ratios;
    for (int i = 0; i < runs; ++i) {
        const Run ra = RunOnce(a);
        sa.Add(ra);
        if (b.empty()) continue;
        const Run rb = RunOnce(b);
        sb.Add(rb);
        ratios.push_back(ra.wallMs / rb.wallMs);
    }
    std::printf("{\"runs\": %d, ", runs);
    sa.Print("a");
    if (!b.empty()) {
        std::printf(", ");
        sb.Print("b");
        std::printf(", \"ratio\": %.3f", Median(ratios));
    }
    std::printf("}\n");
    return 0;
}
