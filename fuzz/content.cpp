// Content files: an object, template or scene document as the game loads and checks it,
// against the real content's templates.
#include "app/common/components.hpp"
#include "engine/content/tree_builder.hpp"
#include "engine/json/read_json.hpp"
#include "engine/resources/resources.hpp"
#include "engine/world/world.hpp"
#include "fuzz_support.hpp"

namespace {

engine::World& world() {
    static engine::World* made = [] {
        app::registerAllComponents();
        std::vector<std::string> problems;
        return new engine::World(
            {.resources = engine::Resources::loadFolder(GAME_CONTENT, problems)});
    }();
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = engine::readJson(fuzz::text(data, size));
    if (!read) return 0;
    engine::TreeBuilder object(world(), "fuzz.json");
    object.build(*read.value);
    engine::TreeBuilder scene(world(), "scenes/fuzz.json");
    scene.buildScene(*read.value);
    return 0;
}
