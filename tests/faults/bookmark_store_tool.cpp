// Saves a bookmark list of one generation to a store, for fault tests that run it under fiu-run.
//   bookmark_store_tool PATH GENERATION   exit 0 when saved; 1 with the failure on stderr
#include <cstdio>
#include <string>

#include "core/failure.h"
#include "tests/faults/store_lists.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PATH GENERATION\n", argv[0]);
        return 2;
    }
    try {
        SaveBookmarks(GenerationList(std::stoi(argv[2])), argv[1]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
