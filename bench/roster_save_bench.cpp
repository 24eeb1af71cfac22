// Cost of saving one client's look after a change, as the salon does after every stroke or pick: the
// roster turns the record into its JSON line and hands the file to the storage's background writer.
// BM_RosterWriteOneClient is what the main thread pays for that; BM_WriteOneClientOnTheMainThread is the
// same save written atomically in place (with the fsync of the file and its folder, as every save did
// before the writer, so the figure depends on the disk under the temp folder); BM_RosterSaveUntilOnDisk
// is a save followed by a wait until it is on disk (the quit / focus-loss path). The line alone and
// reading it back are measured too. The look is a full makeover: 28 strands (the largest start layout),
// a five-piece extension and items in every category.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scratch_dir.h"
#include "engine/core/engine.h"
#include "engine/platform/storage_system.h"
#include "game/characters/character_controller.h"
#include "game/characters/look_file.h"

namespace {

constexpr int kStrands = 28;

S_UsedCharacterInfo MakeoverLook() {
  S_UsedCharacterInfo look;
  look.m_used = true;
  for (int i = 0; i < kStrands; ++i) {
    float f = static_cast<float>(i);
    look.l_allHair.push_back({static_cast<E_Instrument>(8 + i % 5),
                              glm::angleAxis(0.037f * f - 0.5f, engine::Vec3(0, 0, 1)), i % 2 ? -1 : 1,
                              0.3f + 0.0517f * f, -static_cast<float>(i % 3),
                              engine::Color(0.55f, 0.36f + 0.01f * f, 0.25f, 1), i % 4});
  }
  look.s_tail = S_TailInfoUsed(2, {8, 9, 10, 11, 12}, {0, 1, 2, 0, 1}, std::vector<engine::Color>(5),
                               {0.7f, 0.81f, 0.93f, 1.1f, 1.27f}, {-4.5f, -2.25f, 0, 2.25f, 4.5f});
  look.m_colorLipstick = engine::Color(0.95f, 0.54f, 0.61f, 1);
  look.m_idYelashes = 2;
  look.m_idPupil = 3;
  auto item = [](int id, int sprites) {
    S_ClothingAndDress d{id, {}, {}, 12.5f, 1.15f};
    for (int k = 0; k < sprites; ++k) {
      d.l_path.push_back("Sprite/Items/item_" + std::to_string(id) + "_" + std::to_string(k));
      d.l_usedPos.push_back({0.1f * static_cast<float>(k), -0.35f, -0.01f * static_cast<float>(k)});
    }
    return d;
  };
  look.s_glasses.l_info = {item(3, 1)};
  look.s_hats.l_info = {item(5, 1)};
  look.s_earrings.l_info = {item(2, 2), item(2, 2)};
  look.s_jewelry.l_info = {item(1, 1)};
  look.s_dress.l_info = {item(4, 3), item(4, 2)};
  look.s_pants.l_info = {item(6, 2)};
  look.s_stick.l_info = {item(11, 1), item(7, 1), item(19, 1), item(2, 1)};
  return look;
}

// An engine with the storage and a roster of three clients whose client 1 wears the makeover.
struct Salon {
  ScratchDir dir;
  engine::Engine game{std::make_unique<engine::ManualClock>()};
  engine::StorageSystem& storage = game.EmplaceSystem<engine::StorageSystem>(dir.Path());
  C_CharcaterController& roster = game.scene().CreateObject("roster").AddComponent<C_CharcaterController>();
  int round = 0;

  Salon() {
    S_UsedCharacterInfo look = MakeoverLook();
    roster.f_SetStartLooks({look, look, look});
    roster.f_Init();
    roster.m_idCharacter = 1;
    roster.s_usedCharacterInfo[1] = look;
  }
  // A lipstick pick: the record changes and the whole file is saved.
  void Pick() {
    roster.f_SettItem(E_ScrollChoiseCategory::lipstick,
                      engine::Color(0.5f, 0.001f * static_cast<float>(++round % 1000), 0.5f, 1));
  }
  double Bytes() const { return static_cast<double>(LookToLine(roster.f_GetUsedCharacterInfo()).size()); }
};

void BM_RosterWriteOneClient(benchmark::State& state) {
  Salon salon;
  for (auto _ : state) salon.Pick();
  // After the timed loop: what was handed over must still reach the disk.
  if (!salon.storage.Flush()) state.SkipWithError("the saves did not reach the disk");
  state.counters["bytes"] = salon.Bytes();
}
BENCHMARK(BM_RosterWriteOneClient)->Unit(benchmark::kMicrosecond);

void BM_RosterSaveUntilOnDisk(benchmark::State& state) {
  Salon salon;
  for (auto _ : state) {
    salon.Pick();
    if (!salon.storage.writer().Flush()) state.SkipWithError("the save did not reach the disk");
  }
  state.counters["bytes"] = salon.Bytes();
}
BENCHMARK(BM_RosterSaveUntilOnDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WriteOneClientOnTheMainThread(benchmark::State& state) {
  ScratchDir dir;
  engine::DataFolder files(dir.Path());  // no background writer: every write is on disk when it returns
  S_UsedCharacterInfo look = MakeoverLook();
  int round = 0;
  for (auto _ : state) {
    look.m_colorLipstick = engine::Color(0.5f, 0.001f * static_cast<float>(++round % 1000), 0.5f, 1);
    if (!files.WriteFile(LookFileName(1), LookToLine(look))) state.SkipWithError("the write failed");
  }
  state.counters["bytes"] = static_cast<double>(LookToLine(look).size());
}
BENCHMARK(BM_WriteOneClientOnTheMainThread)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LookToLine(benchmark::State& state) {
  const S_UsedCharacterInfo look = MakeoverLook();
  for (auto _ : state) benchmark::DoNotOptimize(LookToLine(look));
}
BENCHMARK(BM_LookToLine)->Unit(benchmark::kMicrosecond);

void BM_LookFromText(benchmark::State& state) {
  const std::string line = LookToLine(MakeoverLook());
  for (auto _ : state) {
    LookRead read = LookFromText(line);
    if (!read.ok()) state.SkipWithError("the line did not read back");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_LookFromText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
