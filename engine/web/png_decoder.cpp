#include <png.h>

#include <algorithm>
#include <csetjmp>

#include "engine/web/picture_decoders.hpp"

namespace engine {
namespace {

// libpng reports an error by jumping back out of the read; the reason waits here.
struct PngFailure {
    std::string reason;
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    static_cast<PngFailure*>(png_get_error_ptr(png))->reason = message ? message : "damaged PNG";
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

[[noreturn]] void fail(png_structp png, const char* reason) {
    onError(png, reason);
}

// Ancillary chunks the game never uses; skipping them skips their decompression too.
constexpr png_byte kIgnoredChunks[] = "iCCP\0iTXt\0tEXt\0zTXt\0sPLT\0eXIf";

}  // namespace

// Nothing with a destructor is made between setjmp and the last libpng call, so the jump
// back skips none.
std::optional<Picture> decodePng(std::span<const std::uint8_t> encoded, const DecodeBudget& budget,
                                 std::string& whyNot) {
    PngFailure failure;
    Picture picture;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        whyNot = "out of memory";
        return std::nullopt;
    }
    struct Source {
        std::span<const std::uint8_t> rest;
    } source{encoded};
    volatile bool done = false;  // read after a jump back
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &source, [](png_structp p, png_bytep out, png_size_t size) {
            auto& src = *static_cast<Source*>(png_get_io_ptr(p));
            if (size > src.rest.size()) fail(p, "truncated PNG");
            std::copy_n(src.rest.begin(), size, out);
            src.rest = src.rest.subspan(size);
        });
        png_set_chunk_malloc_max(png, budget.limits.maxBytes);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kIgnoredChunks,
                                    static_cast<int>(sizeof kIgnoredChunks / 5));
        png_read_info(png, info);
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        if (!budget.fits(width, height)) fail(png, "PNG too large");

        png_set_expand(png);  // palette to RGB, low-bit grey to 8 bits, transparency to alpha
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        if (png_get_rowbytes(png, info) != rowBytes) fail(png, "unexpected PNG layout");

        picture.width = static_cast<int>(width);
        picture.height = static_cast<int>(height);
        picture.rgba.resize(rowBytes * height);
        for (int pass = 0; pass < passes; ++pass) {
            for (png_uint_32 y = 0; y < height; ++y) {
                if (budget.expired()) fail(png, "PNG took too long to decode");
                png_read_row(png, picture.rgba.data() + rowBytes * y, nullptr);
            }
        }
        png_read_end(png, nullptr);
        done = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!done) {
        whyNot = failure.reason;
        return std::nullopt;
    }
    return picture;
}

}  // namespace engine
