/*
 * Tests gzip decoding both as a stream, where compressed pieces are fed in and a final call judges
 * whether the stream was complete, and through a helper that takes a whole buffer. Most stream
 * tests go through DecodeInSteps, which picks the piece size and returns the first status that is
 * not Ok. They check that the split does not matter, that the output cap holds and that damaged
 * input is told apart from oversized input.
 */
#include "engine/net/gzip_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/gzip_compress.h"

namespace engine {
namespace {

// The span only views the string's bytes, so it must not outlive the string; a temporary lasts
// just long enough for the call it is passed to.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string AsString(const std::vector<std::uint8_t>& v) {
  return {v.begin(), v.end()};
}

// Text that compresses but still decodes to several 16 KiB output chunks.
std::string SampleText() {
  std::string text;
  // Multiplying by 7919 modulo 10007 scatters the numbers (0, 7919, 5831, ...), so the text, about
  // 60 KB long, does not shrink to almost nothing.
  for (int i = 0; i < 5000; ++i) text += "strand " + std::to_string(i * 7919 % 10007) + ";";
  return text;
}

// Feeds `gz` in pieces of `step` bytes, then finishes.
GzipStatus DecodeInSteps(const std::string& gz, std::size_t step, std::size_t cap,
                         std::vector<std::uint8_t>& out) {
  GzipDecoder decoder(cap);
  for (std::size_t at = 0; at < gz.size(); at += step) {
    // The last piece is usually shorter than `step`, and subspan must not reach past the end.
    const GzipStatus s = decoder.Feed(Bytes(gz).subspan(at, std::min(step, gz.size() - at)), out);
    if (s != GzipStatus::Ok) return s;
  }
  // Empty input skips the loop, so its verdict comes from Finish alone.
  return decoder.Finish();
}

TEST(GzipDecoder, DecodesTheSameWhateverTheSplit) {
  const std::string text = SampleText();
  const std::string gz = test::GzipCompress(text);
  // A step of 1 splits the header, the data and the trailer at every possible byte; gz.size()
  // feeds everything at once. The cap equals the text length, so output that just fits must pass.
  for (std::size_t step : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, gz.size()}) {
    std::vector<std::uint8_t> out;
    EXPECT_EQ(DecodeInSteps(gz, step, text.size(), out), GzipStatus::Ok) << "step " << step;
    EXPECT_EQ(AsString(out), text) << "step " << step;
  }
}

TEST(GzipDecoder, ConcatenatedMembersAreOneStream) {
  const std::string gz = test::GzipCompress("first,") + test::GzipCompress("second");
  std::vector<std::uint8_t> out;
  EXPECT_EQ(DecodeInSteps(gz, 3, 100, out), GzipStatus::Ok);
  EXPECT_EQ(AsString(out), "first,second");
}

TEST(GzipDecoder, CapIsInclusiveAndStopsForGood) {
  const std::string text(100000, 'a');
  const std::string gz = test::GzipCompress(text);
  std::vector<std::uint8_t> out;
  EXPECT_EQ(DecodeInSteps(gz, 64, text.size(), out), GzipStatus::Ok);

  // One byte below the decoded length: 99999 for 100000 bytes. Once the cap is hit, further
  // feeding adds no output, and Feed and Finish both go on reporting TooLarge.
  GzipDecoder decoder(text.size() - 1);
  out.clear();
  EXPECT_EQ(decoder.Feed(Bytes(gz), out), GzipStatus::TooLarge);
  EXPECT_LT(out.size(), text.size());
  const std::size_t kept = out.size();
  EXPECT_EQ(decoder.Feed(Bytes(gz), out), GzipStatus::TooLarge);
  EXPECT_EQ(out.size(), kept);
  EXPECT_EQ(decoder.Finish(), GzipStatus::TooLarge);
}

TEST(GzipDecoder, BrokenStreamsAreBad) {
  const std::string good = test::GzipCompress(SampleText());
  std::string flipped = good;
  // XOR with a nonzero value changes the byte whatever it was.
  flipped[flipped.size() / 2] ^= 0x5a;
  struct Case {
    const char* name;
    std::string data;
  } cases[] = {
      {"empty", ""},
      {"header only", good.substr(0, 10)},
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"trailer missing", good.substr(0, good.size() - 4)},
      {"corrupt byte", flipped},
      {"garbage after the member", good + "junk!"},
      {"not gzip at all", "hello, plain text"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> out;
    // The cap of 1 MiB is far above the sample's size, so TooLarge cannot hide the expected Bad. A
    // gzip trailer has eight bytes, a checksum and a length; without its last four the data is
    // complete but cannot be confirmed.
    EXPECT_EQ(DecodeInSteps(c.data, 1000, 1 << 20, out), GzipStatus::Bad) << c.name;
  }
}

TEST(GzipDecoder, WholeBufferHelper) {
  std::vector<std::uint8_t> out = {1, 2, 3};
  EXPECT_EQ(DecodeGzip(Bytes("plain"), 100, out), GzipStatus::NotGzip);
  // Input that is not gzip leaves the output as it was, so a caller can go on with its own bytes.
  // The failures further down empty it instead.
  EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 2, 3}));

  const std::string gz = test::GzipCompress("labelled or not");
  EXPECT_TRUE(LooksLikeGzip(Bytes(gz)));
  EXPECT_EQ(DecodeGzip(Bytes(gz), 100, out), GzipStatus::Ok);
  EXPECT_EQ(AsString(out), "labelled or not");

  EXPECT_EQ(DecodeGzip(Bytes(gz), 5, out), GzipStatus::TooLarge);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(DecodeGzip(Bytes(gz.substr(0, gz.size() - 2)), 100, out), GzipStatus::Bad);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace engine
