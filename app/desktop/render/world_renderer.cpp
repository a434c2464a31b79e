/*
 * Draws the world's visible shapes with instancing, lit per vertex and fogged per pixel. The
 * constructor uploads one mesh and vertex array for each shape, all of them reading instance data
 * from a single shared buffer. Each draw clears the target, lets batch_ collect the enabled
 * visuals into instances and runs, uploads the instances once and passes the runs to drawRuns,
 * opaque before translucent. drawRuns depends on the program, uniforms and buffer binding that
 * draw has set up.
 */
#include "app/desktop/render/world_renderer.hpp"

#include <cstddef>
#include <cstdint>
#include <numbers>

#include "engine/core/transform.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/light.hpp"
#include "engine/graphics/visual.hpp"
#include "engine/world/world.hpp"

namespace desktop {

namespace {

// Light is worked out per vertex and each triangle takes one corner's: exact on
// flat faces, faceted on round ones (the look we want), and it leaves the
// per-pixel work, which a software renderer pays most for, to the fog alone.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
layout(location = 6) in mat3 normalMatrix;
layout(location = 9) in vec4 color;
layout(location = 10) in float glow;
uniform mat4 viewProjection;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform vec3 ambient;
flat out vec3 litColor;
flat out float alpha;
flat out float glowing;
void main() {
    gl_Position = viewProjection * (model * vec4(position, 1.0));
    float facing = max(dot(normalize(normalMatrix * normal), toLight), 0.0);
    litColor = mix(color.rgb * (ambient + lightColor * facing), color.rgb, glow);
    alpha = color.a;
    glowing = glow;
}
)";

// Glow sets a floor under the fog: at glow 1 a shape shows its own colour at any distance, while
// at 60 m one without glow keeps exp(-0.25), about 78%. Fog is mixed in before the alpha is
// applied, so a translucent shape stays as translucent far away.
const char* kFragmentShader = R"(#version 330 core
flat in vec3 litColor;
flat in float alpha;
flat in float glowing;
uniform vec3 fogColor;
uniform float fogScale;
out vec4 fragment;
void main() {
    float eyeDepth = 1.0 / gl_FragCoord.w;  // the distance ahead of the camera
    float clear = max(exp2(-fogScale * eyeDepth * eyeDepth), glowing);
    // Premultiplied, as the blending of translucent shapes expects.
    fragment = vec4(mix(fogColor, litColor, clear) * alpha, alpha);
}
)";

// Shade facing away from the light keeps this much of its colour; a face
// turned full to a light of intensity 1 shows its own colour.
constexpr float kAmbient = 0.35f;
// Fog is 1 - 1/e of the way to the background at 120 m ahead: the town's edge
// fades in gently while the streets nearby stay clear. As a power of two:
// exp(-(d / 120)^2) = exp2(-kFogScale * d^2).
constexpr float kFogScale = 1.f / (120.f * 120.f) / std::numbers::ln2_v<float>;
const glm::vec4 kNoCameraColor{0.1f, 0.1f, 0.11f, 1.f};

// Makes the bound vertex array read its instances from firstInstance on, so a run can start
// anywhere in the shared buffer without a base-instance draw call. The instance buffer must be
// bound to GL_ARRAY_BUFFER, because each pointer call records that binding.
void pointInstanceAttributes(std::size_t firstInstance) {
    const auto stride = static_cast<GLsizei>(sizeof(ShapeInstance));
    auto at = [&](std::size_t offset) {
        return reinterpret_cast<const void*>(firstInstance * sizeof(ShapeInstance) + offset);
    };
    // A matrix attribute takes one location a column: the model fills 2 to 5 and the normal matrix
    // 6 to 8, which is why the colour sits at 9.
    for (int column = 0; column < 4; ++column)
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(ShapeInstance, model) + column * sizeof(glm::vec4)));
    for (int column = 0; column < 3; ++column)
        glVertexAttribPointer(
            6 + column, 3, GL_FLOAT, GL_FALSE, stride,
            at(offsetof(ShapeInstance, normalMatrix) + column * sizeof(glm::vec3)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(ShapeInstance, color)));
    glVertexAttribPointer(10, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(ShapeInstance, glow)));
}

}  // namespace

