// JPEG decoding through the libjpeg interface (libjpeg-turbo): skin pictures, built in or from
// packages, become 24-bit bitmaps at their natural size.
#include "ui/Jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <string>

// jpeglib.h uses FILE without declaring it, so stdio must come first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "ui/Error.h"

namespace bp::ui {

namespace {

// libjpeg reports fatal errors by calling error_exit, whose default ends the process. Ours jumps
// back to the decoder instead, and treats warnings (corrupt or missing data) as fatal too: a
// picture that decodes only with patched-in grey blocks is not a picture we want to show.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void FailDecoding(j_common_ptr cinfo) {
    auto* mgr = reinterpret_cast<ErrorManager*>(cinfo->err);
    mgr->base.format_message(cinfo, mgr->message);
    std::longjmp(mgr->escape, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
    // Negative levels are warnings; trace messages (0 and up) are ignored.
    if (level < 0)
        FailDecoding(cinfo);
}

// A progressive picture may hold any number of scans, each a pass over the whole picture; real ones
// have about ten. Past this many the picture is refused rather than decoded for minutes.
constexpr long kMaxScans = 200;

void LimitScans(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->progressive_mode && d->input_scan_number > kMaxScans) {
        auto* mgr = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(mgr->message, sizeof mgr->message, "more than %ld scans", kMaxScans);
        std::longjmp(mgr->escape, 1);
    }
}

// The outcome of the libjpeg calls, kept free of objects with destructors because a longjmp may
// leave this code from inside the library.
enum class Outcome { Decoded, Failed, TooLarge, OverBudget, Unsupported };

// Reads the header, then decodes into out (sized by the callback before any pixel is stored).
// Every libjpeg call that can fail happens between setjmp and the final return.
template <typename Allocate>
Outcome RunDecoder(jpeg_decompress_struct& cinfo, ErrorManager& errors, std::span<const std::uint8_t> data,
                   std::int64_t maxPixels, jpeg_progress_mgr& progress, Allocate&& allocate, Bitmap*& out) {
    if (setjmp(errors.escape) != 0)
        return Outcome::Failed;
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width > static_cast<JDIMENSION>(Bitmap::kMaxSide) ||
        cinfo.image_height > static_cast<JDIMENSION>(Bitmap::kMaxSide)) {
        return Outcome::TooLarge;
    }
    if (static_cast<std::int64_t>(cinfo.image_width) * static_cast<std::int64_t>(cinfo.image_height) >
        maxPixels) {
        return Outcome::OverBudget;
    }
    // The library's own working memory (whole-picture coefficient buffers of progressive pictures) is
    // held to a few times the picture's pixels as well.
    cinfo.mem->max_memory_to_use = static_cast<long>(
        std::min<std::int64_t>(16 * std::max<std::int64_t>(maxPixels, 1) + (16 << 20), 1LL << 30));
    cinfo.out_color_space = JCS_RGB;  // grayscale pictures are widened to RGB by the library
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3)
        return Outcome::Unsupported;
    out = allocate(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->Row(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return Outcome::Decoded;
}

}  // namespace

Bitmap DecodeJpeg(std::span<const std::uint8_t> data, std::int64_t maxPixels) {
    if (data.empty())
        throw Error("Invalid JPEG picture: no data");
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = FailDecoding;
    errors.base.emit_message = OnMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;

    Bitmap picture;
    Bitmap* out = nullptr;
    Outcome outcome = Outcome::Failed;
    try {
        outcome = RunDecoder(
            cinfo, errors, data, maxPixels, progress,
            [&picture](int w, int h) {
                picture = Bitmap(w, h);
                return &picture;
            },
            out);
    } catch (...) {
        jpeg_destroy_decompress(&cinfo);
        throw;
    }
    const JDIMENSION width = cinfo.image_width;
    const JDIMENSION height = cinfo.image_height;
    jpeg_destroy_decompress(&cinfo);

    switch (outcome) {
        case Outcome::Decoded:
            return picture;
        case Outcome::TooLarge:
            throw Error("JPEG picture too large: " + std::to_string(width) + " x " + std::to_string(height) +
                        " (at most " + std::to_string(Bitmap::kMaxSide) + " pixels on a side)");
        case Outcome::OverBudget:
            throw Error("JPEG picture too large: " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels, more than the " + std::to_string(maxPixels) + " allowed");
        case Outcome::Unsupported:
            throw Error("Unsupported JPEG colour format");
        case Outcome::Failed:
            break;
    }
    throw Error(std::string("Invalid JPEG picture: ") + errors.message);
}

}  // namespace bp::ui
