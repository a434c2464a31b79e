#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/json_document.hpp"
#include "engine/resources/assets.hpp"

namespace engine {

// Everything under content/: the build list, scenes, templates, sprites, sounds
// and texts, by resource path (the file's path below content/ without its
// extension). Immutable once loaded, so game instances can share it.
class Resources {
public:
    Resources();
    ~Resources();

    // Reads a whole content folder. Every problem is reported as
    // "<file>: <what is wrong>"; a caller with errors must not start the game. With
    // `WhenUsed`, each scene and template is parsed when it is first asked for, and
    // problems only parsing finds are told by parseAll().
    enum class Parsing { Now, WhenUsed };
    static std::shared_ptr<Resources> loadFolder(const std::filesystem::path& root,
                                                 std::vector<std::string>& errors,
                                                 Parsing parsing = Parsing::Now);
    // Parses every scene and template not parsed yet and returns what is wrong: each
    // malformed file, which is then missing, and each scene of the build list that is
    // missing.
    std::vector<std::string> parseAll() const;
    // Of every file loaded, its path and what was read of it: the same content folder
    // gives the same value, and any change to it another one.
    std::size_t digest() const { return digest_; }

    // Building content in code, for tests and tools.
    void setBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
    void addScene(std::string name, nlohmann::json data);
    void addTemplate(std::string path, nlohmann::json data);
    void addSprite(Sprite sprite);
    void addClip(AudioClip clip);
    void addText(TextAsset text);

    const std::filesystem::path& root() const { return root_; }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int buildIndex(std::string_view scene) const;  // -1 when not in the build list
    const JsonDocument* scene(std::string_view name) const;
    const JsonDocument* templateData(std::string_view path) const;
    const Sprite* sprite(std::string_view path) const;
    const AudioClip* clip(std::string_view path) const;
    const TextAsset* text(std::string_view path) const;
    std::vector<std::string> templatePaths() const;
    std::vector<std::string> sceneNames() const;

private:
    template <class T>
    using ByPath = std::map<std::string, T, std::less<>>;
    std::filesystem::path root_;
    std::vector<std::string> buildList_;
    std::size_t digest_ = 0;
    // A scene's or a template's data, parsed once, by whichever instance asks first.
    class Document;
    ByPath<std::unique_ptr<Document>> scenes_, templates_;
    ByPath<Sprite> sprites_;
    ByPath<AudioClip> clips_;
    ByPath<TextAsset> texts_;
};

// Sizes read from file headers, so loading needs no decoder.
std::optional<glm::vec2> pngSize(const std::filesystem::path& file);
std::optional<double> wavLength(const std::filesystem::path& file);

}  // namespace engine
