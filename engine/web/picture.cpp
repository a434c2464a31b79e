/*
 * Picks a decoder by the first bytes of the data, not by any file name or declared type, and runs
 * it within the caller's limits. The decoders write their reason into a local string, which is
 * passed on just when no picture came out.
 */
#include "engine/web/picture.hpp"

#include <algorithm>
#include <array>

#include "engine/web/picture_decoders.hpp"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xFF, 0xD8, 0xFF};

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}  // namespace

std::optional<Picture> decodePicture(std::span<const std::uint8_t> encoded,
                                     const PictureLimits& limits, std::string* whyNot) {
    std::string reason;
    std::optional<Picture> picture;
    // The clock starts here, before the format is known; the seconds are a double and must be cast
    // to the clock's own ticks.
    const DecodeBudget budget{limits,
                              std::chrono::steady_clock::now() +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(limits.maxDecodeSeconds))};
    // Checked first, so oversized data reaches no decoder; a size equal to the limit passes.
    if (encoded.size() > limits.maxBytes) {
        reason = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (startsWith(encoded, kPngSignature)) {
        picture = decodePng(encoded, budget, reason);
    } else if (startsWith(encoded, kJpegSignature)) {
        picture = decodeJpeg(encoded, budget, reason);
    } else {
        reason = "neither PNG nor JPEG";
    }
    if (!picture && whyNot) *whyNot = reason.empty() ? "undecodable" : std::move(reason);
    return picture;
}

}  // namespace engine
