// Content files: an object, template or scene document as the game loads and checks it,
// against the real content's templates, both as a live build and as the start's check.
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

    // The start's check builds each template once and stands in for it after: it must find
    // what building every use whole finds.
    engine::CheckedTemplates checked;
    engine::TreeBuilder checkedObject(world(), "fuzz.json", &checked);
    checkedObject.build(*read.value);
    engine::TreeBuilder checkedScene(world(), "scenes/fuzz.json", &checked);
    checkedScene.buildScene(*read.value);
    if (checkedObject.errors() != object.errors() || checkedScene.errors() != scene.errors())
        __builtin_trap();
    return 0;
}
