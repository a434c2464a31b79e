/*
 * Holds a game's content, read from a folder or added by code, and finds it by path. loadFolder
 * walks the files in sorted order, gathers errors instead of stopping, and mixes what it reads
 * into a digest. JSON files become Documents that keep their text until first asked for, or until
 * parseAll; pictures and sounds give up just their size or length. The field codecs at the end
 * turn paths in JSON into pointers to these entries and back.
 */
#include "engine/resources/resources.hpp"

#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/json/read_json.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readFile(const fs::path& file) {
    // Opened at the end so that tellg gives the size to allocate; the read then starts over from
    // the beginning.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

// PNG stores numbers this way: bytes 00 00 02 80 are 640.
std::uint32_t bigEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// WAV stores numbers this way: bytes 44 AC 00 00 are 44100.
std::uint32_t littleEndian32(const unsigned char* p) {
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

template <class Map>
auto* lookup(const Map& map, std::string_view key) {
    // The key goes to find as a string_view, so the map has to accept one for its look-up.
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

std::optional<glm::vec2> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Eight bytes of signature, four of chunk length, the name IHDR, then width at 16 and height
    // at 20: 24 bytes are enough, and a shorter file is refused.
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, header) ||
        std::string_view((char*)header + 12, 4) != "IHDR")
        return std::nullopt;
    return glm::vec2(bigEndian32(header + 16), bigEndian32(header + 20));
}

// Walks the chunk headers only: the samples themselves are never read here.
std::optional<double> wavLength(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, sizeof riff) || std::string_view(riff, 4) != "RIFF" ||
        std::string_view(riff + 8, 4) != "WAVE")
        return std::nullopt;
    // Zero until a format chunk is read, so samples that come before it give no length rather than
    // a division by zero.
    std::uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        std::string_view id(reinterpret_cast<const char*>(chunk), 4);
        std::uint32_t size = littleEndian32(chunk + 4);
        // The chunk's stated size is enough: 352800 bytes at 176400 per second last 2 seconds.
        if (id == "data")
            return byteRate ? std::optional<double>(double(size) / byteRate) : std::nullopt;
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        std::streamoff skip = size + (size & 1);
        if (id == "fmt " && size >= 12) {
            unsigned char format[12];
            if (!in.read(reinterpret_cast<char*>(format), sizeof format)) return std::nullopt;
            // Bytes per second lie at offset 8 of the format chunk. The 12 bytes read here come
            // off the skip, so a 16-byte chunk leaves 4 to pass over.
            byteRate = littleEndian32(format + 8);
            skip -= sizeof format;
        }
        in.seekg(skip, std::ios::cur);
    }
    return std::nullopt;
}

class Resources::Document {
public:
    explicit Document(const nlohmann::json& data)
        : data_(std::make_unique<const JsonDocument>(JsonDocument::from(data))) {
        // Spends the flag, so that data() returns what was given here instead of parsing an empty
        // text over it.
        std::call_once(parsed_, [] {});
    }
    Document(std::string file, std::string text) : file_(std::move(file)), text_(std::move(text)) {}

    // Null when the file is malformed.
    const JsonDocument* data(JsonReader* reader = nullptr) const {
        // The first caller parses while others asking at the same time wait, which lets const
        // look-ups from several threads share a document. A failure is kept too: later calls
        // return null without trying again.
        std::call_once(parsed_, [&] {
            std::optional<JsonReader> own;
            auto parsed = (reader ? *reader : own.emplace()).readDocument(text_);
            std::string().swap(text_);  // the text is not needed once parsed
            if (!parsed) {
                error_ = file_ + ": " + parsed.error;
                return;
            }
            // A generated file says so in a member of its own, which is not content.
            JsonDocument& data = *parsed.document;
            // Removed before the document becomes const. A "generated" member that is not a string
            // stays, as content.
            if (auto generated = data.root().find("generated"); generated && generated->is_string())
                data.eraseRootMember("generated");
            data_ = std::make_unique<const JsonDocument>(std::move(data));
        });
        return data_.get();
    }
    // Empty until data() has run, so ask for the data first; afterwards it tells a malformed file
    // from a good one.
    const std::string& error() const { return error_; }

private:
    mutable std::once_flag parsed_;
    std::string file_;
    mutable std::string text_;
    mutable std::unique_ptr<const JsonDocument> data_;
    mutable std::string error_;
};

