#include "engine/json/read_json.hpp"

#include <simdjson.h>

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;

struct TextError {
    std::size_t offset;
    std::string cause;
};

// A flat scan, so arbitrarily deep input costs no stack. It finds what the parser must
// not see: nesting beyond maxDepth, and NUL bytes, which the parser takes for the end
// of input and would so accept "[1]\0junk". Brackets inside strings are skipped;
// wherever this scan and the parser could disagree on where a string ends, the parser
// has already failed, so it never nests deeper than counted here.
std::optional<TextError> scanStructure(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') return TextError{i, "NUL byte"};
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return TextError{i, "nesting deeper than " + std::to_string(maxDepth) + " levels"};
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// Lines and columns count from 1, in bytes. Computed here rather than taken from the
// parser's message, whose column drops to 0 after it reads ahead over a newline.
std::string positionOf(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t lineStart = before.rfind('\n') + 1;  // npos + 1 == 0
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The parser quotes what it last read, which may be the very bytes that are not UTF-8;
// escaping them keeps the message fit to log or to send on inside JSON.
std::string asciiOnly(std::string_view text) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string ascii;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            ascii += c;
        } else {
            ascii += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
        }
    }
    return ascii;
}

// "[json.exception.parse_error.101] parse error at line 2, column 0: syntax error ..."
// -> "syntax error ..."; other kinds ("number overflow parsing '1e999'") keep their text.
std::string causeOf(const json::exception& e) {
    std::string_view what = e.what();
    if (const auto tagEnd = what.find("] "); what.starts_with('[') && tagEnd != what.npos) {
        what.remove_prefix(tagEnd + 2);
    }
    if (const auto colon = what.find(": "); what.starts_with("parse error") && colon != what.npos) {
        what.remove_prefix(colon + 2);
    }
    return asciiOnly(what);
}

// Re-reads a text the parser refused, to learn where and why: only the SAX interface
// reports the offset for every kind of failure (number overflow carries none).
class ErrorFinder : public nlohmann::json_sax<json> {
public:
    std::optional<TextError> error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t bytesRead, const std::string&,
                     const nlohmann::detail::exception& e) override {
        // bytesRead includes the byte that broke the text, or the end of input.
        error = TextError{bytesRead > 0 ? bytesRead - 1 : 0, causeOf(e)};
        return false;
    }
};

// The fast reader's document as the careful parser would have built it, built in place in
// `out`: objects keep the last of repeated keys, integers are unsigned unless negative.
// False when it nests deeper than maxDepth, which the careful path then reports.
bool convert(simdjson::dom::element element, int depthLeft, json& out) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
        case Type::ARRAY: {
            if (depthLeft == 0) return false;
            const simdjson::dom::array items = element.get_array().value_unsafe();
            out = json::array();
            auto& values = out.get_ref<json::array_t&>();
            values.reserve(items.size());
            for (simdjson::dom::element item : items)
                if (!convert(item, depthLeft - 1, values.emplace_back())) return false;
            return true;
        }
        case Type::OBJECT: {
            if (depthLeft == 0) return false;
            const simdjson::dom::object members = element.get_object().value_unsafe();
            out = json::object();
            auto& map = out.get_ref<json::object_t&>();
            for (const auto [key, member] : members) {
                json& value = map[std::string(key)];
                value = nullptr;  // a repeated key starts again
                if (!convert(member, depthLeft - 1, value)) return false;
            }
            return true;
        }
        case Type::INT64: {
            const std::int64_t n = element.get_int64().value_unsafe();
            out = n < 0 ? json(n) : json(static_cast<std::uint64_t>(n));
            return true;
        }
        case Type::UINT64:
            out = element.get_uint64().value_unsafe();
            return true;
        case Type::DOUBLE:
            out = element.get_double().value_unsafe();
            return true;
        case Type::STRING:
            out = element.get_string().value_unsafe();
            return true;
        case Type::BOOL:
            out = element.get_bool().value_unsafe();
            return true;
        case Type::NULL_VALUE:
            out = nullptr;
            return true;
    }
    return false;
}

// simdjson reads well-formed text many times faster than the careful parser; whatever it
// refuses (malformed text, but also what only the careful parser takes: a byte-order mark,
// integers past 64 bits) goes the careful way, which also says where and why.
std::optional<json> readFast(simdjson::dom::parser& parser, std::string_view text, int maxDepth) {
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
    json value;
    if (!convert(root, maxDepth, value)) return std::nullopt;
    return value;
}

