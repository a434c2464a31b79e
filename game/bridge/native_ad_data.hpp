#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

// The host's native advertisement, as it sends it (keys are the field names).
// A key that is absent, or null, leaves its field at zero, false or empty.

struct KVXNaviteAdItem {
    std::string adId;  // echoed in every report
    std::string title, desc, source;
    std::string icon;  // a picture URL
    std::vector<std::string> imgUrlList, videoUrlList, videoRatio;
    std::string logoUrl, clickBtnTxt;
    int creativeType = 0;  // which media the card shows
    int interactionType = 0;
};

struct KVXADConfig {
    bool closeBgBtn = false;  // a tap on the close area counts as a click on the ad
    bool isTest = false;      // the close area is tinted so that it can be seen
    bool isTextBtn = false;   // a tap on the texts counts as a click on the ad
    int closeBtnWidth = 0, closeBtnHeight = 0;  // reference pixels
    int closePosX = 0, closePosY = 0;
};

struct KVXIconAd {
    int type = 0;                              // 2: the mini icon
    std::string horizontal;                    // "left", "right", anything else: centre
    std::string vertical;                      // "top", "bottom", anything else: middle
    int horizontal_num = 0, vertical_num = 0;  // offsets from those edges, reference pixels
};

struct KVXNaviteAdData {
    static constexpr int kAvailable = 200;

    std::vector<KVXNaviteAdItem> adList;
    int code = 0;  // only kAvailable means that there is an ad
    KVXADConfig config;
    KVXIconAd icon;
};

// What a record from the host may hold. Past these it does not parse: the
// card shows one ad, a few pictures and a few lines.
struct NativeAdLimits {
    std::size_t maxBytes = 256u << 10;
    std::size_t maxAds = 16;
    std::size_t maxUrls = 16;         // in each list
    std::size_t maxTextBytes = 4096;  // each text, a URL included
};

struct NativeAdRead {
    std::optional<KVXNaviteAdData> data;  // set when the record parsed
    std::string error;                    // otherwise, where and what
    explicit operator bool() const { return data.has_value(); }
};

// Reads the host's JSON: a value of the wrong type, or past the limits, fails
// the whole record; unknown keys are ignored. Never throws.
NativeAdRead readNativeAd(std::string_view text, const NativeAdLimits& limits = {});

// The record as JSON, every field present, for the log.
nlohmann::json toJson(const KVXNaviteAdData& data);
nlohmann::json toJson(const KVXIconAd& icon);

}  // namespace game