std::shared_ptr<Resources> Resources::loadFolder(const fs::path& root,
                                                 std::vector<std::string>& errors,
                                                 Parsing parsing) {
    auto resources = std::make_shared<Resources>();
    resources->root_ = root;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        errors.push_back(root.string() + ": not a content folder");
        return resources;
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    // The walk's order is unspecified; sorting makes the digest and the order of errors the same
    // for the same files.
    std::sort(files.begin(), files.end());

    std::size_t& digest = resources->digest_;
    auto mix = [&digest](std::string_view part) {
        // Multiplying after each part makes the result depend on the order of parts, not just on
        // which ones were mixed in.
        digest = (digest ^ std::hash<std::string_view>{}(part)) * 0x100000001b3;
    };
    for (const auto& file : files) {
        // The walk yields paths below `root`, so no look-up of the disk is needed.
        std::string relative = file.lexically_relative(root).generic_string();
        std::string ext = file.extension().string();
        // The key is the path without its extension: "UI/MainPanel.json" becomes "UI/MainPanel".
        std::string path = relative.substr(0, relative.size() - ext.size());
        // Done before the extension is looked at, so adding or renaming a file of another kind
        // changes the digest as well.
        mix(relative);
        if (ext == ".json") {
            auto text = readFile(file);
            if (!text) {
                errors.push_back(relative + ": cannot be read");
                continue;
            }
            mix(*text);
            // Parsed at once and kept out of the templates; its order of names becomes the scenes'
            // build indices.
            if (relative == "build.json") {
                auto parsed = readJson(*text);
                if (!parsed) {
                    errors.push_back(relative + ": " + parsed.error);
                    continue;
                }
                const auto& scenes =
                    parsed.value->is_object() ? (*parsed.value)["scenes"] : nlohmann::json();
                if (!scenes.is_array()) {
                    errors.push_back(relative + ": expected {\"scenes\": [names]}");
                    continue;
                }
                for (const auto& name : scenes) {
                    if (name.is_string())
                        resources->buildList_.push_back(name.get<std::string>());
                    else
                        errors.push_back(relative + ": a scene name must be a text");
                }
            } else {
                auto document = std::make_unique<Document>(relative, std::move(*text));
                // The prefix is seven characters long: "scenes/town" is stored as the scene
                // "town", while other JSON files keep their whole path as templates.
                if (path.starts_with("scenes/"))
                    resources->scenes_[path.substr(7)] = std::move(document);
                else
                    resources->templates_[path] = std::move(document);
            }
        } else if (ext == ".png") {
            auto size = pngSize(file);
            if (!size) {
                errors.push_back(relative + ": not a PNG picture");
                continue;
            }
            // The digest takes in the size alone, so repainting a picture at the same size leaves
            // it unchanged. Sounds likewise count by length.
            mix(std::to_string(size->x) + "x" + std::to_string(size->y));
            resources->addSprite({path, *size, file});
        } else if (ext == ".wav") {
            auto length = wavLength(file);
            if (!length) {
                errors.push_back(relative + ": not a WAV sound");
                continue;
            }
            mix(std::to_string(*length));
            resources->addClip({path, *length, file});
        } else if (ext == ".txt") {
            auto text = readFile(file).value_or("");
            mix(text);
            resources->addText({path, std::move(text)});
        }
        // Other files (fonts, notes) belong to front ends.
    }
    // Without this, documents are parsed when first asked for, and a malformed one shows up as a
    // null result instead of an entry in errors.
    if (parsing == Parsing::Now) {
        auto problems = resources->parseAll();
        errors.insert(errors.end(), problems.begin(), problems.end());
    }
    return resources;
}

std::vector<std::string> Resources::parseAll() const {
    std::vector<const Document*> documents;
    for (const auto* group : {&scenes_, &templates_})
        for (const auto& [path, document] : *group) documents.push_back(document.get());
    JsonReader reader;  // its buffers serve every file in turn
    // Parsing comes before error() is read below, since it is what fills in the errors. Documents
    // parsed earlier are not parsed again.
    for (const auto* document : documents) document->data(&reader);
    // Told in the order of the files' paths, as the folder is read.
    std::vector<std::string> errors;
    for (const auto* document : documents)
        if (!document->error().empty()) errors.push_back(document->error());
    // Each message begins with its file's path, so sorting the texts merges scenes and templates
    // into one order.
    std::sort(errors.begin(), errors.end());
    // Checked last, when the scenes are parsed and a look-up costs no more than finding the name.
    for (const auto& name : buildList_)
        if (!scene(name)) errors.push_back("build.json: no scene \"" + name + "\" in scenes/");
    return errors;
}

Resources::Resources() = default;
Resources::~Resources() = default;

