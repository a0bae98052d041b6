#include "core/document_view.h"

SplitAddressResult SplitAddress(const std::string& address)
{
    const auto mark = address.find('?');
    if (mark == std::string::npos) {
        return {address, {}, false};
    }
    return {address.substr(0, mark), address.substr(mark + 1), true};
}
