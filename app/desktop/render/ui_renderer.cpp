/*
 * Queues UI images, texts and fills as textured quads in window pixels and draws them in batches,
 * in the order they were added. Each of them goes through addQuad, which clips, tints and rotates
 * it and appends to two parallel lists: six vertices and one texture name a quad. flush uploads
 * and empties those lists. Canvas items go through addItems and then drawAdded, which may reuse
 * the cached bottom layer, while fillRect and drawText flush at once. beginFrame has to come
 * first, since the screen size it stores feeds the viewport, the shaders and the test for a
 * covering quad.
 */
#include "app/desktop/render/ui_renderer.hpp"

#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace desktop {

namespace {

// Positions are pixels from the bottom left: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 -
// 1 = -0.5.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 pictureUv;
out vec4 tint;
void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    pictureUv = uv;
    tint = color;
}
)";

// The tint is premultiplied, so the picture has to be as well for the product to suit the GL_ONE
// blending set in flush.
const char* kFragmentShader = R"(#version 330 core
in vec2 pictureUv;
in vec4 tint;
uniform sampler2D picture;
out vec4 fragment;
void main() {
    fragment = texture(picture, pictureUv) * tint;
}
)";

// Fills: for a software renderer the picture's lookup is most of a pixel's cost.
const char* kPlainFragmentShader = R"(#version 330 core
in vec4 tint;
out vec4 fragment;
void main() {
    fragment = tint;
}
)";

// The alignment's value counts three columns to a row, so the remainder is the column: 5 gives 2,
// Right.
LineAlign lineAlign(engine::TextAlignment alignment) {
    switch (static_cast<int>(alignment) % 3) {
        case 1:
            return LineAlign::Center;
        case 2:
            return LineAlign::Right;
        default:
            return LineAlign::Left;
    }
}

// Half-transparent red {1, 0, 0, 0.5} becomes {0.5, 0, 0, 0.5}: the blend function no longer
// scales the source by its alpha.
glm::vec4 premultiplied(glm::vec4 color) {
    return {glm::vec3(color) * color.a, color.a};
}

}  // namespace

engine::UiRect placeText(const engine::UiRect& box, glm::vec2 size,
                         engine::TextAlignment alignment) {
    int column = static_cast<int>(alignment) % 3;  // left, centre, right
    int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    // Negative when the text is larger than the box; the overflow is then shared out by the same
    // alignment.
    glm::vec2 slack = box.size() - size;
    // Y grows upwards, so the upper row takes all of the slack. A 60x20 text in a 100x40 box at
    // the origin with alignment 4 has column 1, row 1 and slack (40, 20), and lands at (20, 10).
    glm::vec2 at = box.min + glm::vec2(slack.x * column / 2.f, slack.y * (2 - row) / 2.f);
    at = glm::floor(at + 0.5f);
    return {at, at + size};
}

UiRenderer::UiRenderer(const std::filesystem::path& fontFile)
    : textured_(kVertexShader, kFragmentShader),
      plain_(kVertexShader, kPlainFragmentShader),
      texts_(fontFile) {
    // The vertex array records these pointers together with the buffer bound now, so flush can
    // refill the buffer without describing its layout again.
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);

    // One white texel stands for "no picture". drawQuads compares against its name to choose the
    // plain program.
    const unsigned char white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void UiRenderer::beginFrame(glm::ivec2 size) {
    // At least one pixel a side, because the vertex shader divides by this size.
    screen_ = glm::max(glm::vec2(size), glm::vec2(1.f));
    texts_.endFrame();
}

bool UiRenderer::addItems(const std::vector<engine::DrawItem>& items) {
    for (const engine::DrawItem& item : items) {
        clip_ = item.clip;
        if (auto* text = dynamic_cast<const engine::Text*>(item.graphic))
            addText(text->text, item.rect, text->fontSize * item.scale, item.color, text->alignment,
                    {item.zoom, item.restSize.x, item.graphic});
        else
            addImage(item);
    }
    // Otherwise a later fillRect or drawText would be cut to the last item's box.
    clip_.reset();
    return lastCover_.has_value();
}

