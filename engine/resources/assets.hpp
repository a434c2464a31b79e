#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/field_codec_fwd.hpp"

namespace engine {

struct Picture;

// A picture by resource path; headless, its native size is what matters. A
// sprite made in memory (a downloaded picture) has its pixels instead of a file.
struct Sprite {
    std::string path;
    glm::vec2 size{0.f};
    std::filesystem::path file;  // empty for sprites made in memory
    std::shared_ptr<const Picture> pixels;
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

template <>
struct FieldCodec<const Sprite*> {
    static void read(const Sprite*& out, JsonView j, LoadContext& ctx);
    static void write(const Sprite* v, nlohmann::json& out);
};

template <>
struct FieldCodec<const AudioClip*> {
    static void read(const AudioClip*& out, JsonView j, LoadContext& ctx);
    static void write(const AudioClip* v, nlohmann::json& out);
};

template <>
struct FieldCodec<const TextAsset*> {
    static void read(const TextAsset*& out, JsonView j, LoadContext& ctx);
    static void write(const TextAsset* v, nlohmann::json& out);
};

template <>
struct FieldCodec<TemplateRef> {
    static void read(TemplateRef& out, JsonView j, LoadContext& ctx);
    static void write(const TemplateRef& v, nlohmann::json& out);
};

}  // namespace engine