// As convert, into a document: an object's members sorted by key, the last of repeated keys
// kept, as nlohmann's map holds them. `members` is scratch shared by every level.
using Member = std::pair<std::string_view, simdjson::dom::element>;
bool append(simdjson::dom::element element, int depthLeft, JsonDocument& out,
            std::vector<Member>& members) {
    using Type = simdjson::dom::element_type;
    JsonNode node;
    switch (element.type()) {
        case Type::ARRAY: {
            if (depthLeft == 0) return false;
            node.type = JsonNode::Type::Array;
            const std::size_t at = out.add(node);
            std::size_t size = 0;
            const simdjson::dom::array items = element.get_array().value_unsafe();
            for (simdjson::dom::element item : items) {
                if (!append(item, depthLeft - 1, out, members)) return false;
                ++size;
            }
            out.close(at, size);
            return true;
        }
        case Type::OBJECT: {
            if (depthLeft == 0) return false;
            node.type = JsonNode::Type::Object;
            const std::size_t at = out.add(node);
            const std::size_t begin = members.size();
            const simdjson::dom::object object = element.get_object().value_unsafe();
            for (const auto [key, member] : object) members.emplace_back(key, member);
            // An insertion sort, stable: an object has a handful of members, often in order.
            for (std::size_t i = begin + 1; i < members.size(); ++i)
                for (std::size_t j = i; j > begin && members[j].first < members[j - 1].first; --j)
                    std::swap(members[j], members[j - 1]);
            std::size_t size = 0;
            for (std::size_t i = begin; i < members.size(); ++i) {
                if (i + 1 < members.size() && members[i + 1].first == members[i].first) continue;
                const Member member = members[i];  // the scratch grows below
                out.addText(member.first);
                if (!append(member.second, depthLeft - 1, out, members)) return false;
                ++size;
            }
            members.resize(begin);
            out.close(at, size);
            return true;
        }
        case Type::INT64: {
            const std::int64_t n = element.get_int64().value_unsafe();
            if (n < 0) {
                node.type = JsonNode::Type::Integer;
                node.integer = n;
            } else {
                node.type = JsonNode::Type::Unsigned;
                node.unsignedInteger = static_cast<std::uint64_t>(n);
            }
            break;
        }
        case Type::UINT64:
            node.type = JsonNode::Type::Unsigned;
            node.unsignedInteger = element.get_uint64().value_unsafe();
            break;
        case Type::DOUBLE:
            node.type = JsonNode::Type::Float;
            node.number = element.get_double().value_unsafe();
            break;
        case Type::STRING:
            out.addText(element.get_string().value_unsafe());
            return true;
        case Type::BOOL:
            node.type = JsonNode::Type::Boolean;
            node.boolean = element.get_bool().value_unsafe();
            break;
        case Type::NULL_VALUE:
            break;
    }
    out.add(node);
    return true;
}

JsonReadResult failure(std::string_view text, const TextError& error) {
    return {std::nullopt, "parse error at " + positionOf(text, error.offset) + ": " + error.cause};
}

}  // namespace

bool isUtf8(std::string_view text) {
    return simdjson::validate_utf8(text.data(), text.size());
}

JsonReadResult readJson(std::string_view text, const JsonLimits& limits) {
    return JsonReader().read(text, limits);
}

JsonReader::JsonReader() : parser_(std::make_unique<simdjson::dom::parser>()) {}

JsonReader::~JsonReader() = default;

JsonReadResult JsonReader::read(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return {std::nullopt, "text is " + std::to_string(text.size()) +
                                  " bytes, over the limit of " + std::to_string(limits.maxBytes)};
    }
    if (auto value = readFast(*parser_, text, limits.maxDepth)) return {std::move(*value), {}};
    if (const auto error = scanStructure(text, limits.maxDepth)) return failure(text, *error);

    json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_discarded()) return {std::move(value), {}};

    ErrorFinder finder;
    json::sax_parse(text, &finder);
    return failure(text, finder.error.value_or(TextError{0, "rejected by the parser"}));
}

JsonDocumentResult JsonReader::readDocument(std::string_view text, const JsonLimits& limits) {
    simdjson::dom::element root;
    if (text.size() <= limits.maxBytes &&
        parser_->parse(text.data(), text.size()).get(root) == simdjson::SUCCESS) {
        JsonDocument document;
        document.clear();
        // About a node for every 8 bytes of content, and less text than it has.
        document.reserve(text.size() / 8 + 1, text.size() / 2);
        std::vector<Member> members;
        if (append(root, limits.maxDepth, document, members)) {
            document.shrinkToFit();
            return {std::move(document), {}};
        }
    }
    // What the fast reader refuses, the careful way reads or tells about.
    auto read = this->read(text, limits);
    if (!read) return {std::nullopt, std::move(read.error)};
    return {JsonDocument::from(*read.value), {}};
}

}  // namespace engine
