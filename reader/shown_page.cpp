#include "reader/shown_page.h"

#include <charconv>

#include "core/document_view.h"

namespace {

std::string LastPathPart(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> QueryValue(const std::string& query, const std::string& name)
{
    std::size_t start = 0;
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (pair.substr(0, equals) == name) {
            return equals == std::string::npos ? std::string() : pair.substr(equals + 1);
        }
        start = end + 1;
    }
    return std::nullopt;
}

PageShown ShownPageOf(const std::string& fileName, const std::string& query, const std::vector<ContentsNode>& contents,
                      const Configuration& config)
{
    PageShown shown;
    if (fileName == LastPathPart(config.URLSearch())) {
        shown.kind = PageShown::Kind::Results;
        return shown;
    }
    if (fileName != config.VivodeFileName()) {
        return shown;
    }
    shown.kind = PageShown::Kind::Book;
    if (const std::optional<std::string> value = QueryValue(query, "section")) {
        shown.section = WholeNumber(*value);
    }
    if (shown.section) {
        for (const ContentsNode& node : contents) {
            if (SectionOfNode(node.index) == *shown.section) {
                shown.title = node.text;
                break;
            }
        }
    }
    return shown;
}

AddressParts PartsOfAddress(const std::string& address)
{
    const SplitAddressResult split = SplitAddress(address);
    AddressParts parts{LastPathPart(split.path), split.query};
    parts.query = parts.query.substr(0, parts.query.find('#'));
    return parts;
}