void Resources::addScene(std::string name, nlohmann::json data) {
    // Adding a name again destroys the former document, and with it the data that earlier look-ups
    // pointed to. The same holds for templates.
    scenes_[std::move(name)] = std::make_unique<Document>(data);
}
void Resources::addTemplate(std::string path, nlohmann::json data) {
    templates_[std::move(path)] = std::make_unique<Document>(data);
}
void Resources::addSprite(Sprite sprite) {
    // The entry is found by path before the sprite is moved into it. Adding a path again
    // overwrites the entry in place, so a pointer to it then shows the new sprite.
    sprites_[sprite.path] = std::move(sprite);
}
void Resources::addClip(AudioClip clip) {
    clips_[clip.path] = std::move(clip);
}
void Resources::addText(TextAsset text) {
    texts_[text.path] = std::move(text);
}

int Resources::buildIndex(std::string_view scene) const {
    // With the list "menu", "town", the scene "town" has index 1. A name listed twice gives its
    // first place.
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == scene) return int(i);
    return -1;
}

// May parse on the first call. Null stands for an unknown name and for a malformed file alike. The
// result belongs to the document held here.
const JsonDocument* Resources::scene(std::string_view name) const {
    auto document = lookup(scenes_, name);
    return document ? (*document)->data() : nullptr;
}
const JsonDocument* Resources::templateData(std::string_view path) const {
    auto document = lookup(templates_, path);
    return document ? (*document)->data() : nullptr;
}
const Sprite* Resources::sprite(std::string_view path) const {
    return lookup(sprites_, path);
}
const AudioClip* Resources::clip(std::string_view path) const {
    return lookup(clips_, path);
}
const TextAsset* Resources::text(std::string_view path) const {
    return lookup(texts_, path);
}

// Lists the keys without parsing, so a malformed file's path appears here even though templateData
// returns null for it.
std::vector<std::string> Resources::templatePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, data] : templates_) paths.push_back(path);
    return paths;
}

std::vector<std::string> Resources::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, data] : scenes_) names.push_back(name);
    return names;
}

namespace {
template <class T, class Find>
void readResource(const T*& out, JsonView j, LoadContext& ctx, Find find, const char* what) {
    // An explicit null clears the field without an error, while a value of the wrong type reports
    // one and leaves the field as it was.
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) return ctx.error(std::string("expected the path of a ") + what);
    // An unknown path leaves the field null besides reporting the error.
    out = find(ctx.resources(), j.string());
    if (!out) ctx.error(std::string("no ") + what + " \"" + std::string(j.string()) + "\"");
}
}  // namespace

void FieldCodec<const Sprite*>::read(const Sprite*& out, JsonView j, LoadContext& ctx) {
    readResource(
        out, j, ctx, [](const Resources& r, std::string_view p) { return r.sprite(p); }, "sprite");
}

void FieldCodec<const AudioClip*>::read(const AudioClip*& out, JsonView j, LoadContext& ctx) {
    readResource(
        out, j, ctx, [](const Resources& r, std::string_view p) { return r.clip(p); }, "sound");
}

void FieldCodec<const TextAsset*>::read(const TextAsset*& out, JsonView j, LoadContext& ctx) {
    readResource(
        out, j, ctx, [](const Resources& r, std::string_view p) { return r.text(p); }, "text");
}

void FieldCodec<TemplateRef>::read(TemplateRef& out, JsonView j, LoadContext& ctx) {
    // Unlike the pointer fields above, null here keeps whatever path the field already had.
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.error("expected the path of a template");
    out.path = j.string();
    // Looking the template up parses it if need be, so a malformed one is reported as well. The
    // path stays in the field either way.
    if (!ctx.resources().templateData(out.path)) ctx.error("no template \"" + out.path + "\"");
}

void FieldCodec<const Sprite*>::write(const Sprite* v, nlohmann::json& out) {
    // Written as the path, which read looks up again; a null pointer becomes JSON null.
    out = v ? nlohmann::json(v->path) : nlohmann::json();
}
void FieldCodec<const AudioClip*>::write(const AudioClip* v, nlohmann::json& out) {
    out = v ? nlohmann::json(v->path) : nlohmann::json();
}
void FieldCodec<const TextAsset*>::write(const TextAsset* v, nlohmann::json& out) {
    out = v ? nlohmann::json(v->path) : nlohmann::json();
}
void FieldCodec<TemplateRef>::write(const TemplateRef& v, nlohmann::json& out) {
    // An empty path is written as null, which read skips without an error.
    out = v ? nlohmann::json(v.path) : nlohmann::json();
}

}  // namespace engine
