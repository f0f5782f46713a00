// JPEG decoding: pictures made here with libjpeg's own compressor (baseline, progressive, grayscale)
// must come back at their size and colours, or onto a bitmap at its corner; damaged, foreign and
// oversized data must be refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

// jpeglib.h uses FILE without declaring it, so stdio must come first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <functional>
#include <vector>

#include "ui/Error.h"
#include "ui/Jpeg.h"

namespace bp::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The two colours differ by 50 or more in each channel, far beyond the tolerance of 3, so swapped
// halves cannot pass. Green, the one channel used for grayscale, is 40 against 90.
constexpr Color kLeft{200, 40, 40};
constexpr Color kRight{30, 90, 220};

// Two flat halves split on a block boundary, so the lossy round trip stays within a step or two.
Color HalvesAt(int x, int width) {
    // The division rounds down: a width of 17 gives 8 left columns, still the edge of an 8-pixel
    // block, and 9 right ones.
    return x < width / 2 ? kLeft : kRight;
}

Color BusyAt(int x, int y) {
    // The casts wrap modulo 256, which is intended: at (31,15) red is 217 + 195 = 412, stored as
    // 156.
    return {static_cast<std::uint8_t>(x * 7 + y * 13), static_cast<std::uint8_t>(x * y),
            static_cast<std::uint8_t>((x ^ y) * 5)};
}

// Test cases fill this by position, so a field added in the middle would shift the meaning of the
// existing cases.
struct Encoding {
    int width = 32;
    int height = 16;
    bool grayscale = false;
    bool progressive = false;
    bool busy = false;  // a pattern rich in detail, so every scan carries plenty of coded data
};

// Compresses a generated picture in memory, one row at a time. The calls follow the order libjpeg
// requires: error handler, create, destination, image description, defaults, adjustments, start,
// rows, finish. The standard error handler ends the process on a fatal error, so there is no
// failure result to check.
Bytes Encode(const Encoding& e) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // Set before jpeg_create_compress, which may already report errors through it.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer itself and stores its final address and length through these
    // pointers when compression finishes.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(e.width);
    cinfo.image_height = static_cast<JDIMENSION>(e.height);
    cinfo.input_components = e.grayscale ? 1 : 3;
    cinfo.in_color_space = e.grayscale ? JCS_GRAYSCALE : JCS_RGB;
    // Needs the input colour space set above, and resets the other parameters, so quality,
    // sampling and progression have to come after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;  // no chroma subsampling: keeps colours sharp
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    if (e.progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(e.width * cinfo.input_components));
    // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own; until
    // that call it is the row being built.
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < e.width; ++x) {
            const Color c = e.busy ? BusyAt(x, static_cast<int>(cinfo.next_scanline)) : HalvesAt(x, e.width);
            if (e.grayscale) {
                // Grayscale keeps only green, which is why the decoding test expects green in all
                // three channels.
                row[static_cast<std::size_t>(x)] = c.g;
            } else {
                row[static_cast<std::size_t>(x * 3)] = c.r;
                row[static_cast<std::size_t>(x * 3 + 1)] = c.g;
                row[static_cast<std::size_t>(x * 3 + 2)] = c.b;
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    // Copied only after jpeg_finish_compress, which flushes the last data and sets buffer and
    // size.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    // The buffer came from malloc inside libjpeg and is not released by jpeg_destroy_compress.
    std::free(buffer);
    return out;
}

void ExpectNear(Color actual, Color expected, int x, int y) {
    // Even at quality 100 the colour conversion and rounding lose a little, so exact equality
    // would fail.
    EXPECT_NEAR(actual.r, expected.r, 3) << x << "," << y;
    EXPECT_NEAR(actual.g, expected.g, 3) << x << "," << y;
    EXPECT_NEAR(actual.b, expected.b, 3) << x << "," << y;
}

struct GoodCase {
    const char* name;
    Encoding encoding;
};

void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.name;
}

class JpegDecodeTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(JpegDecodeTest, DecodesAtNaturalSizeWithItsColours) {
    const Encoding e = GetParam().encoding;
    const Bytes data = Encode(e);
    const Bitmap picture = DecodeJpeg(data);
    // Fatal, so that a picture of the wrong size is not read beyond its edges.
    ASSERT_EQ(picture.Width(), e.width);
    ASSERT_EQ(picture.Height(), e.height);
    for (int y = 0; y < e.height; ++y) {
        for (int x = 0; x < e.width; ++x) {
            const Color want = HalvesAt(x, e.width);
            ExpectNear(picture.Pixel(x, y), e.grayscale ? Color{want.g, want.g, want.g} : want, x, y);
        }
    }
}

