// Outside JSON: the one reader every JSON text from the host and the network goes through.
// Within its limits it takes exactly what nlohmann's parser takes, as the same value, for
// it reads with simdjson first and that parser only when simdjson refuses. The document
// reader, which content goes through, agrees with it on every text.
#include <nlohmann/json.hpp>

#include "engine/json/read_json.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::text(data, size);
    auto read = engine::readJson(text);
    const auto document = engine::JsonReader().readDocument(text);
    if (static_cast<bool>(document) != static_cast<bool>(read)) __builtin_trap();
    if (document ? document.document->root().toJson() != *read.value : document.error != read.error)
        __builtin_trap();
    if (read) {
        // Printing, like copying, walks every level; the printed types tell 1 from 1.0.
        const auto reference = nlohmann::json::parse(text, nullptr, false);
        if (reference.is_discarded() || reference.dump() != read.value->dump()) __builtin_trap();
    } else if (read.error.find("deeper than") == std::string::npos &&
               read.error.find("NUL byte") == std::string::npos) {
        if (!nlohmann::json::parse(text, nullptr, false).is_discarded()) __builtin_trap();
    }
    return 0;
}
