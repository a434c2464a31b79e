#pragma once

namespace engine {

// Anything with an opacity that a fade tween can drive (an alpha group, an
// image, a text).
class Fadeable {
public:
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;

protected:
    ~Fadeable() = default;
};

}  // namespace engine
