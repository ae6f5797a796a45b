// Decoding or refusing a downloaded picture, on the game's one loop: the worst hostile pictures
// the tests make, next to plain ones. The goal: any picture the web service takes (up to 4 MiB)
// is decoded or refused within 20 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "runtime/web/decode_picture.h"
#include "services/test_pictures.h"

namespace {

void decode(benchmark::State& state, const std::function<std::string()>& make, bool refused) {
    const std::string bytes = make();
    rt::PictureDecoder decoder;
    for (auto _ : state) {
        rt::DecodedPicture decoded = decoder.decode(bytes);
        if ((decoded.picture == nullptr) != refused) {
            state.SkipWithError(("unexpected outcome: " + decoded.error).c_str());
            return;
        }
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["file_KiB"] = double(bytes.size()) / 1024;
}

using namespace test_pictures;

// Twice a slot's size, plain; then the largest pictures the limits let through.
BENCHMARK_CAPTURE(decode, plain_png_380x250, [] { return png(380, 250, true); }, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, plain_jpeg_380x250, [] { return make(Format::Jpeg, 380, 250, true); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, noisy_png_of_1_MiB, [] { return png(512, 512, true); }, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, noisy_jpeg_at_the_pixel_limit, [] { return make(Format::Jpeg, 1024, 512, true); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, flat_png_at_the_pixel_limit, [] { return flatPng(1024, 512); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, progressive_jpeg_at_the_pixel_and_scan_limits, [] { return progressiveJpeg(1024, 512, 32); },
                  false)
    ->Unit(benchmark::kMillisecond);
// Hostile: all refused but the PNG of texts, whose image alone is read.
BENCHMARK_CAPTURE(decode, jpeg_of_1_MiB_of_empty_scans, [] { return progressiveJpeg(1024, 512, 75'000); }, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, jpeg_with_rst0_before_a_65000_square_frame,
                  [] { return jpegWithRstBeforeAHugeFrame(65000, 65000); }, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, png_of_56_KiB_unpacking_to_4096_square, [] { return flatPng(4096, 4096); }, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, png_of_57_bytes_declaring_a_text_of_2_GiB, [] { return pngDeclaringAHugeChunk("tEXt"); }, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, png_with_4_MiB_of_texts_packed_from_8_MB_each,
                  [] { return pngWithPackedTexts(380, 250, "zTXt", 490); }, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, arithmetic_jpeg_in_32_approximation_scans, [] { return approximatedJpeg(1024, 512, true); },
                  true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, huffman_jpeg_in_32_approximation_scans, [] { return approximatedJpeg(1024, 512, false); },
                  true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
