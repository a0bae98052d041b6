// make_big_book OUTPUT_FILE [MEGABYTES [FREQUENT_EVERY [SEED]]]
// Writes a generated book page (see book_generator.h) for the search benchmark.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/book_generator.h"
#include "core/common_routines.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 5) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE [MEGABYTES [FREQUENT_EVERY [SEED]]]\n", argv[0]);
        return 2;
    }
    BookOptions options;
    if (argc > 2) {
        options.targetBytes = std::strtoull(argv[2], nullptr, 10) << 20;
    }
    if (argc > 3) {
        options.frequentEvery = std::atoi(argv[3]);
    }
    if (argc > 4) {
        options.seed = std::strtoull(argv[4], nullptr, 10);
    }
    std::string book = GenerateBook(options);
    // WriteWholeFile adds the page's final CR LF; the generated text ends in one already.
    book.resize(book.size() - 2);
    try {
        WriteWholeFile(argv[1], book);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    std::printf("%s: %zu bytes\n", argv[1], book.size() + 2);
    return 0;
}
