#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/field_codec_fwd.hpp"
#include "engine/core/json_document.hpp"

namespace engine {

// A field a component class declares once: loading, `dump` and tools all use it.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, JsonView, LoadContext&)> read;
    std::function<void(const Component&, nlohmann::json&)> writeTo;
    nlohmann::json write(const Component& component) const;  // the value `dump` shows
};

// A method callable by name, as the host, native code and button wiring do.
struct MethodInfo {
    std::string name;
    bool takesText = false;
    std::function<void(Component&, std::string_view)> call;
};

class ClassInfo {
public:
    std::string name;
    std::vector<std::string> lineage;  // this class first, then its declared bases
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    bool updates = false;
    bool lateUpdates = false;
    // The pointer hooks the class overrides, bit n for the n-th in Component's
    // order (down, up, enter, exit, click, drag, scroll): the UI routes an event to the
    // nearest object that handles it.
    unsigned pointerHooks = 0;

    const FieldInfo* field(std::string_view fieldName) const;
    const MethodInfo* method(std::string_view methodName) const;
    bool is(std::string_view className) const;

    // Whether an object of this class is a T: what dynamic_cast says, asked once
    // per class and target type. Look-ups by type ask it of every component they pass.
    template <class T>
    bool isA(Component* c) const;

private:
    // Target types remembered; casts to more are made each time.
    static constexpr std::size_t kCastSlots = 64;
    static std::size_t nextCastSlot();
    enum Known : std::uint8_t { NotAsked, No, Yes };
    mutable std::array<std::atomic<std::uint8_t>, kCastSlots> isA_{};
};

// A component as a T, or null; `info` must be the class c was made as.
template <class T>
T* componentAs(Component* c, const ClassInfo& info) {
    if constexpr (requires(Component * p) { static_cast<T*>(p); })
        return info.isA<T>(c) ? static_cast<T*>(c) : nullptr;
    else  // a cast to a type beside Component has to be made each time
        return info.isA<T>(c) ? dynamic_cast<T*>(c) : nullptr;
}

template <class T>
bool ClassInfo::isA(Component* c) const {
    static const std::size_t slot = nextCastSlot();
    if (slot >= kCastSlots) return dynamic_cast<T*>(c) != nullptr;
    std::atomic<std::uint8_t>& known = isA_[slot];
    // Relaxed: every thread that asks finds the same answer.
    if (auto k = known.load(std::memory_order_relaxed); k != NotAsked) return k == Yes;
    bool is = dynamic_cast<T*>(c) != nullptr;
    known.store(is ? Yes : No, std::memory_order_relaxed);
    return is;
}

template <class T>
class ClassBuilder;

// Every component class the process knows, by name and by type. Classes are
// facts of the program, not of a game instance, so there is one registry.
class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    const ClassInfo* find(std::string_view name) const;
    template <class T>
    const ClassInfo& of();
    std::vector<const ClassInfo*> all() const;

private:
    template <class T>
    ClassInfo& build();

    // One hash for std::string and std::string_view, so that a look-up makes no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::unordered_map<std::type_index, std::unique_ptr<ClassInfo>> byType_;
    std::unordered_map<std::string, ClassInfo*, NameHash, std::equal_to<>> byName_;
    template <class>
    friend class ClassBuilder;
};

