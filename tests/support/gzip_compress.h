// Makes gzip data for tests of the gzip decoding paths (whole streams, cut streams, bombs).
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace test {

// `text` as one complete gzip member.
std::string GzipCompress(std::string_view text);

// A gzip stream written piece by piece, e.g. by a test server that streams without end.
class GzipStreamWriter {
 public:
  GzipStreamWriter();
  ~GzipStreamWriter();
  GzipStreamWriter(const GzipStreamWriter&) = delete;
  GzipStreamWriter& operator=(const GzipStreamWriter&) = delete;

  // Compresses `text` and returns the bytes ready so far (flushed, so the reader can decode them).
  std::string Write(std::string_view text);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace test
