// The install referrer and the player's e-mail, as they go into the report
// addresses: whatever their bytes, each stays one query value.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "game/services/report_urls.hpp"

namespace {

// The names of the query's parameters, in order; aborts on a malformed one.
std::vector<std::string> parameters(const std::string& url, std::string_view path) {
    std::string_view rest(url);
    if (!rest.starts_with(path)) std::abort();
    rest.remove_prefix(path.size());
    std::vector<std::string> names;
    while (!rest.empty()) {
        std::string_view pair = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || pair.find_first_of("=#? ", equals + 1) != pair.npos)
            std::abort();
        names.emplace_back(pair.substr(0, equals));
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::text(data, size);
    std::string referrer = game::referrerReportUrl("https://t.example", text, text);
    auto names = parameters(referrer, "https://t.example/gamedownload/download.php?");
    bool typed = text.find('_') != std::string_view::npos;
    std::vector<std::string> expected = {"download_from", "download_to"};
    if (typed) expected.push_back("d_type");
    if (names != expected) std::abort();

    std::string mail = game::emailReportUrl("https://m.example", text, 7);
    if (parameters(mail, "https://m.example/apps/zorva_emailid.php?") !=
        std::vector<std::string>{"emailid", "gameno"})
        std::abort();
    return 0;
}
