// Any bytes as a bookmark store: loading never crashes, always gives the list's shape, and what a load gives
// is saved and loaded back unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "bookmarks/bookmark_actions.h"
#include "bookmarks/bookmark_store.h"
#include "bookmarks/text_grid.h"

namespace {

const std::string& ScratchStore()
{
    static const std::string path = (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
                                    "/vivode-fuzz-store-" + std::to_string(getpid()) + ".grd";
    return path;
}

void WriteStore(const std::string& bytes)
{
    std::FILE* file = std::fopen(ScratchStore().c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        std::abort();
    }
    std::fclose(file);
}

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

TextGrid Load()
{
    TextGrid grid(2, kBookmarkColumns);
    FormatBookmarkGrid(grid);
    LoadBookmarks(grid, ScratchStore());
    Require(grid.Cols() == kBookmarkColumns);
    Require(grid.FixedRows() == 1);
    Require(grid.Rows() >= 2 && grid.Rows() <= kMaxStoreRows + 1);
    for (int col = 0; col < grid.Cols(); ++col) {
        Require(grid.TextMatrix(grid.Rows() - 1, col).empty()); // the trailing blank row
    }
    return grid;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteStore(std::string(reinterpret_cast<const char*>(data), size));
    const TextGrid first = Load();

    const std::string saved = FormatStore(first);
    WriteStore(saved);
    const TextGrid second = Load();
    Require(second.Rows() == first.Rows());
    for (int row = 1; row < first.Rows(); ++row) {
        for (int col = 1; col < first.Cols(); ++col) {
            Require(second.TextMatrix(row, col) == first.TextMatrix(row, col));
        }
        Require(second.TextMatrix(row, 0) == (row < first.Rows() - 1 ? std::to_string(row) : std::string()));
    }
    return 0;
}
