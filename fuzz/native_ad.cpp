// The host's native-ad record, read as the receiver reads it, and its log copy.
#include <nlohmann/json.hpp>

#include "fuzz_support.hpp"
#include "game/bridge/native_ad_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::NativeAdRead read = game::readNativeAd(fuzz::text(data, size));
    if (read)
        (void)game::toJson(*read.data)
            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
