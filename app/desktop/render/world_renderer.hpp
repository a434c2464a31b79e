#pragma once

#include <array>

#include <glm/glm.hpp>

#include "app/desktop/render/gl_objects.hpp"
#include "app/desktop/render/shader_program.hpp"
#include "app/desktop/render/shape_batch.hpp"
#include "app/desktop/render/shape_mesh.hpp"

namespace engine {
class World;
}

namespace desktop {

// The 3D part of a frame: every drawn Visual in the main camera's view, lit by
// the scene's first enabled Light and an ambient term, fading with distance
// into the camera's background colour. One instanced draw per run of a shape
// (see ShapeBatch).
class WorldRenderer {
public:
    WorldRenderer();

    // Sets the viewport, clears colour and depth (to the camera's background,
    // or to a dark neutral colour when the scene has no camera) and draws.
    void draw(engine::World& world, glm::ivec2 drawable);

private:
    struct Mesh {
        GlVertexArray vertexArray;
        GlBuffer vertices, indices;
        GLsizei count = 0;  // indices
    };
    void drawRuns(const std::vector<ShapeRun>& runs);

    ShaderProgram program_;
    GLint viewProjection_, toLight_, lightColor_, ambient_, fogColor_, fogScale_;
    std::array<Mesh, kShapeCount> meshes_;
    GlBuffer instances_;
    ShapeBatch batch_;
};

}  // namespace desktop
