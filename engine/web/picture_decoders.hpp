/*
 * Declares the decoders and the budget they share, which joins the size limits to a fixed point in
 * time by which decoding must end.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/web/picture.hpp"

namespace engine {

// Internal to engine/web: one decoder per format, each within the limits it is given.
struct DecodeBudget {
    // Held by reference, so the limits must outlive the budget.
    const PictureLimits& limits;
    std::chrono::steady_clock::time_point deadline;

    // By default 4096 x 4096 fits, while 4097 x 1 and 0 x 10 do not.
    bool fits(std::uint64_t width, std::uint64_t height) const {
        return width > 0 && height > 0 && width <= static_cast<std::uint64_t>(limits.maxWidth) &&
               height <= static_cast<std::uint64_t>(limits.maxHeight);
    }
    bool expired() const { return std::chrono::steady_clock::now() >= deadline; }
};

std::optional<Picture> decodePng(std::span<const std::uint8_t> encoded, const DecodeBudget& budget,
                                 std::string& whyNot);
std::optional<Picture> decodeJpeg(std::span<const std::uint8_t> encoded, const DecodeBudget& budget,
                                  std::string& whyNot);

}  // namespace engine
