// tonewright-bank: the bank files of the editor, from the command line.
#include <cstdio>

#include "tools/bank/BankTool.h"

int main(int argc, char** argv) {
    return tw::bank::RunBankTool(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