// OddSize is no multiple of 8 in either direction, so the file carries padded blocks whose extra
// pixels must not show up in the picture.
INSTANTIATE_TEST_SUITE_P(Kinds, JpegDecodeTest,
                         ::testing::Values(GoodCase{"Baseline", {32, 16, false, false}},
                                           GoodCase{"Progressive", {48, 24, false, true}},
                                           GoodCase{"Grayscale", {32, 16, true, false}},
                                           GoodCase{"ProgressiveGrayscale", {16, 32, true, true}},
                                           GoodCase{"OddSize", {17, 5, false, false}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Decoding onto an existing bitmap: the picture at its top-left corner, cut to the bitmap, every other
// pixel as it was, and each decoded pixel exactly what DecodeJpeg gives.
struct OntoCase {
    const char* name;
    Encoding encoding;
    int targetWidth;
    int targetHeight;
};

void PrintTo(const OntoCase& c, std::ostream* os) {
    *os << c.name;
}

class JpegOntoTest : public ::testing::TestWithParam<OntoCase> {};

TEST_P(JpegOntoTest, DrawsThePictureAtTheCornerAndKeepsTheRest) {
    const OntoCase& c = GetParam();
    const Bytes data = Encode(c.encoding);
    // The reference is the same data decoded by DecodeJpeg, so the comparison below can be exact,
    // with no tolerance for compression loss.
    const Bitmap whole = DecodeJpeg(data);
    constexpr Color kUntouched{1, 2, 3};
    Bitmap target(c.targetWidth, c.targetHeight);
    target.Fill(kUntouched);

    DecodeJpegOnto(data, target);

    ASSERT_EQ(target.Width(), c.targetWidth);
    ASSERT_EQ(target.Height(), c.targetHeight);
    for (int y = 0; y < c.targetHeight; ++y) {
        for (int x = 0; x < c.targetWidth; ++x) {
            const bool covered = x < whole.Width() && y < whole.Height();
            ASSERT_EQ(target.Pixel(x, y), covered ? whole.Pixel(x, y) : kUntouched) << x << "," << y;
        }
    }
}

// The busy pattern makes a shifted row or column visible, which flat halves could hide.
// NarrowerButTaller shows 13 of 32 columns and leaves rows 16 to 29 untouched. With EmptyBitmap
// the pixel loops do not run; it checks that decoding raises no error and leaves the size at 0x0.
INSTANTIATE_TEST_SUITE_P(Sizes, JpegOntoTest,
                         ::testing::Values(OntoCase{"SameSize", {32, 16, false, false, true}, 32, 16},
                                           OntoCase{"LargerBitmap", {32, 16, false, false, true}, 41, 23},
                                           OntoCase{"SmallerBitmap", {32, 16, false, false, true}, 20, 9},
                                           OntoCase{"WiderButShorter", {32, 16, false, true, true}, 40, 7},
                                           OntoCase{"NarrowerButTaller", {32, 16, true, false, true}, 13, 30},
                                           OntoCase{"EmptyBitmap", {32, 16, false, false, true}, 0, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The accepting side of the limit; TooWide and TooTall below go one pixel over it.
TEST(JpegLimitTest, LargestAllowedSideDecodes) {
    const Bitmap picture = DecodeJpeg(Encode({Bitmap::kMaxSide, 1, false, false}));
    EXPECT_EQ(picture.Width(), Bitmap::kMaxSide);
    EXPECT_EQ(picture.Height(), 1);
}

TEST(JpegLimitTest, ThePixelBudgetIsTheCallersToNarrow) {
    const Bytes data = Encode({64, 32, false, false});
    // The budget is inclusive: 2048 pixels pass with 2048 allowed and are refused with 2047. Zero
    // refuses the picture and does not mean "no limit".
    EXPECT_EQ(DecodeJpeg(data, 64 * 32).Width(), 64);
    EXPECT_THROW((void)DecodeJpeg(data, 64 * 32 - 1), Error);
    EXPECT_THROW((void)DecodeJpeg(data, 0), Error);
    // Equals 16777216, the number the refusal messages below are matched against.
    EXPECT_EQ(kMaxPicturePixels, 4096 * 4096);
}

// Returns the first match. A missing marker fails the test but does not stop it, and 0 is
// returned. Comparing i + 1 with the size also copes with empty data, where size() - 1 would wrap
// round.
std::size_t FindMarker(const Bytes& data, std::uint8_t marker) {
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        if (data[i] == 0xFF && data[i + 1] == marker)
            return i;
    }
    ADD_FAILURE() << "marker not found";
    return 0;
}

// The frame header (SOF0 or SOF2) holds precision, then height and width as big-endian 16-bit.
Bytes WithFrameSize(Bytes data, std::uint8_t sofMarker, int width, int height) {
    const std::size_t sof = FindMarker(data, sofMarker);
    // Counting from the marker, two bytes of marker, two of length and one of precision come
    // first, so height starts at 5 and width at 7. A side of 65000 is written as 0xFD, 0xE8.
    data[sof + 5] = static_cast<std::uint8_t>(height >> 8);
    data[sof + 6] = static_cast<std::uint8_t>(height & 0xFF);
    data[sof + 7] = static_cast<std::uint8_t>(width >> 8);
    data[sof + 8] = static_cast<std::uint8_t>(width & 0xFF);
    return data;
}

// Half way between the last start-of-scan marker and the end: cuts entropy-coded data, not tables.
std::size_t MiddleOfLastScan(const Bytes& data) {
    // Keeps the last match, as a progressive file has several scans. Coded data cannot imitate the
    // marker, because JPEG puts a zero after each 0xFF byte in it.
    std::size_t sos = 0;
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        if (data[i] == 0xFF && data[i + 1] == 0xDA)
            sos = i;
    }
    EXPECT_GT(sos, 0u);
    return sos + (data.size() - sos) / 2;
}

// The data comes from a function, so it is encoded when the test runs and not while the cases are
// being registered.
struct BadCase {
    const char* name;
    std::function<Bytes()> make;
    const char* messagePart;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class JpegRefusalTest : public ::testing::TestWithParam<BadCase> {};

// Both ways of decoding must refuse the data for the same reason. FAIL leaves the test at once, so
// DecodeJpegOnto is tried only if DecodeJpeg threw. The target must keep its size; its pixels are
// not checked.
TEST_P(JpegRefusalTest, RaisesErrorWithReason) {
    const Bytes data = GetParam().make();
    try {
        (void)DecodeJpeg(data);
        FAIL() << "decoded without complaint";
    } catch (const Error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().messagePart));
    }
    Bitmap target(16, 16);
    try {
        DecodeJpegOnto(data, target);
        FAIL() << "decoded onto a bitmap without complaint";
    } catch (const Error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().messagePart));
    }
    EXPECT_EQ(target.Width(), 16);
}

Bytes Baseline() {
    // The detailed pattern makes the scan long, so cutting it half way really loses picture data.
    return Encode({64, 64, false, false, true});
}
Bytes Progressive() {
    return Encode({64, 64, false, true, true});
}

INSTANTIATE_TEST_SUITE_P(
    Damage, JpegRefusalTest,
    ::testing::Values(
        BadCase{"Empty", [] { return Bytes{}; }, "Invalid JPEG"},
        BadCase{"NotJpeg", [] { return Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13}; },
                "Invalid JPEG"},
        BadCase{"TruncatedHeader",
                [] {
                    Bytes b = Baseline();
                    // Ends before any scan: a single quantisation table already needs 64 bytes.
                    b.resize(40);
                    return b;
                },
                "Invalid JPEG"},
        BadCase{"TruncatedScan",
                [] {
                    Bytes b = Baseline();
                    // By default libjpeg only warns about a file that ends early and fills in the
                    // rest, so a refusal here means the warning counts as an error.
                    b.resize(MiddleOfLastScan(b));
                    return b;
                },
                "Invalid JPEG"},
        BadCase{"TruncatedProgressive",
                [] {
                    Bytes b = Progressive();
                    // The earlier scans already give a coarse version of the whole picture; it has
                    // to be refused all the same.
                    b.resize(MiddleOfLastScan(b));
                    return b;
                },
                "Invalid JPEG"},
        // Stray bytes between markers only draw a warning from libjpeg; we refuse the picture.
        BadCase{"ExtraneousBytes",
                [] {
                    Bytes b = Baseline();
                    // Position 2 is just after the two-byte marker that opens every JPEG file.
                    b.insert(b.begin() + 2, {0x01, 0x02, 0x03});
                    return b;
                },
                "Invalid JPEG"},
        BadCase{"MarkerInsideScan",
                [] {
                    Bytes b = Baseline();
                    const std::size_t middle = MiddleOfLastScan(b);
                    // Writes a restart marker into the coded data, though Encode sets up no
                    // restart intervals.
                    b[middle] = 0xFF;
                    b[middle + 1] = 0xD3;
                    return b;
                },
                "Invalid JPEG"},
        BadCase{"ZeroWidth", [] { return WithFrameSize(Baseline(), 0xC0, 0, 64); }, "Invalid JPEG"},
        BadCase{"TooWide",
                [] {
                    // A real file only one pixel high, so the side limit refuses it and not the
                    // pixel budget.
                    return Encode({Bitmap::kMaxSide + 1, 1, false, false});
                },
                "too large"},
        BadCase{"TooTall",
                [] {
                    return Encode({1, Bitmap::kMaxSide + 1, true, false});
                },
                "too large"},
        // A header claiming a vast progressive picture must be refused before buffers are made.
        BadCase{"HugeProgressiveHeader", [] { return WithFrameSize(Progressive(), 0xC2, 65000, 65000); },
                "too large"},
        // Sides a bitmap may have, but far more pixels than any skin needs: refused from the header
        // alone, before hundreds of megabytes are asked for.
        BadCase{"HugeBaselineHeaderWithinTheSides",
                [] { return WithFrameSize(Baseline(), 0xC0, Bitmap::kMaxSide, Bitmap::kMaxSide); },
                "more than the 16777216 allowed"},
        BadCase{"HugeProgressiveHeaderWithinTheSides",
                [] { return WithFrameSize(Progressive(), 0xC2, 8192, 4096); },
                "more than the 16777216 allowed"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace bp::ui
