#pragma once

#include <string_view>

namespace kit {

// About how tall `words` stand set at `fontSize` in a box `width` wide, in
// the same pixels. Headless there are no fonts, so this errs tall: a glyph is
// taken as 0.55 of the size wide (a wide one, as in Chinese, the whole size),
// lines break at the box's edge or a newline, and a line is 1.25 sizes high.
float textHeight(std::string_view words, int fontSize, float width);

}  // namespace kit
