#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// One node of a read JSON value. A list's elements follow it, an object's members follow
// it as a key's node then its value's, and `span` tells how many nodes the whole value takes.
struct JsonNode {
    enum class Type : std::uint8_t {
        Null,
        Boolean,
        Integer,
        Unsigned,
        Float,
        String,
        Array,
        Object
    };
    Type type = Type::Null;
    std::uint32_t size = 0;  // a list's elements, an object's members, a text's bytes
    union {
        bool boolean;
        std::int64_t integer;
        std::uint64_t unsignedInteger;
        double number;
        std::uint32_t span;  // a list or an object: its nodes, itself included
        std::uint32_t text;  // a text: where its bytes start in the document's text
    };
    JsonNode() : integer(0) {}
};

struct JsonMember;
template <bool OfMembers>
class JsonIterator;

// A value inside a JsonDocument, read as the content reader reads JSON: an object's members
// come in the order of their keys (bytes compared), each key once. Cheap to copy; valid as
// long as its document is, wherever that document is moved.
class JsonView {
public:
    using Type = JsonNode::Type;
    JsonView(const JsonNode* node, const char* text) : node_(node), text_(text) {}

    Type type() const { return node_->type; }
    bool is_null() const { return type() == Type::Null; }
    bool is_boolean() const { return type() == Type::Boolean; }
    bool is_number() const { return is_number_integer() || type() == Type::Float; }
    bool is_number_integer() const { return type() == Type::Integer || is_number_unsigned(); }
    bool is_number_unsigned() const { return type() == Type::Unsigned; }
    bool is_string() const { return type() == Type::String; }
    bool is_array() const { return type() == Type::Array; }
    bool is_object() const { return type() == Type::Object; }

    bool boolean() const { return node_->boolean; }
    // A number of any kind converted, as a C++ conversion would.
    template <class N>
    N number() const {
        switch (type()) {
            case Type::Integer:
                return static_cast<N>(node_->integer);
            case Type::Unsigned:
                return static_cast<N>(node_->unsignedInteger);
            case Type::Float:
                return static_cast<N>(node_->number);
            default:
                return N{};
        }
    }
    std::string_view string() const { return {text_ + node_->text, node_->size}; }
    std::size_t size() const { return is_array() || is_object() ? node_->size : 0; }

    // A list's elements in order.
    using Iterator = JsonIterator<false>;
    Iterator begin() const;
    Iterator end() const;
    JsonView operator[](std::size_t i) const;  // of a list; counts from its start

    class Members;
    Members members() const;  // none unless an object
    std::optional<JsonView> find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key).has_value(); }

    // The same value as nlohmann's tree, for what needs one.
    nlohmann::json toJson() const;

private:
    template <bool>
    friend class JsonIterator;
    static const JsonNode* next(const JsonNode* node);
    const JsonNode* last() const;
    const JsonNode* node_;
    const char* text_;
};

struct JsonMember {
    std::string_view key;
    JsonView value;
};

// Walks a list's elements, or an object's members (a key's node, then its value's).
template <bool OfMembers>
class JsonIterator {
public:
    using value_type = std::conditional_t<OfMembers, JsonMember, JsonView>;
    using difference_type = std::ptrdiff_t;
    JsonIterator() = default;
    JsonIterator(const JsonNode* node, const char* text) : node_(node), text_(text) {}
    value_type operator*() const {
        if constexpr (OfMembers)
            return {JsonView(node_, text_).string(), JsonView(node_ + 1, text_)};
        else
            return JsonView(node_, text_);
    }
    JsonIterator& operator++() {
        node_ = JsonView::next(OfMembers ? node_ + 1 : node_);
        return *this;
    }
    JsonIterator operator++(int) {
        JsonIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const JsonIterator& other) const { return node_ == other.node_; }

private:
    const JsonNode* node_ = nullptr;
    const char* text_ = nullptr;
};

inline JsonView::Iterator JsonView::begin() const {
    return {node_ + 1, text_};
}

inline JsonView::Iterator JsonView::end() const {
    return {is_array() ? last() : node_ + 1, text_};
}

class JsonView::Members {
public:
    explicit Members(JsonView object) : object_(object) {}
    JsonIterator<true> begin() const { return {object_.node_ + 1, object_.text_}; }
    JsonIterator<true> end() const {
        return {object_.is_object() ? object_.last() : object_.node_ + 1, object_.text_};
    }

private:
    JsonView object_;
};

inline JsonView::Members JsonView::members() const {
    return Members(*this);
}

// A JSON value read once and then only read: two blocks of memory, however large it is.
class JsonDocument {
public:
    JsonDocument();  // null
    static JsonDocument from(const nlohmann::json& value);

    JsonView root() const { return {nodes_.data(), text_.data()}; }
    // Drops a member of the root object, if it is one and has that member.
    void eraseRootMember(std::string_view key);

    // For readers that build a document node by node, depth first.
    std::size_t add(JsonNode node) {
        nodes_.push_back(node);
        return nodes_.size() - 1;
    }
    std::size_t addText(std::string_view text);  // a text's node
    // Closes a list or an object opened at `at` with `size` entries.
    void close(std::size_t at, std::size_t size);
    void clear();
    void reserve(std::size_t nodes, std::size_t textBytes);
    void shrinkToFit();

private:
    std::vector<JsonNode> nodes_;
    std::vector<char> text_;
};

}  // namespace engine
