/*
 * Feeds generated pictures and broken bytes to the picture decoder and checks that it returns
 * either RGBA pixels or no picture and an error. A table covers formats and limits, with a fresh
 * decoder for each case. The remaining tests compare single pixels, check that the costly inputs
 * really are small, and follow the byte budget that living pictures of one decoder share. That
 * budget is tied to ownership: bytes count for as long as somebody holds the picture.
 */
#include "runtime/web/decode_picture.h"

#include <gtest/gtest.h>

#include <png.h>

#include <functional>
#include <string>
#include <vector>

#include "test_pictures.h"

namespace {

using test_pictures::Format;
using test_pictures::make;
using test_pictures::png;

// A PNG's width is stored big-endian in bytes 16 to 19, after the signature and the header chunk's
// length and type. 100000 is written as 00 01 86 A0. The chunk's checksum is left as it was, so it
// no longer matches.
std::string withPngWidth(std::string bytes, uint32_t width) {
    for (int i = 0; i < 4; ++i) bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    return bytes;
}

// Starts from the default limits and lets the caller change single fields, so a case states just
// the limit it is about.
rt::PictureLimits limits(std::function<void(rt::PictureLimits&)> change) {
    rt::PictureLimits l;
    change(l);
    return l;
}

struct DecodeCase {
    // Not owned: the characters must live until the tests have run. Literals do; hugeChunks()
    // keeps its strings static for this.
    const char* name;
    std::function<std::string()> bytes;  // made when the case runs: some take a while
    rt::PictureLimits limits;
    // Zero also picks the branch of the test: errorPart is checked for refusals only, the size for
    // successes only.
    int width;  // 0: refused
    int height;
    const char* errorPart;
};

void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class DecodePicture : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodePicture, DecodesOrRefuses) {
    const DecodeCase& c = GetParam();
    rt::PictureDecoder decoder(c.limits);
    rt::DecodedPicture decoded = decoder.decode(c.bytes());
    if (c.width == 0) {
        EXPECT_EQ(decoded.picture, nullptr);
        EXPECT_NE(decoded.error.find(c.errorPart), std::string::npos) << decoded.error;
        // A refused picture must not leave any bytes charged to the budget.
        EXPECT_EQ(decoder.keptBytes(), 0u);
        // The decoder goes on decoding what is sound.
        EXPECT_NE(decoder.decode(png(4, 4)).picture, nullptr);
        return;
    }
    ASSERT_NE(decoded.picture, nullptr) << decoded.error;
    EXPECT_EQ(decoded.picture->width, c.width);
    EXPECT_EQ(decoded.picture->height, c.height);
    // The cast comes first so that the product is computed in std::size_t, not int. A 5 x 3
    // picture gives 60 bytes, with no padding between rows.
    EXPECT_EQ(decoded.picture->rgba.size(), static_cast<std::size_t>(c.width) * c.height * 4);
    // decoded still holds the picture here, so its bytes are counted; it is the only picture this
    // decoder has made.
    EXPECT_EQ(decoder.keptBytes(), decoded.picture->rgba.size());
}

// The limit is inclusive: the cases below accept 16 x 16 and refuse 17 x 2 and 2 x 17.
const rt::PictureLimits sixteenASide = limits([](auto& l) { l.maxSide = 16; });
// Three times every coefficient of a colour picture of 64 x 48.
const rt::PictureLimits fewCoefficients = limits([](auto& l) { l.maxCoefficients = 3 * 3 * 64 * 48; });

