// The host's channel record, read key by key into the stored record.
#include "game/bridge/channel.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::ChannelObj stored;
    game::readChannelSettings(fuzz::text(data, size), stored);
    return 0;
}
