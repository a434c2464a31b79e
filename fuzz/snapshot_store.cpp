// The snapshot store's file, prefs.dat, as a damaged disk or another program may leave it.
#include "engine/settings/snapshot_format.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto values = engine::decodeSnapshot(fuzz::text(data, size));
    // Whatever decodes is written back the same.
    if (values && engine::decodeSnapshot(engine::encodeSnapshot(*values)) != values)
        __builtin_trap();
    return 0;
}
