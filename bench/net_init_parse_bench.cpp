// Cost of reading a full "/init" answer: the devserver's scenario (global settings, reward limits, the
// rate block and three rule queues with own-ad creatives) read into TDuvorev_Init, and the same answer
// as it arrives from the mirror, gzip-decoded first. A larger answer (60 rules) shows how it scales.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/net/gzip_decoder.h"
#include "framework/net/net_records.h"

namespace {

// Builds the answer's text from the scenario file. A missing or empty file makes the parse throw,
// so the benchmark cannot run on nothing.
std::string ScenarioText(int extraRules) {
  std::ifstream in(std::string(SALON_DEFAULT_ASSETS_DIR) + "/devserver/scenario.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json answer = nlohmann::json::parse(text.str());
  std::string dumped = answer.dump();
  // Works on the dumped text to reach the placeholder at any depth. Each search restarts at the
  // front, and ends because the replacement does not contain "{base}".
  for (std::size_t at = dumped.find("{base}"); at != std::string::npos; at = dumped.find("{base}"))
    dumped.replace(at, 6, "http://127.0.0.1:47180");
  answer = nlohmann::json::parse(dumped);
  // Copies of the first queue's first rule are dealt to the three queues in turn: 57 extra rules
  // add 19 to each.
  for (int i = 0; i < extraRules; ++i) answer["Q"][i % 3]["R"].push_back(answer["Q"][0]["R"][0]);
  return answer.dump();
}

std::vector<std::uint8_t> Gzip(const std::string& text) {
  z_stream z{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  // The output is sized from zlib's upper bound, so the single Z_FINISH call below can write the
  // whole stream; it is then cut to total_out.
  std::vector<std::uint8_t> out(deflateBound(&z, text.size()) + 32);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

void BM_ReadInitAnswer(benchmark::State& state) {
  const std::string text = ScenarioText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A new record each time, so its construction and destruction are timed and no iteration reads
    // into the leftovers of another.
    Zelk::SDK::Net::TDuvorev_Init init;
    Zelk::SDK::Net::RecordRead read = Zelk::SDK::Net::ReadRecord(text, init);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(init.Q.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["answer_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadInitAnswer)->Arg(0)->Arg(57);

void BM_GunzipAndReadInitAnswer(benchmark::State& state) {
  const std::vector<std::uint8_t> packed = Gzip(ScenarioText(0));
  // Kept outside the loop so its memory can be reused; the view passed to ReadRecord points into
  // it.
  std::vector<std::uint8_t> decoded;
  for (auto _ : state) {
    engine::DecodeGzip(packed, 2u << 20, decoded);
    Zelk::SDK::Net::TDuvorev_Init init;
    Zelk::SDK::Net::ReadRecord(
        std::string_view(reinterpret_cast<const char*>(decoded.data()), decoded.size()), init);
    benchmark::DoNotOptimize(init.Q.size());
  }
  state.counters["gzip_bytes"] = static_cast<double>(packed.size());
}
BENCHMARK(BM_GunzipAndReadInitAnswer);

}  // namespace

BENCHMARK_MAIN();