WorldRenderer::WorldRenderer()
    : program_(kVertexShader, kFragmentShader),
      viewProjection_(program_.uniform("viewProjection")),
      toLight_(program_.uniform("toLight")),
      lightColor_(program_.uniform("lightColor")),
      ambient_(program_.uniform("ambient")),
      fogColor_(program_.uniform("fogColor")),
      fogScale_(program_.uniform("fogScale")) {
    // The loop index is the shape's enum value, and drawRuns looks its mesh up by the same value.
    for (int i = 0; i < kShapeCount; ++i) {
        Mesh& mesh = meshes_[i];
        IndexedMesh shape = indexedMesh(shapeMesh(static_cast<engine::Shape>(i)));
        mesh.count = static_cast<GLsizei>(shape.indices.size());
        glBindVertexArray(mesh.vertexArray.id());
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.id());
        glBufferData(GL_ARRAY_BUFFER, shape.vertices.size() * sizeof(MeshVertex),
                     shape.vertices.data(), GL_STATIC_DRAW);
        // The element buffer binding is part of the vertex array's state, so that array must
        // already be bound here.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.id());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, shape.indices.size() * sizeof(std::uint16_t),
                     shape.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        // From here on the pointers refer to the instance buffer. It has no data yet, but they
        // hold its name, so draw can fill it later.
        glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
        for (GLuint location = 2; location <= 10; ++location) {
            glEnableVertexAttribArray(location);
            // Advances once an instance instead of once a vertex.
            glVertexAttribDivisor(location, 1);
        }
        pointInstanceAttributes(0);
    }
    glBindVertexArray(0);
}

void WorldRenderer::draw(engine::World& world, glm::ivec2 drawable) {
    engine::Camera* camera = engine::Camera::main(world);
    glm::vec4 background = camera ? camera->backgroundColor : kNoCameraColor;
    glViewport(0, 0, drawable.x, drawable.y);
    // glClear obeys the scissor box and the write masks, so values left by earlier drawing could
    // keep parts of the last frame.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1.f);
    // glClearDepthf is OpenGL ES's, and desktop OpenGL's only from 4.1.
    epoxy_is_desktop_gl() ? glClearDepth(1.0) : glClearDepthf(1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The screen is cleared even without a camera. An empty drawable stops here, before its height
    // divides the aspect ratio.
    if (!camera || drawable.x <= 0 || drawable.y <= 0) return;

    glm::mat4 viewProjection =
        camera->projection(float(drawable.x) / float(drawable.y)) * camera->viewMatrix();
    batch_.collect(world.service<engine::Visuals>().enabled(), viewProjection,
                   camera->transform().position());
    if (batch_.instances.empty()) return;

    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
    if (engine::Light* light = world.findObjectOfType<engine::Light>()) {
        // The shader's dot product needs the vector towards the light, the reverse of the way it
        // shines.
        glm::vec3 toLight = -light->direction();
        // Ambient and direct light add up to 1 for a white light of intensity 1: a face turned
        // full to it gets 0.35 + 0.65 = 1, and one with a cosine of 0.5 gets 0.675.
        glm::vec3 color = light->color * light->intensity * (1.f - kAmbient);
        glUniform3fv(toLight_, 1, &toLight[0]);
        glUniform3fv(lightColor_, 1, &color[0]);
        glUniform3f(ambient_, kAmbient, kAmbient, kAmbient);
    } else {
        // Unlit, a shape shows its own colour.
        glUniform3f(lightColor_, 0.f, 0.f, 0.f);
        // toLight_ needs no value here, since its result is multiplied by a black light.
        glUniform3f(ambient_, 1.f, 1.f, 1.f);
    }
    // The same colour as the clear, so distant shapes melt into the background; only its first
    // three components are read.
    glUniform3fv(fogColor_, 1, &background[0]);
    glUniform1f(fogScale_, kFogScale);

    glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
    glBufferData(GL_ARRAY_BUFFER, batch_.instances.size() * sizeof(ShapeInstance),
                 batch_.instances.data(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Blending may still be on from the UI's drawing, which enables it.
    glDisable(GL_BLEND);
    drawRuns(batch_.opaque);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent shapes are still hidden by opaque ones in front, but write no depth, so they
    // cannot hide each other.
    glDepthMask(GL_FALSE);
    drawRuns(batch_.translucent);
    // Put back because a later depth clear would do nothing with the mask off.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void WorldRenderer::drawRuns(const std::vector<ShapeRun>& runs) {
    for (const ShapeRun& run : runs) {
        const Mesh& mesh = meshes_[static_cast<int>(run.shape)];
        glBindVertexArray(mesh.vertexArray.id());
        // Relies on draw having left the instance buffer bound; binding a vertex array does not
        // change GL_ARRAY_BUFFER.
        pointInstanceAttributes(run.first);
        // The engine's space is left-handed, so outward faces turn clockwise on
        // screen; a mirrored model turns them back.
        glFrontFace(run.mirrored ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(run.count));
    }
}

}  // namespace desktop