std::string demangledClassName(const std::type_info& type);

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // Takes over the fields, methods and names of a base class.
    template <class Base>
    ClassBuilder& base() {
        const ClassInfo& b = ComponentRegistry::instance().of<Base>();
        info_.fields.insert(info_.fields.end(), b.fields.begin(), b.fields.end());
        info_.methods.insert(info_.methods.end(), b.methods.begin(), b.methods.end());
        info_.lineage.insert(info_.lineage.end(), b.lineage.begin(), b.lineage.end());
        return *this;
    }

    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> ClassBuilder& field(std::string name, M Owner::*member) {
        replace(info_.fields, FieldInfo{std::move(name),
                                        [member](Component& c, JsonView j, LoadContext& ctx) {
                                            FieldCodec<M>::read(static_cast<T&>(c).*member, j, ctx);
                                        },
                                        [member](const Component& c, nlohmann::json& out) {
                                            FieldCodec<M>::write(static_cast<const T&>(c).*member,
                                                                 out);
                                        }});
        return *this;
    }

    template <class Owner>
    requires std::is_base_of_v<Owner, T> ClassBuilder& method(std::string name,
                                                              void (Owner::*fn)()) {
        replace(info_.methods,
                MethodInfo{std::move(name), false,
                           [fn](Component& c, std::string_view) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    template <class Owner, class Arg>
    requires std::is_base_of_v<Owner, T> &&
        std::is_constructible_v<std::decay_t<Arg>, std::string_view>
            ClassBuilder& method(std::string name, void (Owner::*fn)(Arg)) {
        replace(info_.methods,
                MethodInfo{std::move(name), true, [fn](Component& c, std::string_view a) {
                               (static_cast<T&>(c).*fn)(std::decay_t<Arg>(a));
                           }});
        return *this;
    }

    // A field kept through accessors, for a value with an invariant the setter
    // enforces (a clamp). The value is read whole, so not an object reference.
    template <class V, class Owner>
    requires std::is_base_of_v<Owner, T> ClassBuilder& property(std::string name,
                                                                V (Owner::*get)() const,
                                                                void (Owner::*set)(V)) {
        replace(info_.fields, FieldInfo{std::move(name),
                                        [get, set](Component& c, JsonView j, LoadContext& ctx) {
                                            T& self = static_cast<T&>(c);
                                            std::decay_t<V> value = (self.*get)();
                                            FieldCodec<std::decay_t<V>>::read(value, j, ctx);
                                            (self.*set)(value);
                                        },
                                        [get](const Component& c, nlohmann::json& out) {
                                            FieldCodec<std::decay_t<V>>::write(
                                                (static_cast<const T&>(c).*get)(), out);
                                        }});
        return *this;
    }

    // A method given as a callable taking the component (and optionally a text).
    template <class F>
    ClassBuilder& call(std::string name, F fn) {
        if constexpr (std::is_invocable_v<F, T&, std::string_view>)
            replace(info_.methods,
                    MethodInfo{std::move(name), true, [fn](Component& c, std::string_view a) {
                                   fn(static_cast<T&>(c), a);
                               }});
        else
            replace(info_.methods,
                    MethodInfo{std::move(name), false,
                               [fn](Component& c, std::string_view) { fn(static_cast<T&>(c)); }});
        return *this;
    }

private:
    // A derived class's declaration wins over its base's of the same name.
    template <class Info>
    static void replace(std::vector<Info>& list, Info info) {
        for (auto& existing : list)
            if (existing.name == info.name) {
                existing = std::move(info);
                return;
            }
        list.push_back(std::move(info));
    }

    ClassInfo& info_;
};

template <class T>
const ClassInfo& ComponentRegistry::of() {
    static_assert(std::is_base_of_v<Component, T>);
    // One look-up per class for the life of the process.
    static ClassInfo& info = build<T>();
    return info;
}

template <class T>
ClassInfo& ComponentRegistry::build() {
    auto owned = std::make_unique<ClassInfo>();
    ClassInfo& info = *owned;
    if constexpr (requires { T::kClassName; })
        info.name = T::kClassName;
    else
        info.name = demangledClassName(typeid(T));
    info.lineage.push_back(info.name);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.updates = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    info.lateUpdates = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
    auto overrides = [](auto hook) -> unsigned {
        return !std::is_same_v<decltype(hook), void (Component::*)(const PointerEvent&)>;
    };
    info.pointerHooks = overrides(&T::onPointerDown) | overrides(&T::onPointerUp) << 1 |
                        overrides(&T::onPointerEnter) << 2 | overrides(&T::onPointerExit) << 3 |
                        overrides(&T::onPointerClick) << 4 | overrides(&T::onPointerDrag) << 5 |
                        overrides(&T::onScroll) << 6;
    byName_[info.name] = &info;
    byType_[typeid(T)] = std::move(owned);
    if constexpr (requires(ClassBuilder<T> & b) {
                      static_cast<void (*)(ClassBuilder<T>&)>(&T::describe);
                  }) {
        ClassBuilder<T> builder(info);
        T::describe(builder);
    }
    return info;
}

// Makes a class known by name to content loading, `find` and `dump`.
template <class... T>
void registerComponents() {
    (ComponentRegistry::instance().of<T>(), ...);
}

}  // namespace engine
