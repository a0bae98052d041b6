#pragma once
#include <array>

#include "core/ansi_codec.h"

// AnsiToLower as a table the scan's inner loops can index without a call per byte.
inline const std::array<unsigned char, 256>& FoldTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> lower{};
        for (int b = 0; b < 256; ++b) {
            lower[static_cast<std::size_t>(b)] = AnsiToLower(static_cast<unsigned char>(b));
        }
        return lower;
    }();
    return table;
}
