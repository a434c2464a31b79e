// Pictures from the network (and the content's own): PNG and JPEG bytes.
#include "engine/web/picture.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Smaller limits than the game's keep each run short; the code paths are the same.
    const engine::PictureLimits limits{.maxWidth = 1024, .maxHeight = 1024};
    std::string whyNot;
    auto picture = engine::decodePicture({data, size}, limits, &whyNot);
    if (picture && picture->rgba.size() != std::size_t(picture->width) * picture->height * 4)
        __builtin_trap();
    if (!picture && whyNot.empty()) __builtin_trap();
    return 0;
}
