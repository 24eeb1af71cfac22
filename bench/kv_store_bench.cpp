// Cost of saving: 100 key-value writes followed by an atomic Save, and an atomic 50 KB data-folder
// write. Both include the fsync of the file and of its folder, so the numbers depend on the disk
// under the temp folder.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/scratch_dir.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/kv_store.h"

namespace {

void BM_KvStoreSet100ThenSave(benchmark::State& state) {
  ScratchDir dir;
  engine::KeyValueStore store(dir.Path() / "prefs.json");
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back("ColorPosX_" + std::to_string(i));
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 100; ++i) {
      switch (i % 3) {
        case 0:
          store.SetInt(keys[i], round + i);
          break;
        case 1:
          store.SetFloat(keys[i], static_cast<float>(round) * 0.25f + static_cast<float>(i));
          break;
        default:
          store.SetString(keys[i], "FF00" + std::to_string(round) + "AA");
          break;
      }
    }
    if (!store.Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_KvStoreSet100ThenSave)->Unit(benchmark::kMicrosecond);

void BM_DataFolderWrite50KB(benchmark::State& state) {
  ScratchDir dir;
  engine::DataFolder data(dir.Path());
  std::string bytes(50 * 1024, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 251);
  for (auto _ : state) {
    bytes[0] = static_cast<char>(bytes[0] + 1);
    if (!data.WriteFile("Section_0.json", bytes)) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DataFolderWrite50KB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
