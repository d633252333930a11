/*
 * Runs the tool through the shell and returns its exit status with both output streams, read back
 * from tool.out and tool.err, which each run overwrites. Arguments are put in single quotes, so
 * they must not contain one. A run that did not exit normally gives -1, and Lines drops text after
 * the last newline.
 */
#pragma once
// tonewright-bank run as a script runs it, in the current folder.
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testing/TempDir.h"

namespace tw::testing {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

inline ToolRun RunTool(const std::vector<std::string>& args) {
    std::string command = "'" TW_BANK_TOOL "'";
    for (const std::string& a : args) command += " '" + a + "'";
    command += " >tool.out 2>tool.err";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText("tool.out"), ReadText("tool.err")};
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    return lines;
}

}  // namespace tw::testing
