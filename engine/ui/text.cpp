/*
 * Describes a label's words and style as named fields, on top of what Graphic describes.
 */
#include "engine/ui/text.hpp"

#include "engine/core/field_codec.hpp"

namespace engine {

void Text::describe(ClassBuilder<Text>& c) {
    c.base<Graphic>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment);
}

}  // namespace engine
