#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Text;
}

namespace kit {

// The speed dial's figure: the speed of the vehicle driven, in km/h, in the
// Text on its object.
class Speedometer : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Speedometer>& c);

    void awake() override;
    void update() override;

private:
    engine::Handle<engine::Text> text_;
};

}  // namespace kit