void UiRenderer::drawAdded() {
    flush(Layers::Kept);
}

// Drawn at once and outside the layer cache. Quads still waiting from addItems would go out with
// it, uncached, so drawAdded belongs before this.
void UiRenderer::fillRect(const engine::UiRect& rect, glm::vec4 color) {
    addQuad(white_.id(), rect, {0, 0}, {1, 1}, color);
    flush();
}

void UiRenderer::drawText(std::string_view text, const engine::UiRect& box, float pixelSize,
                          glm::vec4 color, engine::TextAlignment alignment) {
    addText(text, box, pixelSize, color, alignment, {glm::vec2(1.f), box.size().x});
    flush();
}

// A graphic that is not an Image, or an Image without a sprite, ends as a plain box in the item's
// colour.
void UiRenderer::addImage(const engine::DrawItem& item) {
    auto* image = dynamic_cast<const engine::Image*>(item.graphic);
    GLuint texture = 0;
    if (image && image->sprite) texture = sprites_.texture(*image->sprite);
    // Filled from the left: the box and the picture are cut at the same place.
    engine::UiRect rect = item.rect;
    // A box from x = 10, 200 wide, with fill 0.25 ends at x = 60. If the item is rotated, it turns
    // about the centre of this cut box.
    rect.max.x = rect.min.x + rect.size().x * item.fill;
    addQuad(texture ? texture : white_.id(), rect, {0, 0}, {item.fill, 1}, item.color,
            item.rotation);
}

void UiRenderer::addText(std::string_view text, const engine::UiRect& box, float pixelSize,
                         glm::vec4 color, engine::TextAlignment alignment, TextZoom zoom) {
    // A mirrored item has a negative factor; the text keeps a positive size and stays readable.
    // The check below also keeps the division by factor.y from blowing up.
    glm::vec2 factor = glm::abs(zoom.factor);
    if (factor.x < 1e-3f || factor.y < 1e-3f) return;  // popped down to nothing
    // pixelSize already includes the zoom, so dividing gives the size at rest. The texture is then
    // scaled by factor / setZoom: at factor 2, one set at zoom 1 and 100 wide is drawn 200 wide,
    // as is one set at zoom 2 and 200 wide.
    auto [texture, setZoom] = texts_.getZoomed(zoom.id, text, pixelSize / factor.y, zoom.restWidth,
                                               factor.y, lineAlign(alignment));
    if (!texture) return;
    addQuad(texture->texture.id(),
            placeText(box, glm::vec2(texture->size) * factor / setZoom, alignment), {0, 0}, {1, 1},
            color);
}

