#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/web/picture.hpp"

namespace engine {

using WebRequestId = std::uint64_t;

struct WebRequestOptions {
    bool decodePicture = false;
    long timeoutSeconds = 30;
    std::size_t maxBytes = 8u << 20;  // a longer body fails the request
    PictureLimits pictureLimits;      // for a picture, its encoded size as well as maxBytes
};

struct WebResult {
    bool ok = false;    // transfer done, HTTP 2xx, and (if a picture was asked) decoded
    long status = 0;    // HTTP status, 0 when no response
    std::string error;  // why not ok: bad URL, refused, HTTP 404, undecodable picture...
    std::vector<std::uint8_t> bytes;
    std::optional<Picture> picture;
};

}  // namespace engine
