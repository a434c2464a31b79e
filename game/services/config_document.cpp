/*
 * Turns XML text into a flat list of named elements and answers look-ups on it. parse checks the
 * size, lets pugixml build a tree, checks the root's name and copies the name and attributes of
 * each child element, so the finished document refers neither to the tree nor to the input text.
 * first and all then scan that list from the front and hand out copies.
 */
#include "game/services/config_document.hpp"

#include <pugixml.hpp>

namespace game {

// The empty string is static so that a missing name can also be answered with a reference. A
// reference to a found value lasts only as long as this element.
const std::string& ConfigElement::operator[](std::string_view name) const {
    static const std::string kEmpty;
    auto found = attributes_.find(name);
    return found == attributes_.end() ? kEmpty : found->second;
}

std::unique_ptr<ConfigDocument> ConfigDocument::parse(std::string_view text, std::string& whyNot) {
    if (text.size() > kMaxBytes) {
        whyNot = "longer than " + std::to_string(kMaxBytes) + " bytes";
        return nullptr;
    }
    pugi::xml_document xml;
    // pugixml parses without recursion, so deep nesting costs memory, not stack; only
    // the root's children are kept.
    pugi::xml_parse_result parsed =
        xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        whyNot = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return nullptr;
    }
    pugi::xml_node root = xml.document_element();
    if (std::string_view(root.name()) != "gameconfigs") {
        whyNot = "the root element is not gameconfigs";
        return nullptr;
    }
    auto document = std::unique_ptr<ConfigDocument>(new ConfigDocument());
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        std::map<std::string, std::string, std::less<>> attributes;
        // emplace keeps the first value when an attribute name is repeated.
        for (pugi::xml_attribute a : child.attributes()) attributes.emplace(a.name(), a.value());
        document->children_.push_back({child.name(), ConfigElement(std::move(attributes))});
    }
    return document;
}

std::optional<ConfigElement> ConfigDocument::first(std::string_view name) const {
    for (const Child& c : children_)
        if (c.name == name) return c.element;
    return std::nullopt;
}

std::vector<ConfigElement> ConfigDocument::all(std::string_view name) const {
    std::vector<ConfigElement> found;
    for (const Child& c : children_)
        if (c.name == name) found.push_back(c.element);
    return found;
}

}  // namespace game
