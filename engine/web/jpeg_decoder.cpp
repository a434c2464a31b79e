#include <cstdio>  // jpeglib.h needs FILE and size_t first
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <csetjmp>

#include "engine/web/picture_decoders.hpp"

namespace engine {
namespace {

// More scans than any encoder writes; a file with thousands is an attack on decode time.
constexpr int kMaxScans = 256;

struct JpegContext {
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    const DecodeBudget* budget;
    std::string reason;
};

JpegContext& contextOf(j_common_ptr info) {
    return *reinterpret_cast<JpegContext*>(info->err);  // errors is its first member
}

// Takes a plain text: nothing with a destructor may be alive when the jump skips it.
[[noreturn]] void fail(j_common_ptr info, const char* reason) {
    JpegContext& context = contextOf(info);
    context.reason = reason;
    std::longjmp(context.jump, 1);
}

[[noreturn]] void onError(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    fail(info, message);
}

void onProgress(j_common_ptr info) {
    JpegContext& context = contextOf(info);
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) fail(info, "JPEG has too many scans");
    if (context.budget->expired()) fail(info, "JPEG took too long to decode");
}

}  // namespace

// Nothing with a destructor is made between setjmp and the last libjpeg call, so the jump
// back skips none.
std::optional<Picture> decodeJpeg(std::span<const std::uint8_t> encoded, const DecodeBudget& budget,
                                  std::string& whyNot) {
    JpegContext context{};
    context.budget = &budget;
    Picture picture;
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&context.errors);
    context.errors.error_exit = onError;
    context.errors.output_message = [](j_common_ptr) {};  // warnings are counted, not printed
    context.progress.progress_monitor = onProgress;
    volatile bool done = false;  // read after a jump back
    if (setjmp(context.jump) == 0) {
        jpeg_create_decompress(&info);
        info.progress = &context.progress;
        jpeg_mem_src(&info, encoded.data(), static_cast<unsigned long>(encoded.size()));
        jpeg_read_header(&info, TRUE);
        if (!budget.fits(info.image_width, info.image_height)) {
            fail(reinterpret_cast<j_common_ptr>(&info), "JPEG too large");
        }
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 4;
        picture.width = static_cast<int>(info.output_width);
        picture.height = static_cast<int>(info.output_height);
        picture.rgba.resize(rowBytes * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = picture.rgba.data() + rowBytes * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        // A truncated or damaged stream decodes with grey filler and a warning: not a picture.
        if (context.errors.num_warnings > 0) {
            char message[JMSG_LENGTH_MAX];
            context.errors.format_message(reinterpret_cast<j_common_ptr>(&info), message);
            context.reason = message;
        } else {
            done = true;
        }
    }
    jpeg_destroy_decompress(&info);
    if (!done) {
        whyNot = context.reason;
        return std::nullopt;
    }
    return picture;
}

}  // namespace engine