// Expected messages are matched as substrings and carry the limits as numbers. 27648 is 3 * 3 * 64
// * 48, that is three passes over 9216 coefficients; ten passes make 92160 and are refused. The
// cases that change maxPixels alone still see the default side limit of 1024, and the one with 32
// scans sits exactly on the default scan limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodePicture,
    testing::Values(
        DecodeCase{"png", [] { return png(5, 3); }, {}, 5, 3, ""},
        DecodeCase{"jpeg", [] { return make(Format::Jpeg, 8, 6); }, {}, 8, 6, ""},
        DecodeCase{"progressive_jpeg", [] { return test_pictures::progressiveJpeg(64, 48); }, {}, 64, 48, ""},
        DecodeCase{"png_at_the_side_limit", [] { return png(16, 16); }, sixteenASide, 16, 16, ""},
        DecodeCase{"png_one_too_wide", [] { return png(17, 2); }, sixteenASide, 0, 0, "picture of 17 x 2 pixels is too large"},
        DecodeCase{"png_one_too_tall", [] { return png(2, 17); }, sixteenASide, 0, 0, "too large"},
        DecodeCase{"jpeg_too_wide", [] { return make(Format::Jpeg, 20, 4); }, sixteenASide, 0, 0, "too large"},
        DecodeCase{"png_at_the_pixel_limit", [] { return png(10, 10); }, limits([](auto& l) { l.maxPixels = 100; }), 10, 10, ""},
        DecodeCase{"png_past_the_pixel_limit", [] { return png(11, 10); }, limits([](auto& l) { l.maxPixels = 100; }), 0, 0,
                   "at most 1024 a side and 100 pixels"},
        // A few kilobytes each, that would unpack into gigabytes or take seconds.
        DecodeCase{"jpeg_with_a_marker_of_no_length_before_a_huge_frame",
                   [] { return test_pictures::jpegWithRstBeforeAHugeFrame(65000, 65000); }, {}, 0, 0,
                   "picture of 65000 x 65000 pixels is too large"},
        DecodeCase{"tiny_png_that_unpacks_large", [] { return test_pictures::flatPng(4096, 4096); }, {}, 0, 0,
                   "picture of 4096 x 4096 pixels is too large"},
        DecodeCase{"jpeg_of_thousands_of_empty_scans", [] { return test_pictures::progressiveJpeg(64, 48, 5000); }, {}, 0, 0,
                   "JPEG of more than 32 scans"},
        DecodeCase{"jpeg_at_the_scan_limit", [] { return test_pictures::progressiveJpeg(64, 48, 32); }, {}, 64, 48, ""},
        // Each scan refines every coefficient of one component by a bit: ten times each in all.
        DecodeCase{"jpeg_of_scans_that_refine_past_the_coefficient_limit",
                   [] { return test_pictures::approximatedJpeg(64, 48, false); }, fewCoefficients, 0, 0,
                   "JPEG whose scans carry more than 27648 coefficients"},
        DecodeCase{"plain_progressive_jpeg_within_the_same_limit", [] { return test_pictures::progressiveJpeg(64, 48); },
                   fewCoefficients, 64, 48, ""},
        DecodeCase{"arithmetic_coded_jpeg", [] { return test_pictures::approximatedJpeg(64, 48, true); }, {}, 0, 0,
                   "JPEG is arithmetic-coded"},
        // Texts are passed over unread, however many there are and however far they unpack.
        DecodeCase{"png_with_many_packed_ztxt_texts", [] { return test_pictures::pngWithPackedTexts(5, 3, "zTXt", 20); },
                   {}, 5, 3, ""},
        DecodeCase{"png_with_many_packed_itxt_texts", [] { return test_pictures::pngWithPackedTexts(5, 3, "iTXt", 20); },
                   {}, 5, 3, ""},
        DecodeCase{"png_whose_header_does_not_check", [] { return withPngWidth(png(2, 2), 100000); }, {}, 0, 0,
                   "picture size cannot be read"},
        DecodeCase{"jpeg_cut_before_its_frame", [] { return make(Format::Jpeg, 9, 5).substr(0, 20); }, {}, 0, 0,
                   "picture size cannot be read"},
        DecodeCase{"bmp_is_not_a_feed_format", [] { return make(Format::Bmp, 4, 4); }, {}, 0, 0, "not a PNG or JPEG"},
        DecodeCase{"text_bytes", [] { return "<html>not found</html>"; }, {}, 0, 0, "not a PNG or JPEG"},
        DecodeCase{"empty", [] { return ""; }, {}, 0, 0, "empty"},
        DecodeCase{"truncated_png", [] { return png(40, 40, true).substr(0, 300); }, {}, 0, 0, "does not decode"}),
    [](const auto& info) { return std::string(info.param.name); });

// A chunk the game never reads that declares 2 GiB in a picture of a few bytes: passed over
// without its room being taken, so the picture ends first.
std::vector<DecodeCase> hugeChunks() {
    // Static because the cases outlive this function: each keeps a pointer to the characters as
    // its name and a reference to the string for making its bytes later.
    static const std::string types[] = {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT"};
    std::vector<DecodeCase> cases;
    for (const std::string& type : types)
        cases.push_back({type.c_str(), [&type] { return test_pictures::pngDeclaringAHugeChunk(type); }, {}, 0, 0,
                         "picture size cannot be read: the picture ends too soon"});
    return cases;
}

// A second set of parameters for the same test body. Its own prefix keeps these test names apart
// from those under Cases.
INSTANTIATE_TEST_SUITE_P(PngDeclaringAHugeChunk, DecodePicture, testing::ValuesIn(hugeChunks()),
                         [](const auto& info) { return std::string(info.param.name); });

// expected turns the generator's pixel into what is left of it after storage in that PNG type: the
// grey types carry red in all three channels, and the types tested without alpha come out with
// 255.
TEST(DecodePicture, EveryKindOfPngComesOutAsRgba) {
    using test_pictures::pixelAt;
    using test_pictures::Rgba;
    struct Case {
        test_pictures::PngType type;
        std::function<Rgba(Rgba)> expected;
    } cases[] = {
        {{PNG_COLOR_TYPE_GRAY, 8, false}, [](Rgba p) { return Rgba{p.r, p.r, p.r, 255}; }},
        {{PNG_COLOR_TYPE_GRAY_ALPHA, 8, false}, [](Rgba p) { return Rgba{p.r, p.r, p.r, p.a}; }},
        {{PNG_COLOR_TYPE_PALETTE, 8, false}, [](Rgba p) { return p; }},
        {{PNG_COLOR_TYPE_RGB, 16, false}, [](Rgba p) { return Rgba{p.r, p.g, p.b, 255}; }},
        {{PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, [](Rgba p) { return p; }},
    };
    for (const Case& c : cases) {
        // Adds the PNG type to every failure message inside the loop, where the line number alone
        // would not tell the types apart.
        SCOPED_TRACE("colour type " + std::to_string(c.type.colourType) + ", " + std::to_string(c.type.bitDepth) +
                     " bits" + (c.type.interlaced ? ", interlaced" : ""));
        rt::PictureDecoder decoder;
        rt::DecodedPicture decoded = decoder.decode(test_pictures::pngOfType(c.type, 5, 3));
        ASSERT_NE(decoded.picture, nullptr) << decoded.error;
        // Fatal on purpose of the loop below, which reads through raw pointers and would run past
        // the end of a shorter buffer.
        ASSERT_EQ(decoded.picture->rgba.size(), 5u * 3 * 4);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                // Rows follow each other without gaps, four bytes a pixel: x = 2, y = 1 starts at
                // byte 4 * (5 + 2) = 28.
                const uint8_t* p = decoded.picture->rgba.data() + 4 * (y * 5 + x);
                EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), c.expected(pixelAt(x, y))) << x << "," << y;
            }
    }
}

