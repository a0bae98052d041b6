// Any bytes as a bookmark store: loading never crashes, always gives the list's shape, and what a load gives
// is saved and loaded back unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "bookmarks/bookmark_actions.h"
#include "bookmarks/bookmark_store.h"

namespace {

// One store path per fuzzing process, built once: in /dev/shm when it can be written, else /tmp.
// The process id keeps parallel jobs off each other's file.
const std::string& ScratchStore()
{
    static const std::string path = (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
                                    "/vivode-fuzz-store-" + std::to_string(getpid()) + ".grd";
    return path;
}

void WriteStore(const std::string& bytes)
{
    // Writing less than the whole input aborts, since a partial store would make the load check
    // bytes other than the input.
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

BookmarkList Load()
{
    BookmarkList list;
    LoadBookmarks(list, ScratchStore());
    // Every load must stay within kMaxBookmarks rows, whatever the bytes hold.
    Require(static_cast<int>(list.size()) <= kMaxBookmarks);
    for (const Bookmark& bookmark : list) {
        // A blank row is no bookmark.
        Require(!(bookmark.date + bookmark.title + bookmark.comment + bookmark.location).empty());
    }
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteStore(std::string(reinterpret_cast<const char*>(data), size));
    const BookmarkList first = Load();

    // The list that was loaded is formatted, written and loaded again. It must give the same four
    // fields in the same order, and formatting that second list must give the same bytes again.
    const std::string saved = FormatStore(first);
    WriteStore(saved);
    const BookmarkList second = Load();
    Require(second.size() == first.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        Require(second[k].date == first[k].date && second[k].title == first[k].title &&
                second[k].comment == first[k].comment && second[k].location == first[k].location);
    }
    Require(FormatStore(second) == saved);
    return 0;
}
