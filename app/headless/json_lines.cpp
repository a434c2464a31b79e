#include "app/headless/json_lines.hpp"

#include <charconv>
#include <cmath>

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

void JsonLines::write(std::string_view type, nlohmann::ordered_json fields) {
    // Frames of 1/60 s add up with rounding noise; microseconds are plenty.
    double t = time_ ? std::round(time_->realtime() * 1e6) / 1e6 : 0.0;
    nlohmann::ordered_json line = {{"t", t}, {"type", type}};
    tidyNumbers(fields);
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace headless
