/*
 * Turns a settings map into one block of bytes and back. The block holds a fixed prefix, a version
 * byte, an entry count, the entries as tag, key and value, and a CRC-32 of all that precedes it.
 * The encoder builds it with the put helpers, and the decoder checks the sum before parsing the
 * rest through Reader. Anything unexpected rejects the whole block, so no partly read map comes
 * out.
 */
#include "engine/settings/snapshot_format.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include <zlib.h>

namespace engine {
namespace {

constexpr std::string_view kMagic = "CMSET";
constexpr std::uint8_t kVersion = 1;
// These must match the order of the alternatives in SettingValue, because the encoder writes the
// variant's index as the tag. Reordering either makes existing snapshots unreadable or misread.
enum Tag : std::uint8_t { kInt = 0, kFloat = 1, kText = 2 };

static_assert(sizeof(int) == 4, "ints are stored as 32 bits");

std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        ::crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

void putU32(std::string& out, std::uint32_t v) {
    // Lowest byte first on any machine: 258 is written as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(v >> shift));
}

// The length in front lets keys and texts contain any byte, including zero.
void putBytes(std::string& out, std::string_view bytes) {
    putU32(out, static_cast<std::uint32_t>(bytes.size()));
    out.append(bytes);
}

// Reads from the front of its bytes; every read fails once they run out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::uint8_t> u8() {
        if (rest_.empty()) return std::nullopt;
        auto v = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return v;
    }
    std::optional<std::uint32_t> u32() {
        if (rest_.size() < 4) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t{static_cast<std::uint8_t>(rest_[i])} << (8 * i);
        rest_.remove_prefix(4);
        return v;
    }
    std::optional<std::string_view> bytes() {
        auto size = u32();
        // The length is checked against what is left before it is used; the view returned points
        // into the caller's bytes.
        if (!size || rest_.size() < *size) return std::nullopt;
        std::string_view v = rest_.substr(0, *size);
        rest_.remove_prefix(*size);
        return v;
    }
    bool done() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

std::optional<SettingValue> readValue(Reader& in, std::uint8_t tag) {
    switch (tag) {
        case kInt:
            if (auto v = in.u32()) return static_cast<int>(*v);
            return std::nullopt;
        case kFloat:
            if (auto v = in.u32()) return std::bit_cast<float>(*v);
            return std::nullopt;
        case kText:
            if (auto v = in.bytes()) return std::string(*v);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string encodeSnapshot(const SettingsMap& values) {
    std::vector<const SettingsMap::value_type*> entries;
    entries.reserve(values.size());
    for (const auto& entry : values) entries.push_back(&entry);
    // The map's own order is unspecified; sorting gives equal maps equal bytes.
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });

    std::string out(kMagic);
    out.push_back(static_cast<char>(kVersion));
    putU32(out, static_cast<std::uint32_t>(entries.size()));
    for (const auto* entry : entries) {
        const SettingValue& value = entry->second;
        out.push_back(static_cast<char>(value.index()));
        putBytes(out, entry->first);
        if (const int* i = std::get_if<int>(&value)) {
            putU32(out, static_cast<std::uint32_t>(*i));
        } else if (const float* f = std::get_if<float>(&value)) {
            // The bits are stored as they are, so -0 and NaN come back unchanged.
            putU32(out, std::bit_cast<std::uint32_t>(*f));
        } else {
            putBytes(out, std::get<std::string>(value));
        }
    }
    // The sum is computed before its own four bytes are appended. A single int under the key "a"
    // gives 24 bytes: 10 of header, 10 of entry and 4 of checksum.
    putU32(out, checksum(out));
    return out;
}

std::optional<SettingsMap> decodeSnapshot(std::string_view bytes) {
    // An empty map takes exactly these 14 bytes, so anything shorter cannot be a snapshot.
    if (bytes.size() < kMagic.size() + 1 + 4 + 4) return std::nullopt;
    std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader trailer(bytes.substr(body.size()));
    if (trailer.u32() != checksum(body)) return std::nullopt;

    Reader in(body);
    for (char expected : kMagic) {
        if (in.u8() != static_cast<std::uint8_t>(expected)) return std::nullopt;
    }
    if (in.u8() != kVersion) return std::nullopt;
    auto count = in.u32();
    if (!count) return std::nullopt;

    SettingsMap values;
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto tag = in.u8();
        auto key = in.bytes();
        if (!tag || !key) return std::nullopt;
        auto value = readValue(in, *tag);
        // A repeated key makes emplace report false and rejects the block; the encoder cannot
        // produce one from a map.
        if (!value || !values.emplace(std::string(*key), std::move(*value)).second) {
            return std::nullopt;
        }
    }
    // Bytes left over after the counted entries mean the count and the content disagree.
    if (!in.done()) return std::nullopt;
    return values;
}

}  // namespace engine
