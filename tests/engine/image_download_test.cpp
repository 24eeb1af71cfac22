/*
 * Pins down what happens to image bytes between a web server and an SDL surface. The sample
 * picture is drawn in memory and encoded on the spot, so no image files are needed. The tests
 * climb in layers: the header reader alone, then decoding with its limits and log messages, then a
 * whole download from a local HTTP server. Refused bytes give a null surface and a log line rather
 * than an exception.
 */
#include "engine/net/image_download.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/local_server.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// SDL_image would render this happily; a download must not.
constexpr std::string_view kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'/>";

// 8x4 pixels: the top-left one red, the rest blue.
SurfacePtr SampleSurface() {
  // RGBA32 means the bytes lie in memory as R, G, B, A on every platform, so the decoding test can
  // compare raw bytes.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  SDL_Rect corner{0, 0, 1, 1};
  SDL_FillRect(s.get(), &corner, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  return s;
}

// Encodes the sample as "png", "jpg" or "bmp".
Bytes Encode(const std::string& kind) {
  // The savers write into a fixed 65536-byte buffer, and the stream position afterwards is the
  // encoded length. Passing 0 as the free flag keeps `out` open, without which SDL_RWtell would
  // read a closed stream. A kind not named here writes nothing and gives an empty result.
  SurfacePtr s = SampleSurface();
  Bytes buffer(1 << 16);
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  if (kind == "png") IMG_SavePNG_RW(s.get(), out, 0);
  if (kind == "jpg") IMG_SaveJPG_RW(s.get(), out, 0, 95);
  if (kind == "bmp") SDL_SaveBMP_RW(s.get(), out, 0);
  buffer.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  return buffer;
}

Bytes FromText(std::string_view text) {
  return {text.begin(), text.end()};
}
// `n` must not exceed the size of `b`, since nothing clamps it.
Bytes Prefix(const Bytes& b, std::size_t n) {
  return {b.begin(), b.begin() + static_cast<long>(n)};
}

TEST(ImageDownload, HeaderGivesFormatAndSize) {
  const Bytes png = Encode("png");
  const Bytes jpg = Encode("jpg");
  // A PNG has its width at bytes 16 to 19 and its height at 20 to 23. Cutting at 20 therefore
  // leaves a full width and no height, and the size must then read 0 x 0, not 8 x 0. The format is
  // still reported, because the signature is intact.
  struct Case {
    const char* name;
    Bytes bytes;
    ImageFormat format;
    std::uint32_t width, height;
  } cases[] = {
      {"png", png, ImageFormat::Png, 8, 4},
      {"jpeg", jpg, ImageFormat::Jpeg, 8, 4},
      {"png cut in IHDR", Prefix(png, 20), ImageFormat::Png, 0, 0},
      {"jpeg cut before its frame header", Prefix(jpg, 6), ImageFormat::Jpeg, 0, 0},
      {"bmp", Encode("bmp"), ImageFormat::Unknown, 0, 0},
      {"gif", FromText("GIF89a\x08\x00\x04\x00"), ImageFormat::Unknown, 0, 0},
      {"svg", FromText(kSvg), ImageFormat::Unknown, 0, 0},
      {"empty", {}, ImageFormat::Unknown, 0, 0},
  };
  for (const Case& c : cases) {
    const ImageHeader h = ReadImageHeader(c.bytes);
    EXPECT_EQ(h.format, c.format) << c.name;
    EXPECT_EQ(h.width, c.width) << c.name;
    EXPECT_EQ(h.height, c.height) << c.name;
  }
}

TEST(ImageDownload, DecodesPngAndJpegToRgba) {
  for (const std::string kind : {"png", "jpg"}) {
    const SurfacePtr image = ImageDownload::Decode(Encode(kind), kind);
    ASSERT_TRUE(image) << kind;
    EXPECT_EQ(image->w, 8) << kind;
    EXPECT_EQ(image->h, 4) << kind;
    EXPECT_EQ(image->format->format, SDL_PIXELFORMAT_RGBA32) << kind;
  }
  // Exact colours are compared for PNG alone, as JPEG is lossy even at quality 95.
  const SurfacePtr png = ImageDownload::Decode(Encode("png"), "png");
  const auto* pixels = static_cast<const std::uint8_t*>(png->pixels);
  // Four bytes a pixel: 0 to 3 are the red corner, 4 to 7 its blue neighbour.
  EXPECT_EQ((std::vector<int>{pixels[0], pixels[1], pixels[2], pixels[3]}),
            (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ((std::vector<int>{pixels[4], pixels[5], pixels[6], pixels[7]}),
            (std::vector<int>{0, 0, 255, 255}));
}

TEST(ImageDownload, RefusesWhatIsNotASafePngOrJpeg) {
  const Bytes png = Encode("png");
  Bytes huge = png;  // IHDR claims 60000 x 60000
  // Width and height are big-endian, so 00 00 EA 60 is 60000. The chunk's checksum is not updated,
  // yet the expected complaint is about the limit.
  for (int at : {16, 20}) {
    huge[at] = 0;
    huge[at + 1] = 0;
    huge[at + 2] = 0xEA;
    huge[at + 3] = 0x60;
  }
  ImageLimits narrow;
  narrow.max_width = 4;
  // Signature and IHDR chunk take 8 + 25 = 33 bytes, so a cut at 40 leaves a readable size and
  // fails only in the decoder. The narrow case fails because 8 is wider than 4.
  struct Case {
    const char* name;
    Bytes bytes;
    ImageLimits limits;
    const char* log;
  } cases[] = {
      {"bmp", Encode("bmp"), {}, "not a PNG or JPEG"},
      {"svg", FromText(kSvg), {}, "not a PNG or JPEG"},
      {"png cut in IHDR", Prefix(png, 20), {}, "cut short"},
      {"png cut after its header", Prefix(png, 40), {}, "cannot decode"},
      {"huge png", huge, {}, "over the limit"},
      {"over narrow limits", png, narrow, "over the limit"},
  };
  for (const Case& c : cases) {
    std::string logged;
    // The sink writes to `logged` by reference, so it has to be removed before this round of the
    // loop ends.
    const int sink = AddLogSink([&](LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
    SetLogToStderr(false);
    EXPECT_FALSE(ImageDownload::Decode(c.bytes, c.name, c.limits)) << c.name;
    SetLogToStderr(true);
    RemoveLogSink(sink);
    EXPECT_NE(logged.find(c.name), std::string::npos) << logged;
    EXPECT_NE(logged.find(c.log), std::string::npos) << c.name << ": " << logged;
  }
}

TEST(ImageDownload, StartDownloadsAndDecodes) {
  const Bytes png = Encode("png");
  test::LocalServer server([&](httplib::Server& s) {
    s.Get("/pic.png", [&](const httplib::Request&, httplib::Response& res) {
      res.set_content(reinterpret_cast<const char*>(png.data()), png.size(), "image/png");
    });
    s.Get("/fake.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kSvg), "image/png");
    });
  });
  HttpClient http;
  // The error starts as Other so that a path whose callback never ran cannot pass for None or
  // HttpStatus below.
  struct Result {
    bool done = false;
    bool image = false;
    HttpError error = HttpError::Other;
  };
  std::map<std::string, Result> results;
  for (const std::string path : {"/pic.png", "/fake.png", "/missing.png"}) {
    // `path` is captured by copy because the loop variable is gone by the time the callback runs.
    ImageDownload::Start(http, server.Url(path), [&results, path](SurfacePtr image, const HttpResponse& r) {
      results[path] = {true, image != nullptr, r.error};
    });
  }
  ASSERT_TRUE(test::PollUntil(http, [&] { return http.Outstanding() == 0; }));
  EXPECT_TRUE(results["/pic.png"].image);
  EXPECT_FALSE(results["/fake.png"].image);
  EXPECT_EQ(results["/fake.png"].error, HttpError::None);  // the transfer worked, the bytes did not
  EXPECT_FALSE(results["/missing.png"].image);
  // No handler is registered for this path, so the server answers 404.
  EXPECT_EQ(results["/missing.png"].error, HttpError::HttpStatus);
}

}  // namespace
}  // namespace engine
