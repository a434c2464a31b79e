/*
 * Looks up component classes, their fields and their methods by name, with null as the answer for
 * an unknown one. Field and method lookups scan a class's lists in order and return the first
 * match.
 */
#include "engine/core/class_info.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace engine {

nlohmann::json FieldInfo::write(const Component& component) const {
    nlohmann::json value;
    writeTo(component, value);
    return value;
}

const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::method(std::string_view methodName) const {
    for (const auto& m : methods)
        if (m.name == methodName) return &m;
    return nullptr;
}

// Hands out 0, 1, 2 and so on; the atomic counter keeps numbers distinct even when threads ask at
// once.
std::size_t ClassInfo::nextCastSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

bool ClassInfo::is(std::string_view className) const {
    return std::find(lineage.begin(), lineage.end(), className) != lineage.end();
}

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

const ClassInfo* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ComponentRegistry::all() const {
    std::vector<const ClassInfo*> list;
    for (const auto& [name, info] : byName_) list.push_back(info);
    // Sorting by name makes the result independent of the map's own order.
    std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return list;
}

std::string demangledClassName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Copied before the buffer is freed, which __cxa_demangle allocates with malloc. If demangling
    // fails the raw name is used; otherwise "engine::AudioSource" becomes "AudioSource" below.
    std::string name = status == 0 && raw ? raw : type.name();
    std::free(raw);
    // Classes are known by their own name, without namespaces.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace engine
