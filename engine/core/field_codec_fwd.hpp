#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class JsonView;
class Resources;
std::string objectPath(const GameObject* object);

// What reading content needs besides the value: somewhere to report what is
// wrong, a way to refer to other objects of the tree being built, and the
// resources. Object references are paths relative to the root of the template
// or scene; they are resolved once the whole tree exists.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual void error(std::string message) = 0;
    virtual void resolveObject(std::string path, std::function<void(GameObject*)> assign) = 0;
    virtual const Resources& resources() = 0;
};

// How a field's type is read from content and written by `dump`. Layers add
// their own types by specialising it.
template <class V, class Enable = void>
struct FieldCodec;

}  // namespace engine
