#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One element of the configuration document: its attributes by name.
class ConfigElement {
public:
    explicit ConfigElement(std::map<std::string, std::string, std::less<>> attributes)
        : attributes_(std::move(attributes)) {}

    // A missing attribute reads as "", as the library has always read it.
    const std::string& operator[](std::string_view name) const;
    bool has(std::string_view name) const { return attributes_.contains(name); }

private:
    std::map<std::string, std::string, std::less<>> attributes_;
};

// The configuration document of the cross-promotion library: root element
// "gameconfigs", every value an attribute. Read once; the readers see only the
// root's direct children.
class ConfigDocument {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;

    // Null, saying why, for text that is too long, not XML, or has another root.
    static std::unique_ptr<ConfigDocument> parse(std::string_view text, std::string& whyNot);

    // The first element of that name under the root; none when there is none.
    std::optional<ConfigElement> first(std::string_view name) const;
    // Every element of that name under the root, in document order.
    std::vector<ConfigElement> all(std::string_view name) const;

private:
    struct Child {
        std::string name;
        ConfigElement element;
    };
    std::vector<Child> children_;
};

}  // namespace game
