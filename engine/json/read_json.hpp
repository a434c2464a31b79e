#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/json_document.hpp"

namespace simdjson::dom {
class parser;
}

namespace engine {

// Bounds for JSON that comes from outside. Copying, comparing and printing a value
// recurse once per nesting level, so a value is never built deeper than maxDepth.
struct JsonLimits {
    std::size_t maxBytes = 4 << 20;
    int maxDepth = 64;  // open arrays/objects; a bare scalar has depth 0
};

struct JsonReadResult {
    std::optional<nlohmann::json> value;  // set on success
    std::string error;                    // on failure: what is wrong, with line and column
    explicit operator bool() const { return value.has_value(); }
};

struct JsonDocumentResult {
    std::optional<JsonDocument> document;  // set on success
    std::string error;                     // as JsonReadResult's
    explicit operator bool() const { return document.has_value(); }
};

// The one entry point for outside JSON: strict RFC 8259 (no comments, no trailing
// text, strings must be valid UTF-8). Never throws on bad input.
JsonReadResult readJson(std::string_view text, const JsonLimits& limits = {});

// Whether a text is well-formed UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF.
bool isUtf8(std::string_view text);

// Reads as readJson does, keeping its buffers from one text to the next: for many texts
// in a row (a folder of content), gone with the reader rather than kept to the end.
class JsonReader {
public:
    JsonReader();
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    JsonReadResult read(std::string_view text, const JsonLimits& limits = {});
    // The same value, taking the same texts and telling the same errors, as a read-only
    // document: far fewer allocations than nlohmann's tree, for content read in bulk.
    JsonDocumentResult readDocument(std::string_view text, const JsonLimits& limits = {});

private:
    std::unique_ptr<simdjson::dom::parser> parser_;
};

}  // namespace engine
