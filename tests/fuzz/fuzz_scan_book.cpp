// A whole book page of any bytes: the quick scan gives exactly what reading it line by line gives.
//   input: keyword bytes, a NUL, the book page
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/ansi_codec.h"
#include "core/failure.h"
#include "search/book_scan.h"
#include "tests/fuzz/scratch_book.h"
#include "tests/search/scan_reference.h"

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    if (split == std::string_view::npos || split < 2) {
        return 0;
    }
    const SearchKeyword keyword = MakeSearchKeyword(AnsiToUtf8(input.substr(0, split)));
    const std::string_view book = input.substr(split + 1);

    WriteScratchBook(book);

    const ReferenceResult expected = ReferenceScan(book, keyword);
    ScanState state;
    ScanControl control;
    control.mapFile = size % 3 == 0; // else small blocks: lines and CR LF pairs split across reads
    control.blockSize = 7 + (size % 61);
    try {
        const auto fragment = ScanBook(state, keyword, ScratchFiles(), control);
        Require(fragment.has_value());
        Require(!expected.overflow);
        Require(fragment->Joined() == expected.fragment);
        Require(state.HitCount == expected.state.HitCount);
        Require(state.SectionIndex == expected.state.SectionIndex);
        Require(state.CurrentTitle == expected.state.CurrentTitle);
    } catch (const Failure&) {
        Require(expected.overflow);
    }
    return 0;
}
