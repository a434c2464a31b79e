
/*
 * Draws small 3D scenes and checks the pixels that come back, covering lighting, depth, blending,
 * scale and the outline of each shape. The helpers build JSON nodes for a camera, a shape or a
 * light. A test makes them in a fresh UiWorld, draws it through the fixture, then reads single
 * pixels or the whole window. Scenes are rebuilt for every case, so nothing carries over except
 * what a test keeps on purpose, such as the reference picture or area from its first case.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "render_fixture.hpp"

using nlohmann::json;

namespace {

// Both the camera's background and the expected colour of empty pixels. Its red is 0.2 * 255 = 51,
// and two tests count pixels with red above 100 as shape, so a red past about 0.39 here would make
// them count sky.
const glm::vec3 kSky{0.2f, 0.3f, 0.4f};

// A camera at the origin looking along +Z, the way every case here looks.
json camera(glm::vec3 position = {0, 0, 0}, glm::vec3 rotation = {0, 0, 0}, float fov = 60) {
    // The extra braces round the component matter: nlohmann reads a list of string-keyed pairs as
    // an object, and the outer pair makes "components" an array holding that one object.
    return {{"name", "Camera"},
            {"position", {position.x, position.y, position.z}},
            {"rotation", {rotation.x, rotation.y, rotation.z}},
            {"components",
             {{{"type", "Camera"},
               {"fieldOfView", fov},
               {"backgroundColor", {kSky.r, kSky.g, kSky.b, 1}}}}}};
}

// Sets the Visual's size and leaves the object's scale out; a caller that needs a scale adds the
// key to the returned JSON.
json shape(const char* name, glm::vec3 position, glm::vec3 size, glm::vec4 color,
           const char* kind = "box") {
    return {{"name", name},
            {"position", {position.x, position.y, position.z}},
            {"components",
             {{{"type", "Visual"},
               {"shape", kind},
               {"size", {size.x, size.y, size.z}},
               {"color", {color.r, color.g, color.b, color.a}}}}}};
}

// With no rotation the light shines along +Z, the way the camera looks, and so falls squarely on
// the face turned to the camera.
json light(glm::vec3 rotation, float intensity, glm::vec3 color = {1, 1, 1}) {
    return {
        {"name", "Light"},
        {"rotation", {rotation.x, rotation.y, rotation.z}},
        {"components",
         {{{"type", "Light"}, {"intensity", intensity}, {"color", {color.r, color.g, color.b}}}}}};
}

using WorldRendererTest = RenderTest;

TEST_F(WorldRendererTest, ABoxFacingTheCameraIsLitByTheSceneLight) {
    struct Case {
        const char* what;
        json light;  // null: none
        float red;   // the lit face's red, 0..1
    };
    // The expected red is 0.35 + 0.65 * intensity * cosine of the angle, with the cosine held at 0
    // for a light from behind. At 60 degrees that is 0.35 + 0.65 * 0.5 = 0.675. The 0.35 does not
    // take the light's colour, so a green light still leaves a red box at 0.35.
    const Case cases[] = {
        {"head-on", light({0, 0, 0}, 1), 1.f},
        {"from behind the box", light({0, 180, 0}, 1), 0.35f},
        {"at 60 degrees", light({60, 0, 0}, 1), 0.35f + 0.65f * 0.5f},
        {"half as strong", light({0, 0, 0}, 0.5f), 0.35f + 0.65f * 0.5f},
        {"green light on red", light({0, 0, 0}, 1, {0, 1, 0}), 0.35f},
        {"no light: its own colour", nullptr, 1.f},
    };
    for (const Case& c : cases) {
        UiWorld scene;
        scene.make(camera());
        scene.make(shape("Box", {0, 0, 5}, {2, 2, 2}, {1, 0, 0, 1}));
        if (!c.light.is_null()) scene.make(c.light);
        draw(scene.world);
        EXPECT_TRUE(near(window.pixel(centre().x, centre().y), bytes({c.red, 0, 0}))) << c.what;
        EXPECT_TRUE(near(window.pixel(0, 0), bytes(kSky))) << c.what;
    }
}

TEST_F(WorldRendererTest, WithoutACameraOnlyADarkClear) {
    UiWorld scene;
    scene.make(shape("Box", {0, 0, 5}, {2, 2, 2}, {1, 0, 0, 1}));
    draw(scene.world);
    // The box would cover this pixel if anything were drawn, so the dark clear here shows that the
    // shape was skipped.
    EXPECT_TRUE(near(window.pixel(centre().x, centre().y), bytes({0.1f, 0.1f, 0.11f})));
}

TEST_F(WorldRendererTest, ANearBoxHidesAFarOneInEitherOrder) {
    for (bool nearFirst : {true, false}) {
        UiWorld scene;
        scene.make(camera());
        json nearBox = shape("Near", {0, 0, 5}, {1, 1, 1}, {0, 1, 0, 1});
        json farBox = shape("Far", {0, 0, 10}, {6, 6, 1}, {1, 0, 0, 1});
        scene.make(nearFirst ? nearBox : farBox);
        scene.make(nearFirst ? farBox : nearBox);
        draw(scene.world);
        EXPECT_TRUE(near(window.pixel(centre().x, centre().y), {0, 255, 0})) << nearFirst;
        // Thirty pixels to the right is past the near box's edge but still on the far one. Without
        // this check the test would pass even if the far box were never drawn.
        EXPECT_TRUE(near(window.pixel(centre().x + 30, centre().y), {255, 0, 0})) << nearFirst;
    }
}

TEST_F(WorldRendererTest, TranslucentShapesBlendBackToFrontOverOpaqueOnes) {
    struct Case {
        const char* what;
        std::vector<json> shapes;  // made in this order
        glm::vec3 expected;
    };
    const json wall = shape("Wall", {0, 0, 12}, {40, 40, 1}, {1, 0, 0, 1});
    // A translucent box must blend once per pixel: were its back face blended too, a lone box at
    // alpha 0.5 would leave 0.25 of the wall's red, not 0.5.
    const json nearGreen = shape("Green", {0, 0, 5}, {1, 1, 0.1f}, {0, 1, 0, 0.5f});
    const json farBlue = shape("Blue", {0, 0, 8}, {2, 2, 0.1f}, {0, 0, 1, 0.5f});
    // Traced for the second case: the red wall, then blue at half gives (0.5, 0, 0.5), then green
    // at half gives (0.25, 0.5, 0.25). Blending in the order made would give another colour. The
    // last case shows that translucent shapes are still tested against the depth of opaque ones.
    const Case cases[] = {
        {"over the wall made after it", {farBlue, wall}, {0.5f, 0, 0.5f}},
        {"near over far, made near first", {nearGreen, farBlue, wall}, {0.25f, 0.5f, 0.25f}},
        {"hidden behind the wall",
         {wall, shape("Behind", {0, 0, 14}, {4, 4, 1}, {0, 0, 1, 0.5f})},
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        UiWorld scene;
        scene.make(camera());
        for (const json& s : c.shapes) scene.make(s);
        draw(scene.world);
        EXPECT_TRUE(near(window.pixel(centre().x, centre().y), bytes(c.expected))) << c.what;
    }
}

// The object's scale, a parent's and the Visual's size multiply once, and a
// mirrored object still shows its outer faces lit as they are.
TEST_F(WorldRendererTest, SizeTimesScaleGivesTheSamePicture) {
    struct Case {
        const char* what;
        glm::vec3 parentScale, scale, size;
    };
    // Every row multiplies out to a box 2 units along each axis, for example 1 * 2 * 1, 2 * 1 * 1
    // and 1 * 4 * 0.5 for the uneven parts. A new row must do the same, as all are compared with
    // the first.
    const Case cases[] = {
        {"size only", {1, 1, 1}, {1, 1, 1}, {2, 2, 2}},
        {"the object's scale", {1, 1, 1}, {2, 2, 2}, {1, 1, 1}},
        {"a parent's scale", {4, 4, 4}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}},
        {"uneven parts", {1, 2, 1}, {2, 1, 4}, {1, 1, 0.5f}},
        {"mirrored", {1, 1, 1}, {-2, 2, 2}, {1, 1, 1}},
    };
    std::vector<std::uint8_t> first;
    for (const Case& c : cases) {
        UiWorld scene;
        // From above and to one side three faces of the box show, so a wrong size on any axis, or
        // a face lost to mirroring, changes the picture.
        scene.make(camera({0, 2, 0}, {20, 30, 0}));
        scene.make(light({50, -30, 0}, 1));
        json box = shape("Box", {0, 0, 0}, c.size, {0.9f, 0.6f, 0.2f, 1});
        box["scale"] = {c.scale.x, c.scale.y, c.scale.z};
        scene.make({{"name", "Parent"},
                    {"position", {2, 0, 5}},
                    {"scale", {c.parentScale.x, c.parentScale.y, c.parentScale.z}},
                    {"children", {box}}});
        draw(scene.world);
        auto pixels = window.pixels();
        // The first case becomes the reference. The count of lit pixels guards it: if no box were
        // drawn, all the empty pictures would agree and the test would pass.
        if (first.empty()) {
            int lit = 0;
            for (std::size_t i = 0; i < pixels.size(); i += 3) lit += pixels[i] > 100;
            ASSERT_GT(lit, 1000);  // the box is there: the sky's red is 51
            first = pixels;
            continue;
        }
        // Counts colour bytes, not pixels, so one differing pixel can add up to three.
        std::size_t differing = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            if (std::abs(int(pixels[i]) - int(first[i])) > 2) ++differing;
        EXPECT_LT(differing, 20u) << c.what;  // a few edge pixels may round either way
    }
}

// Seen from high above through a narrow view, a unit shape's outline: the
// square of a box or a plane, the disc of the round ones.
TEST_F(WorldRendererTest, EveryShapeFillsItsBox) {
    struct Case {
        const char* shape;
        float area;  // of the unit square's
    };
    const Case cases[] = {{"box", 1.f},
                          {"plane", 1.f},
                          {"sphere", 0.785f},
                          {"cylinder", 0.785f},
                          {"capsule", 0.785f}};
    float square = 0;
    for (const Case& c : cases) {
        UiWorld scene;
        // A view of 1 degree from 100 units up is almost parallel, so the box's top, half a unit
        // nearer than the plane, covers only about 1% more area.
        scene.make(camera({0, 100, 0}, {90, 0, 0}, 1.f));
        scene.make(shape("Shape", {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1}, c.shape));
        draw(scene.world);
        auto pixels = window.pixels();
        int covered = 0;
        // White, half fogged at that distance, over a sky of red 51.
        for (std::size_t i = 0; i < pixels.size(); i += 3) covered += pixels[i] > 100;
        // The box has to stay first in the table, since its pixel count is the unit the others are
        // divided by. The round shapes' 0.785 is pi / 4, a disc's share of its square; 16 sides
        // give about 0.765, within the tolerance.
        if (square == 0) square = covered;
        EXPECT_NEAR(covered / square, c.area, 0.04f) << c.shape;
    }
}

}  // namespace