// Guards the point of the limit cases: the inputs must be cheap to send although they claim a lot.
// 4096 x 4096 pixels would take 64 MiB as RGBA, from a file that must stay under 100 KiB.
TEST(DecodePicture, HostilePicturesStaySmallOnTheWire) {
    EXPECT_LT(test_pictures::jpegWithRstBeforeAHugeFrame(65000, 65000).size(), 8u << 10);
    EXPECT_LT(test_pictures::flatPng(4096, 4096).size(), 100u << 10);
    EXPECT_LT(test_pictures::progressiveJpeg(64, 48, 5000).size(), 100u << 10);
    EXPECT_EQ(test_pictures::pngDeclaringAHugeChunk("tEXt").size(), 57u);
    EXPECT_LT(test_pictures::pngWithPackedTexts(5, 3, "zTXt", 20).size(), 200u << 10);
}

TEST(DecodePicture, KeepsEveryPixelInRgbaOrder) {
    rt::PictureDecoder decoder;
    rt::DecodedPicture decoded = decoder.decode(png(4, 3));
    ASSERT_NE(decoded.picture, nullptr) << decoded.error;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const uint8_t* p = decoded.picture->rgba.data() + 4 * (y * 4 + x);
            EXPECT_EQ((test_pictures::Rgba{p[0], p[1], p[2], p[3]}), test_pictures::pixelAt(x, y)) << x << "," << y;
        }
    }
    // A JPEG is lossy, but its channels come in the same order, opaque.
    decoded = decoder.decode(test_pictures::progressiveJpeg(6, 6));
    ASSERT_NE(decoded.picture, nullptr) << decoded.error;
    long blue = 0;
    for (std::size_t i = 0; i < decoded.picture->rgba.size(); i += 4) {
        blue += decoded.picture->rgba[i + 2];
        EXPECT_EQ(decoded.picture->rgba[i + 3], 255);
    }
    // 36 is the number of pixels in the 6 x 6 picture. The mean is compared with a margin because
    // JPEG does not keep exact values.
    EXPECT_NEAR(blue / 36.0, 200, 20);
}

TEST(DecodePicture, KeptPicturesShareABudgetThatFreesAsTheyGo) {
    // Room for exactly three pictures of 10 x 10 pixels at 4 bytes each, 1200 bytes in all.
    rt::PictureDecoder decoder(limits([](auto& l) { l.maxKeptBytes = 3 * 10 * 10 * 4; }));
    std::vector<rt::PicturePtr> kept;
    // Holding the pointers is what keeps the budget used. The sum of 1200 checked next also shows
    // that all three did decode.
    for (int i = 0; i < 3; ++i) kept.push_back(decoder.decode(png(10, 10)).picture);
    ASSERT_EQ(decoder.keptBytes(), 1200u);
    // Even the 4 bytes of a single pixel are too many now, since the three pictures fill the
    // budget to the last byte.
    rt::DecodedPicture refused = decoder.decode(png(1, 1));
    EXPECT_EQ(refused.picture, nullptr);
    EXPECT_EQ(refused.error, "picture of 1 x 1 pixels does not fit the 1200 bytes kept for pictures");
    // Drops the last reference to one picture, which brings the total down to 800; the next 400
    // bytes fill the budget exactly and must be accepted.
    kept.pop_back();
    EXPECT_NE(decoder.decode(png(10, 10)).picture, nullptr) << "a picture let go frees its bytes";
}

}  // namespace
