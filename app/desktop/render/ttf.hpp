#pragma once

#include <memory>

#include <SDL2/SDL_ttf.h>

namespace desktop {

// Holds SDL_ttf initialised: it counts its users, so each owner of fonts has one.
class TtfLibrary {
public:
    TtfLibrary() : ok_(TTF_Init() == 0) {}
    ~TtfLibrary() {
        if (ok_) TTF_Quit();
    }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;

    bool ok() const { return ok_; }

private:
    bool ok_;
};

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

}  // namespace desktop
