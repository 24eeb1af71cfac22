// gzip decoding with a hard cap on the decoded size, for HTTP bodies.
// GzipDecoder takes the compressed bytes as they arrive (any split), so a transfer can be stopped the
// moment a "gzip bomb" passes the cap. DecodeGzip does the same for a whole buffer, e.g. a body that is
// gzip by its magic bytes but came without a Content-Encoding label.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct z_stream_s;

namespace engine {

enum class GzipStatus {
  Ok,
  TooLarge,  // the decoded data would go over the cap
  Bad,       // not gzip, corrupt, or (from Finish) truncated
  NotGzip,   // DecodeGzip only: the input does not start with the gzip magic bytes
};

class GzipDecoder {
 public:
  explicit GzipDecoder(std::size_t max_output);
  ~GzipDecoder();
  GzipDecoder(const GzipDecoder&) = delete;
  GzipDecoder& operator=(const GzipDecoder&) = delete;

  // Decodes `input` and appends the result to `out`. Several concatenated gzip members are one stream.
  // Once a call has returned TooLarge or Bad, every later call returns the same and appends nothing.
  GzipStatus Feed(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out);

  // Call after the last Feed: Bad when the stream stopped inside a member (or never started).
  GzipStatus Finish() const;

  std::size_t DecodedSize() const { return decoded_; }

 private:
  struct StreamDeleter {
    void operator()(z_stream_s* stream) const;
  };
  std::unique_ptr<z_stream_s, StreamDeleter> stream_;
  std::size_t max_output_;
  std::size_t decoded_ = 0;
  GzipStatus status_ = GzipStatus::Ok;
  bool member_ended_ = false;  // the last member was complete and nothing has followed yet
};

// True when `bytes` starts with the gzip magic (1f 8b).
bool LooksLikeGzip(std::span<const std::uint8_t> bytes);

// Decodes a whole gzip buffer into `out` (replacing its contents). Returns NotGzip without touching
// `out` when the magic bytes are missing; on TooLarge or Bad `out` is left empty.
GzipStatus DecodeGzip(std::span<const std::uint8_t> input, std::size_t max_output,
                      std::vector<std::uint8_t>& out);

}  // namespace engine