void UiRenderer::addQuad(GLuint texture, engine::UiRect rect, glm::vec2 uvMin, glm::vec2 uvMax,
                         glm::vec4 color, float degrees) {
    // The cut is an upright box, so it applies to unrotated quads only; a rotated one is queued
    // whole.
    if (clip_ && degrees == 0.f) {
        engine::UiRect cut = engine::clipped(rect, clip_);
        glm::vec2 size = rect.size();
        // Nothing left to see. The tests on size also guard the divisions below.
        if (cut.size().x <= 0.f || cut.size().y <= 0.f || size.x <= 0.f || size.y <= 0.f) return;
        // The picture is cut where the box is: its first row stays at the top.
        glm::vec2 from = (cut.min - rect.min) / size, to = (cut.max - rect.min) / size;
        // V runs down while y runs up, hence the swapped ends. A box over y 0..100 cut to 50..100
        // has from.y = 0.5 and to.y = 1, which gives v from 0 to 0.5, the picture's top half.
        glm::vec2 uvFrom{glm::mix(uvMin.x, uvMax.x, from.x), glm::mix(uvMax.y, uvMin.y, to.y)};
        glm::vec2 uvTo{glm::mix(uvMin.x, uvMax.x, to.x), glm::mix(uvMax.y, uvMin.y, from.y)};
        rect = cut;
        uvMin = uvFrom;
        uvMax = uvTo;
    }
    glm::vec4 tint = premultiplied(color);
    const bool opaque = texture == white_.id() || sprites_.opaque(texture);
    const bool coversScreen = glm::all(glm::lessThanEqual(rect.min, glm::vec2(0.f))) &&
                              glm::all(glm::greaterThanEqual(rect.max, screen_));
    // Taken before the push, so it is this quad's own index. Tested on the clipped rectangle,
    // since a clip may uncover part of the screen.
    if (opaque && coversScreen && degrees == 0.f && tint.a >= 1.f) lastCover_ = textures_.size();
    // Quad i owns textures_[i] and vertices 6i to 6i + 5; flush and drawQuads rely on the two
    // lists staying in step.
    textures_.push_back(texture);
    // A picture's first row is its top, at the box's upper edge.
    Vertex bottomLeft{rect.min, {uvMin.x, uvMax.y}, tint};
    Vertex bottomRight{{rect.max.x, rect.min.y}, uvMax, tint};
    Vertex topRight{rect.max, {uvMax.x, uvMin.y}, tint};
    Vertex topLeft{{rect.min.x, rect.max.y}, uvMin, tint};
    if (degrees != 0.f) {
        glm::vec2 centre = rect.center();
        // Positive degrees turn counterclockwise, as y points up: at 90 the offset (1, 0) becomes
        // (0, 1).
        float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
        for (Vertex* v : {&bottomLeft, &bottomRight, &topRight, &topLeft}) {
            glm::vec2 d = v->position - centre;
            v->position = centre + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
        }
    }
    vertices_.insert(vertices_.end(),
                     {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

void UiRenderer::flush(Layers layers) {
    if (vertices_.empty()) return;
    glViewport(0, 0, static_cast<GLsizei>(screen_.x), static_cast<GLsizei>(screen_.y));
    // A host may leave these set, and a frame whose world is hidden starts here.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program, and drawQuads may switch to either, so both get the size.
    for (const Program* program : {&plain_, &textured_}) {
        glUseProgram(program->shader.id());
        glUniform2f(program->screenSize, screen_.x, screen_.y);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(),
                 GL_STREAM_DRAW);
    // Only from the last quad that hides all below it; a layer starts with one.
    std::size_t first = 0, kept = 0;
    if (layers == Layers::Kept && lastCover_) {
        first = *lastCover_;
        // The cache is given only the quads from the cover on, so its counts are relative to
        // first; the callback adds first back.
        const auto bytes = std::as_bytes(std::span(vertices_)).subspan(first * 6 * sizeof(Vertex));
        kept = layer_.use(bytes, std::span(textures_).subspan(first), 6 * sizeof(Vertex),
                          glm::ivec2(screen_),
                          [&](std::size_t count) { drawQuads(first, first + count); });
    }
    // The copy goes first because the remaining quads blend over it. With 20 quads, a cover at 3
    // and 10 kept, the layer supplies 3 to 12 and 13 to 19 are drawn.
    if (kept) layer_.copy();
    drawQuads(first + kept, textures_.size());
    glBindVertexArray(0);
    vertices_.clear();
    textures_.clear();
    // It indexes the list just emptied, so it must not outlive it.
    lastCover_.reset();
}

// Merges only neighbours, because blending depends on order: textures A A B A take three draw
// calls. The local binding state starts empty, so each call sets its own program and texture
// whatever was bound before.
void UiRenderer::drawQuads(std::size_t first, std::size_t end) {
    GLuint bound = 0;
    const Program* current = nullptr;
    for (std::size_t run = first; run < end;) {
        const GLuint texture = textures_[run];
        std::size_t next = run + 1;
        while (next < end && textures_[next] == texture) ++next;
        const Program* program = texture == white_.id() ? &plain_ : &textured_;
        if (std::exchange(current, program) != program) glUseProgram(program->shader.id());
        if (std::exchange(bound, texture) != texture) glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run * 6),
                     static_cast<GLsizei>((next - run) * 6));
        run = next;
    }
}

}  // namespace desktop
