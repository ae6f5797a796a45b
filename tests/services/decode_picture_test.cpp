#include "runtime/web/decode_picture.h"

#include <gtest/gtest.h>

#include "runtime/web/picture_size.h"
#include "test_pictures.h"

namespace {

using test_pictures::Format;
using test_pictures::make;
using test_pictures::png;

std::string withPngWidth(std::string bytes, uint32_t width) {
    for (int i = 0; i < 4; ++i) bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    return bytes;
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    int maxSide;
    int width;  // 0: refused
    int height;
    const char* errorPart;
};

void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class DecodePicture : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodePicture, DecodesOrRefuses) {
    const DecodeCase& c = GetParam();
    rt::DecodedPicture decoded = rt::decodePicture(c.bytes, c.maxSide);
    if (c.width == 0) {
        EXPECT_EQ(decoded.picture, nullptr);
        EXPECT_NE(decoded.error.find(c.errorPart), std::string::npos) << decoded.error;
        return;
    }
    ASSERT_NE(decoded.picture, nullptr) << decoded.error;
    EXPECT_EQ(decoded.picture->width, c.width);
    EXPECT_EQ(decoded.picture->height, c.height);
    EXPECT_EQ(decoded.picture->rgba.size(), static_cast<std::size_t>(c.width) * c.height * 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodePicture,
    testing::Values(
        DecodeCase{"png", png(5, 3), 4096, 5, 3, ""},
        DecodeCase{"jpeg", make(Format::Jpeg, 8, 6), 4096, 8, 6, ""},
        DecodeCase{"png_at_the_side_limit", png(16, 16), 16, 16, 16, ""},
        DecodeCase{"png_one_too_wide", png(17, 2), 16, 0, 0, "too large"},
        DecodeCase{"png_one_too_tall", png(2, 17), 16, 0, 0, "too large"},
        DecodeCase{"jpeg_too_wide", make(Format::Jpeg, 20, 4), 16, 0, 0, "too large"},
        // A tiny file whose header claims a huge bitmap is refused before it is unpacked.
        DecodeCase{"png_header_claims_huge_size", withPngWidth(png(2, 2), 100000), 4096, 0, 0, "too large"},
        DecodeCase{"bmp_is_not_a_feed_format", make(Format::Bmp, 4, 4), 4096, 0, 0, "not a PNG or JPEG"},
        DecodeCase{"text_bytes", "<html>not found</html>", 4096, 0, 0, "not a PNG or JPEG"},
        DecodeCase{"empty", "", 4096, 0, 0, "empty"},
        DecodeCase{"truncated_png", png(40, 40, true).substr(0, 300), 4096, 0, 0, "does not decode"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodePicture, KeepsEveryPixelInRgbaOrder) {
    rt::DecodedPicture decoded = rt::decodePicture(png(4, 3));
    ASSERT_NE(decoded.picture, nullptr) << decoded.error;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const uint8_t* p = decoded.picture->rgba.data() + 4 * (y * 4 + x);
            EXPECT_EQ((test_pictures::Rgba{p[0], p[1], p[2], p[3]}), test_pictures::pixelAt(x, y)) << x << "," << y;
        }
    }
}

TEST(DeclaredPictureSize, ReadsWidthAndHeightFromTheHeader) {
    struct Case {
        const char* name;
        std::string bytes;
        bool known;
        long width, height;
    };
    const Case cases[] = {
        {"png", png(7, 3), true, 7, 3},
        {"jpeg", make(Format::Jpeg, 9, 5), true, 9, 5},
        {"bmp", make(Format::Bmp, 9, 5), false, 0, 0},
        {"png_cut_in_its_header", png(7, 3).substr(0, 20), false, 0, 0},
        {"jpeg_cut_before_its_frame", make(Format::Jpeg, 9, 5).substr(0, 20), false, 0, 0},
    };
    for (const Case& c : cases) {
        auto size = rt::declaredPictureSize(c.bytes);
        ASSERT_EQ(size.has_value(), c.known) << c.name;
        if (!size) continue;
        EXPECT_EQ(size->width, c.width) << c.name;
        EXPECT_EQ(size->height, c.height) << c.name;
    }
}

}  // namespace
