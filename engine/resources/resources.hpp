#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/field_codec.hpp"

namespace engine {

// A picture by resource path; headless, its native size is what matters.
struct Sprite {
    std::string path;
    glm::vec2 size{0.f};
    std::filesystem::path file;  // empty for sprites made in memory
};

// A sound by resource path; headless, a clip is its name and its length.
struct AudioClip {
    std::string path;
    double length = 0;
    std::filesystem::path file;
};

struct TextAsset {
    std::string path;
    std::string text;
};

// A template named by a field ("UI/MainPanel"), instantiated later by the game.
struct TemplateRef {
    std::string path;
    explicit operator bool() const { return !path.empty(); }
};

// Everything under content/: the build list, scenes, templates, sprites, sounds
// and texts, by resource path (the file's path below content/ without its
// extension). Immutable once loaded, so game instances can share it.
class Resources {
public:
    // Reads a whole content folder. Every problem is reported as
    // "<file>: <what is wrong>"; a caller with errors must not start the game.
    static std::shared_ptr<Resources> loadFolder(const std::filesystem::path& root,
                                                 std::vector<std::string>& errors);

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
    const nlohmann::json* scene(std::string_view name) const;
    const nlohmann::json* templateData(std::string_view path) const;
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
    ByPath<nlohmann::json> scenes_, templates_;
    ByPath<Sprite> sprites_;
    ByPath<AudioClip> clips_;
    ByPath<TextAsset> texts_;
};

// Sizes read from file headers, so loading needs no decoder.
std::optional<glm::vec2> pngSize(const std::filesystem::path& file);
std::optional<double> wavLength(const std::filesystem::path& file);

template <>
struct FieldCodec<const Sprite*> {
    static void read(const Sprite*& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json write(const Sprite* v) {
        return v ? nlohmann::json(v->path) : nlohmann::json();
    }
};

template <>
struct FieldCodec<const AudioClip*> {
    static void read(const AudioClip*& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json write(const AudioClip* v) {
        return v ? nlohmann::json(v->path) : nlohmann::json();
    }
};

template <>
struct FieldCodec<const TextAsset*> {
    static void read(const TextAsset*& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json write(const TextAsset* v) {
        return v ? nlohmann::json(v->path) : nlohmann::json();
    }
};

template <>
struct FieldCodec<TemplateRef> {
    static void read(TemplateRef& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json write(const TemplateRef& v) {
        return v ? nlohmann::json(v.path) : nlohmann::json();
    }
};

}  // namespace engine
