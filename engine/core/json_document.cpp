/*
 * Keeps a JSON value as a flat array of nodes in depth-first order beside one block of text bytes,
 * and reads it through light views. Building goes through add, addText and close: a list or an
 * object is added first, its contents follow, and close then fills in its size and span. Reading
 * relies on those spans, since next uses them to step over a nested value. Conversion from and to
 * nlohmann's tree recurses through the same layout.
 */
#include "engine/core/json_document.hpp"

#include <nlohmann/json.hpp>

namespace engine {

const JsonNode* JsonView::next(const JsonNode* node) {
    // In [1,[2,3]] the inner list is node 2 with span 3, so the step from it lands on 5, one past
    // the document's last node.
    return node->type == Type::Array || node->type == Type::Object ? node + node->span : node + 1;
}

// One past the value's last node. Only a list or an object has a span; in other nodes the union
// holds something else. An empty list has span 1, which makes this equal to begin().
const JsonNode* JsonView::last() const {
    return node_ + node_->span;
}

// Walks from the start, so the cost grows with i. The caller keeps i below size(), as the walk
// does not look for the end.
JsonView JsonView::operator[](std::size_t i) const {
    Iterator it = begin();
    for (; i > 0; --i) ++it;
    return *it;
}

// A linear search. A value that is not an object has no members and gives nullopt.
std::optional<JsonView> JsonView::find(std::string_view key) const {
    for (const auto& [name, value] : members())
        if (name == key) return value;
    return std::nullopt;
}

nlohmann::json JsonView::toJson() const {
    switch (type()) {
        case Type::Null:
            return nullptr;
        case Type::Boolean:
            return boolean();
        case Type::Integer:
            return node_->integer;
        case Type::Unsigned:
            return node_->unsignedInteger;
        case Type::Float:
            return node_->number;
        case Type::String:
            return std::string(string());
        case Type::Array: {
            nlohmann::json list = nlohmann::json::array();
            for (JsonView element : *this) list.push_back(element.toJson());
            return list;
        }
        case Type::Object: {
            nlohmann::json object = nlohmann::json::object();
            for (const auto& [key, value] : members()) object[std::string(key)] = value.toJson();
            return object;
        }
    }
    return nullptr;
}

JsonDocument::JsonDocument() {
    // One null node, so that root() has something to point at.
    nodes_.emplace_back();
}

namespace {

// Strings, lists and objects add their own nodes and return; the other kinds fill `node` and share
// the add at the end.
void append(JsonDocument& document, const nlohmann::json& value) {
    using Type = JsonNode::Type;
    JsonNode node;
    switch (value.type()) {
        case nlohmann::json::value_t::boolean:
            node.type = Type::Boolean;
            node.boolean = value.get<bool>();
            break;
        case nlohmann::json::value_t::number_integer:
            node.type = Type::Integer;
            node.integer = value.get<std::int64_t>();
            break;
        case nlohmann::json::value_t::number_unsigned:
            node.type = Type::Unsigned;
            node.unsignedInteger = value.get<std::uint64_t>();
            break;
        case nlohmann::json::value_t::number_float:
            node.type = Type::Float;
            node.number = value.get<double>();
            break;
        case nlohmann::json::value_t::string:
            document.addText(value.get_ref<const std::string&>());
            return;
        case nlohmann::json::value_t::array: {
            node.type = Type::Array;
            // Kept as an index because adding the contents may reallocate the nodes. The span is
            // known only once they are all in, hence the close afterwards.
            const std::size_t at = document.add(node);
            for (const auto& element : value) append(document, element);
            document.close(at, value.size());
            return;
        }
        case nlohmann::json::value_t::object: {
            node.type = Type::Object;
            const std::size_t at = document.add(node);
            // nlohmann's default object is a sorted map, which gives the key order, without
            // duplicates, that JsonView promises.
            for (const auto& [key, member] : value.items()) {
                document.addText(key);
                append(document, member);
            }
            document.close(at, value.size());
            return;
        }
        default:  // null, and binary values, which no JSON text makes
            break;
    }
    document.add(node);
}

}  // namespace

JsonDocument JsonDocument::from(const nlohmann::json& value) {
    JsonDocument document;
    // Removes the constructor's null node, which would otherwise stay in front as the root.
    document.clear();
    append(document, value);
    return document;
}

// Stores an offset, since the byte block may move as it grows: after "ab" at 0, "cde" gets offset
// 2 and size 3. Offsets and sizes are 32 bits wide, which bounds the text a document can hold.
std::size_t JsonDocument::addText(std::string_view text) {
    JsonNode node;
    node.type = JsonNode::Type::String;
    node.size = static_cast<std::uint32_t>(text.size());
    node.text = static_cast<std::uint32_t>(text_.size());
    text_.insert(text_.end(), text.begin(), text.end());
    return add(node);
}

void JsonDocument::close(std::size_t at, std::size_t size) {
    nodes_[at].size = static_cast<std::uint32_t>(size);
    nodes_[at].span = static_cast<std::uint32_t>(nodes_.size() - at);
}

// Leaves not even a null node, so root() must not be read until a node is added.
void JsonDocument::clear() {
    nodes_.clear();
    text_.clear();
}

void JsonDocument::reserve(std::size_t nodes, std::size_t textBytes) {
    nodes_.reserve(nodes);
    text_.reserve(textBytes);
}

void JsonDocument::shrinkToFit() {
    nodes_.shrink_to_fit();
    text_.shrink_to_fit();
}

// For {"a":1,"b":[2,3]}, "b" has its key at node 3 and a value of 3 nodes, so nodes 3 to 6 go and
// the root's span falls from 7 to 3. Spans are relative, so no other node needs changing. The
// member's text bytes stay in text_.
void JsonDocument::eraseRootMember(std::string_view key) {
    const JsonView root = this->root();
    if (!root.is_object()) return;
    std::size_t at = 1;
    for (const auto& [name, value] : root.members()) {
        const std::size_t valueNodes =
            value.is_array() || value.is_object() ? nodes_[at + 1].span : 1;
        if (name == key) {
            nodes_.erase(nodes_.begin() + std::ptrdiff_t(at),
                         nodes_.begin() + std::ptrdiff_t(at + 1 + valueNodes));
            nodes_[0].size -= 1;
            nodes_[0].span -= static_cast<std::uint32_t>(1 + valueNodes);
            // The erase has invalidated the loop's iterators, so the walk cannot go on.
            return;
        }
        at += 1 + valueNodes;
    }
}

}  // namespace engine
