#pragma once

#include <string>

#include "engine/ui/graphic.hpp"

namespace engine {

// Where lines sit in a text's box; content gives the number.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A label. Headless there are no fonts: the words and their style are the data.
class Text : public Graphic {
public:
    static void describe(ClassBuilder<Text>& c);

    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
};

}  // namespace engine
