#include "app/headless/json_lines.hpp"

#include <charconv>
#include <cmath>

#include "engine/json/read_json.hpp"
#include "engine/time/time.hpp"

namespace headless {

void tidyNumbers(nlohmann::ordered_json& value) {
    if (value.is_structured()) {
        for (auto& element : value) tidyNumbers(element);
        return;
    }
    if (!value.is_number_float()) return;
    double d = value.get<double>();
    if (d == 0) {  // no "-0.0" from a rotation that came out as minus zero
        value = 0.0;
        return;
    }
    auto f = static_cast<float>(d);
    if (!std::isfinite(d) || static_cast<double>(f) != d) return;
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, f);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    value = shortest;
}

namespace {

using Json = nlohmann::ordered_json;

std::string dumped(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// True for well-formed UTF-8 with nothing that JSON escapes: the dump writes such a text
// as it is, and it is most of what a line holds.
bool writtenAsItIs(std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == '"' || c == '\\') return false;
    }
    return engine::isUtf8(text);
}

void writeText(std::string& out, std::string_view text) {
    if (!writtenAsItIs(text)) {
        out += dumped(Json(std::string(text)));
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// As the dump writes it on one line, without its byte-by-byte reading of every text.
void writeValue(std::string& out, const Json& value) {
    if (value.is_object()) {
        out += '{';
        const char* comma = "";
        for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
            out += comma;
            comma = ",";
            writeText(out, key);
            out += ':';
            writeValue(out, member);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        const char* comma = "";
        for (const auto& element : value.get_ref<const Json::array_t&>()) {
            out += comma;
            comma = ",";
            writeValue(out, element);
        }
        out += ']';
    } else if (value.is_string()) {
        writeText(out, value.get_ref<const std::string&>());
    } else {
        out += dumped(value);
    }
}

// The fields after the line's head, and its end.
template <class Fields, class Write>
void appendFields(std::string& line, const Fields& fields, Write write) {
    for (const auto& [key, value] : fields) {
        line += ',';
        writeText(line, key);
        line += ':';
        write(line, value);
    }
    line += "}\n";
}

}  // namespace

double JsonLines::now() const {
    // Frames of 1/60 s add up with rounding noise; microseconds are plenty.
    return time_ ? std::round(time_->realtime() * 1e6) / 1e6 : 0.0;
}

std::string JsonLines::begin(std::string_view type) {
    double t = now();
    if (t != lastT_ || lastTText_.empty()) {  // the lines of one frame share their "t"
        lastT_ = t;
        lastTText_ = dumped(Json(t));
    }
    std::string line = "{\"t\":" + lastTText_ + ",\"type\":";
    writeText(line, type);
    return line;
}

void JsonLines::write(std::string_view type, nlohmann::ordered_json fields) {
    tidyNumbers(fields);
    if (!fields.is_object() || fields.contains("t") || fields.contains("type")) {
        Json line = {{"t", now()}, {"type", type}};
        for (auto& [key, value] : fields.items()) line[key] = std::move(value);
        out_ << dumped(line) << '\n';
        return;
    }
    std::string line = begin(type);
    appendFields(line, fields.get_ref<const Json::object_t&>(), writeValue);
    out_ << line;
}

void JsonLines::writeTexts(std::string_view type, std::initializer_list<Text> fields) {
    std::string line = begin(type);
    appendFields(line, fields, writeText);
    out_ << line;
}

}  // namespace headless
