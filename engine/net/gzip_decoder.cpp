/*
 * Inflates gzip data through a fixed 16 KiB chunk and counts each chunk against the cap before
 * appending it, so output over the cap never reaches the caller. Feed keeps its place in the
 * stream between calls, and Finish then tells a complete stream from one that was cut short.
 */
#include "engine/net/gzip_decoder.h"

#include <zlib.h>

#include <array>

namespace engine {
namespace {

// 16 + MAX_WBITS: expect a gzip header and trailer, not a raw zlib stream.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;

}  // namespace

// zlib's own state hangs off the stream, so inflateEnd has to run before the delete.
void GzipDecoder::StreamDeleter::operator()(z_stream_s* stream) const {
  inflateEnd(stream);
  delete stream;
}

GzipDecoder::GzipDecoder(std::size_t max_output) : max_output_(max_output) {
  // The braces zero the struct, which makes zlib use its default allocator; inflateInit2 reads
  // those fields.
  auto* stream = new z_stream_s{};
  if (inflateInit2(stream, kGzipWindowBits) != Z_OK) {
    delete stream;
    status_ = GzipStatus::Bad;
    return;
  }
  stream_.reset(stream);
}

GzipDecoder::~GzipDecoder() = default;

GzipStatus GzipDecoder::Feed(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out) {
  if (status_ != GzipStatus::Ok) return status_;
  z_stream_s& z = *stream_;
  z.next_in = const_cast<Bytef*>(input.data());  // zlib's API is not const-correct; it only reads
  z.avail_in = static_cast<uInt>(input.size());
  std::array<std::uint8_t, 16384> chunk;
  // Loop while input remains or the last call filled the chunk (more output may be pending).
  for (;;) {
    if (member_ended_) {
      if (z.avail_in == 0) break;
      // decoded_ is not reset, so the cap covers all members together. Resetting only when more
      // input is there leaves member_ended_ true for Finish.
      inflateReset(&z);  // another gzip member follows
      member_ended_ = false;
    }
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    const int rc = inflate(&z, Z_NO_FLUSH);
    const std::size_t produced = chunk.size() - z.avail_out;
    // decoded_ never exceeds max_output_, so the subtraction cannot wrap: with a cap of 10000 and
    // 9000 decoded, a chunk of 1000 fits and 1001 does not.
    if (produced > max_output_ - decoded_) {
      status_ = GzipStatus::TooLarge;
      return status_;
    }
    out.insert(out.end(), chunk.data(), chunk.data() + produced);
    decoded_ += produced;
    if (rc == Z_STREAM_END) {
      member_ended_ = true;
      continue;
    }
    if (rc == Z_BUF_ERROR || (rc == Z_OK && z.avail_out != 0 && z.avail_in == 0)) break;  // needs input
    if (rc != Z_OK) {
      status_ = GzipStatus::Bad;
      return status_;
    }
  }
  return status_;
}

GzipStatus GzipDecoder::Finish() const {
  if (status_ != GzipStatus::Ok) return status_;
  return member_ended_ ? GzipStatus::Ok : GzipStatus::Bad;
}

bool LooksLikeGzip(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x1f && bytes[1] == 0x8b;
}

GzipStatus DecodeGzip(std::span<const std::uint8_t> input, std::size_t max_output,
                      std::vector<std::uint8_t>& out) {
  if (!LooksLikeGzip(input)) return GzipStatus::NotGzip;
  out.clear();
  GzipDecoder decoder(max_output);
  GzipStatus status = decoder.Feed(input, out);
  if (status == GzipStatus::Ok) status = decoder.Finish();
  // Feed may have appended whole chunks before it failed, so the partial output is dropped.
  if (status != GzipStatus::Ok) out.clear();
  return status;
}

}  // namespace engine
