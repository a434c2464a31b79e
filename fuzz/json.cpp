// Outside JSON: the one reader every JSON text from the host and the network goes through.
#include "engine/json/read_json.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = engine::readJson(fuzz::text(data, size));
    if (read) (void)read.value->dump();  // printing, like copying, walks every level
    return 0;
}
