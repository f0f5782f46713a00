// JPEG decoding through the libjpeg interface (libjpeg-turbo): skin pictures, built in or from
// packages, become 24-bit bitmaps at their natural size.
#include "ui/Jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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

// Reads the header, then decodes row by row into the sink: it is told the picture's size before any
// pixel is stored, then gives the place of each row and is told when the row is there.
// Every libjpeg call that can fail happens between setjmp and the final return.
template <typename Sink>
Outcome RunDecoder(jpeg_decompress_struct& cinfo, ErrorManager& errors, std::span<const std::uint8_t> data,
                   std::int64_t maxPixels, jpeg_progress_mgr& progress, Sink& sink) {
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
    sink.Begin(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW row = sink.RowPlace(y);
        jpeg_read_scanlines(&cinfo, &row, 1);
        sink.RowDone(y);
    }
    jpeg_finish_decompress(&cinfo);
    return Outcome::Decoded;
}

// A new bitmap at the picture's size.
struct WholePicture {
    Bitmap picture;

    void Begin(int width, int height) { picture = Bitmap(width, height); }
    std::uint8_t* RowPlace(int y) { return picture.Row(y); }
    void RowDone(int) {}
};

// An existing bitmap, the picture at its top-left corner. Rows that fit go straight into the bitmap;
// rows wider than it, or below it, are decoded into a scratch row and cut to what fits.
struct OntoBitmap {
    Bitmap& target;
    std::vector<std::uint8_t> scratch;
    int width = 0;

    void Begin(int pictureWidth, int pictureHeight) {
        width = pictureWidth;
        if (pictureWidth > target.Width() || pictureHeight > target.Height())
            scratch.resize(static_cast<std::size_t>(pictureWidth) * 3);
    }
    bool Direct(int y) const { return width <= target.Width() && y < target.Height(); }
    std::uint8_t* RowPlace(int y) { return Direct(y) ? target.Row(y) : scratch.data(); }
    void RowDone(int y) {
        if (!Direct(y) && y < target.Height())
            std::memcpy(target.Row(y), scratch.data(), static_cast<std::size_t>(target.Stride()));
    }
};

template <typename Sink>
void Decode(std::span<const std::uint8_t> data, std::int64_t maxPixels, Sink& sink) {
    if (data.empty())
        throw Error("Invalid JPEG picture: no data");
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = FailDecoding;
    errors.base.emit_message = OnMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;

    Outcome outcome = Outcome::Failed;
    try {
        outcome = RunDecoder(cinfo, errors, data, maxPixels, progress, sink);
    } catch (...) {
        jpeg_destroy_decompress(&cinfo);
        throw;
    }
    const JDIMENSION width = cinfo.image_width;
    const JDIMENSION height = cinfo.image_height;
    jpeg_destroy_decompress(&cinfo);

    switch (outcome) {
        case Outcome::Decoded:
            return;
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

}  // namespace

Bitmap DecodeJpeg(std::span<const std::uint8_t> data, std::int64_t maxPixels) {
    WholePicture sink;
    Decode(data, maxPixels, sink);
    return std::move(sink.picture);
}

void DecodeJpegOnto(std::span<const std::uint8_t> data, Bitmap& target, std::int64_t maxPixels) {
    OntoBitmap sink{target, {}, 0};
    Decode(data, maxPixels, sink);
}

}  // namespace bp::ui
