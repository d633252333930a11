#pragma once
// Resident memory in kB, from the kernel's account of this process.
#include <fstream>
#include <string>

namespace tw::bench {

inline long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmRSS:" && status >> value) return value;
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

}  // namespace tw::bench
