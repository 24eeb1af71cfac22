/*
 * Compresses text to gzip with zlib, either whole in one call or piece by piece over one stream
 * that lives as long as its writer.
 */
#include "support/gzip_compress.h"

#include <zlib.h>

#include <array>

namespace test {
namespace {

// Runs deflate over `text` with `flush` and collects all output.
std::string Deflate(z_stream& z, std::string_view text, int flush) {
  std::string out;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  std::array<char, 16384> chunk;
  // A full chunk may mean more output is waiting, so deflate runs again: 20000 bytes take two
  // rounds, 16384 and 3616.
  do {
    z.next_out = reinterpret_cast<Bytef*>(chunk.data());
    z.avail_out = static_cast<uInt>(chunk.size());
    deflate(&z, flush);
    out.append(chunk.data(), chunk.size() - z.avail_out);
  } while (z.avail_out == 0);
  return out;
}

void InitGzip(z_stream& z) {
  // Adding 16 to the window bits makes zlib write a gzip header and trailer.
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
}

}  // namespace

std::string GzipCompress(std::string_view text) {
  z_stream z{};
  InitGzip(z);
  std::string out = Deflate(z, text, Z_FINISH);
  deflateEnd(&z);
  return out;
}

struct GzipStreamWriter::State {
  z_stream z{};
};

GzipStreamWriter::GzipStreamWriter() : state_(std::make_unique<State>()) {
  InitGzip(state_->z);
}

GzipStreamWriter::~GzipStreamWriter() {
  deflateEnd(&state_->z);
}

std::string GzipStreamWriter::Write(std::string_view text) {
  // The sync flush ends on a byte boundary and keeps the stream open, so the next call continues
  // it.
  return Deflate(state_->z, text, Z_SYNC_FLUSH);
}

}  // namespace test
