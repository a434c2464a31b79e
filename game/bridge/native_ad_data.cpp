/*
 * Parses the host's advertisement JSON into typed records and writes records back out as JSON.
 * readNativeAd lets the engine parse the text under a byte limit, then RecordReader walks the
 * tree, with field() looking up keys and the value() overloads checking and converting what they
 * find. The first failure stops the walk, and each level it returns through adds its key or index
 * to the error. A failed read returns no data, so half-filled records stay inside.
 */
#include "game/bridge/native_ad_data.hpp"

#include <nlohmann/json.hpp>

#include "engine/json/read_json.hpp"
#include "game/bridge/json_fields.hpp"

namespace game {

namespace {

using nlohmann::json;

// Reads values into records, keeping the first problem as "key.key: what".
class RecordReader {
public:
    // Keeps a reference, so the limits must outlive the reader.
    explicit RecordReader(const NativeAdLimits& limits) : limits_(limits) {}

    std::string error;

    // An absent or null key leaves `out` as it is.
    template <class T>
    bool field(const json& object, std::string_view key, T& out) {
        // Absent and null keys are forgiven only here. A null inside an array reaches value()
        // directly and fails, as in "adList[0]: expected an object, got null".
        auto found = object.find(key);
        if (found == object.end() || found->is_null()) return true;
        if (value(*found, out)) return true;
        // Builds the path from the inside out. A numeric title in the third ad starts as "expected
        // a text, got 5", becomes "title: expected a text, got 5", then "[2]: title: ..." in the
        // array, and finally "adList[2]: title: ...". An index follows its key without a colon,
        // hence the test for '['.
        error = std::string(key) + (error.starts_with('[') ? "" : ": ") + error;
        return false;
    }

    bool value(const json& v, bool& out) { return expect(readValue(v, out), "true or false", v); }
    bool value(const json& v, int& out) {
        return expect(readValue(v, out), "a whole number in int range", v);
    }
    bool value(const json& v, std::string& out) {
        if (!expect(readValue(v, out), "a text", v)) return false;
        // Counts bytes, not characters, so Chinese text reaches the limit at about a third as many
        // characters.
        return within(out.size(), limits_.maxTextBytes, "bytes of text");
    }

    template <class T>
    bool value(const json& v, std::vector<T>& out) {
        if (!expect(v.is_array(), "an array", v)) return false;
        // The size is checked before the resize, so an oversized array allocates no records. Lists
        // of text use maxUrls; the other list, adList, uses maxAds.
        if (!within(v.size(), std::is_same_v<T, std::string> ? limits_.maxUrls : limits_.maxAds,
                    "elements"))
            return false;
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            if (!value(v[i], out[i])) {
                error =
                    "[" + std::to_string(i) + "]" + (error.starts_with('[') ? "" : ": ") + error;
                return false;
            }
        return true;
    }

    bool value(const json& v, KVXNaviteAdItem& out) {
        // The && chain stops at the first failing field, so a later one cannot overwrite its
        // error. A new field needs an entry here and in toJson, or it is silently ignored on
        // reading and missing from the log.
        return object(v) && field(v, "adId", out.adId) && field(v, "title", out.title) &&
               field(v, "desc", out.desc) && field(v, "source", out.source) &&
               field(v, "icon", out.icon) && field(v, "imgUrlList", out.imgUrlList) &&
               field(v, "videoUrlList", out.videoUrlList) &&
               field(v, "videoRatio", out.videoRatio) && field(v, "logoUrl", out.logoUrl) &&
               field(v, "clickBtnTxt", out.clickBtnTxt) &&
               field(v, "creativeType", out.creativeType) &&
               field(v, "interactionType", out.interactionType);
    }

    bool value(const json& v, KVXADConfig& out) {
        return object(v) && field(v, "closeBgBtn", out.closeBgBtn) &&
               field(v, "isTest", out.isTest) && field(v, "isTextBtn", out.isTextBtn) &&
               field(v, "closeBtnWidth", out.closeBtnWidth) &&
               field(v, "closeBtnHeight", out.closeBtnHeight) &&
               field(v, "closePosX", out.closePosX) && field(v, "closePosY", out.closePosY);
    }

    bool value(const json& v, KVXIconAd& out) {
        return object(v) && field(v, "type", out.type) && field(v, "horizontal", out.horizontal) &&
               field(v, "vertical", out.vertical) &&
               field(v, "horizontal_num", out.horizontal_num) &&
               field(v, "vertical_num", out.vertical_num);
    }

    bool value(const json& v, KVXNaviteAdData& out) {
        return object(v) && field(v, "adList", out.adList) && field(v, "code", out.code) &&
               field(v, "config", out.config) && field(v, "icon", out.icon);
    }

private:
    bool object(const json& v) { return expect(v.is_object(), "an object", v); }

    bool expect(bool fits, std::string_view what, const json& v) {
        if (!fits) error = "expected " + std::string(what) + ", got " + shortDump(v);
        return fits;
    }

    bool within(std::size_t count, std::size_t limit, std::string_view what) {
        // The limit itself is allowed: with the default of 16, 16 ads pass and 17 fail with "17
        // elements, more than 16".
        if (count <= limit) return true;
        error = std::to_string(count) + " " + std::string(what) + ", more than " +
                std::to_string(limit);
        return false;
    }

    const NativeAdLimits& limits_;
};

}  // namespace

NativeAdRead readNativeAd(std::string_view text, const NativeAdLimits& limits) {
    engine::JsonReadResult parsed = engine::readJson(text, {.maxBytes = limits.maxBytes});
    if (!parsed) return {std::nullopt, parsed.error};
    RecordReader reader(limits);
    KVXNaviteAdData data;
    // The root must be an object too, but an empty one is accepted and yields the defaults, with
    // code 0 rather than kAvailable.
    if (!reader.value(*parsed.value, data)) return {std::nullopt, reader.error};
    return {std::move(data), ""};
}

json toJson(const KVXIconAd& icon) {
    // A braced list whose entries are all pairs starting with a text becomes a JSON object, not an
    // array; an entry of another shape would change the result.
    return {{"type", icon.type},
            {"horizontal", icon.horizontal},
            {"vertical", icon.vertical},
            {"horizontal_num", icon.horizontal_num},
            {"vertical_num", icon.vertical_num}};
}

json toJson(const KVXNaviteAdData& data) {
    // Created as an array so that a record without ads prints [] instead of null.
    json ads = json::array();
    for (const KVXNaviteAdItem& ad : data.adList)
        ads.push_back({{"adId", ad.adId},
                       {"title", ad.title},
                       {"desc", ad.desc},
                       {"source", ad.source},
                       {"icon", ad.icon},
                       {"imgUrlList", ad.imgUrlList},
                       {"videoUrlList", ad.videoUrlList},
                       {"videoRatio", ad.videoRatio},
                       {"logoUrl", ad.logoUrl},
                       {"clickBtnTxt", ad.clickBtnTxt},
                       {"creativeType", ad.creativeType},
                       {"interactionType", ad.interactionType}});
    const KVXADConfig& c = data.config;
    return {{"adList", std::move(ads)},
            {"code", data.code},
            {"config",
             {{"closeBgBtn", c.closeBgBtn},
              {"isTest", c.isTest},
              {"isTextBtn", c.isTextBtn},
              {"closeBtnWidth", c.closeBtnWidth},
              {"closeBtnHeight", c.closeBtnHeight},
              {"closePosX", c.closePosX},
              {"closePosY", c.closePosY}}},
            {"icon", toJson(data.icon)}};
}

}  // namespace game
