// Writes the program's icon as a PNG file for the desktop: icon_tool <file>.
#include <cstdio>

#include "app/windows/Icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <png file>\n", argv[0]);
        return 2;
    }
    return ProgramIcon().save(argv[1], "PNG") ? 0 : 1;
}
