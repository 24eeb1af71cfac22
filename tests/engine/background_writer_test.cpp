#include "engine/platform/background_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>

#include "engine/platform/atomic_file.h"
#include "engine/platform/data_folder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::BackgroundWriter;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A disk in memory that the test can hold shut (writes wait at the gate) or make refuse writes.
// Shared with the writer's thread, which may outlive the writer when the gate stays shut.
struct FakeDisk {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = true;
  bool refuse = false;
  int started = 0;                                       // writes that reached the disk
  std::vector<std::pair<std::string, std::string>> log;  // (file name, bytes) in the order they landed
  std::map<std::string, std::string> files;

  static BackgroundWriter::WriteFn For(const std::shared_ptr<FakeDisk>& disk) {
    return [disk](const fs::path& path, std::string_view bytes) {
      std::unique_lock lock(disk->mutex);
      ++disk->started;
      disk->changed.notify_all();
      disk->changed.wait(lock, [&] { return disk->open; });
      if (disk->refuse) return false;
      disk->log.emplace_back(path.filename().string(), std::string(bytes));
      disk->files[path.filename().string()] = std::string(bytes);
      return true;
    };
  }
  void Shut() {
    std::lock_guard lock(mutex);
    open = false;
  }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  // Waits until `n` writes have reached the disk (the first may then be held at the gate).
  void WaitStarted(int n) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return started >= n; });
  }
};

TEST(BackgroundWriter, WritesOfOneFileLandInOrderAndABurstKeepsOnlyTheLastBytes) {
  auto disk = std::make_shared<FakeDisk>();
  BackgroundWriter writer(FakeDisk::For(disk));
  disk->Shut();
  writer.Write("/d/Section_0.json", "first");
  disk->WaitStarted(1);  // "first" is being written and held at the gate
  for (const char* bytes : {"second", "third", "fourth"}) writer.Write("/d/Section_0.json", bytes);
  writer.Write("/d/Section_1.json", "other");
  EXPECT_EQ(writer.Pending("/d/Section_0.json"), "fourth");
  disk->Open();
  ASSERT_TRUE(writer.Flush());

  using Landed = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(disk->log,
            (Landed{{"Section_0.json", "first"}, {"Section_0.json", "fourth"}, {"Section_1.json", "other"}}));
  EXPECT_EQ(writer.Pending("/d/Section_0.json"), std::nullopt);
  EXPECT_TRUE(writer.PendingFiles().empty());
}

TEST(BackgroundWriter, AFailedWriteIsRetriedOnceLoggedKeptForReadsAndReportedByFlush) {
  testing_support::LogCapture log;
  auto disk = std::make_shared<FakeDisk>();
  disk->refuse = true;
  BackgroundWriter writer(FakeDisk::For(disk));
  writer.Write("/d/GiftInfo.json", "gifts");
  EXPECT_FALSE(writer.Flush());
  EXPECT_GE(disk->started, 2);  // the write and its retry (the flush tries the kept bytes again)
  EXPECT_EQ(writer.FailedFiles(), std::vector<fs::path>{"/d/GiftInfo.json"});
  EXPECT_EQ(writer.Pending("/d/GiftInfo.json"), "gifts");  // not lost: the game still reads them
  EXPECT_GE(log.Count("GiftInfo.json could not be written", engine::LogLevel::Error), 1);
  EXPECT_GE(log.Count("not saved: /d/GiftInfo.json", engine::LogLevel::Error), 1);

  // The disk recovers: the next flush puts the kept bytes on it.
  {
    std::lock_guard lock(disk->mutex);
    disk->refuse = false;
  }
  EXPECT_TRUE(writer.Flush());
  EXPECT_EQ(disk->files["GiftInfo.json"], "gifts");
  EXPECT_TRUE(writer.FailedFiles().empty());
}

TEST(BackgroundWriter, AWriteThatCannotReachARealDiskIsNotReportedAsSaved) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  BackgroundWriter writer;
  // The folder is a regular file, so no temporary can be made inside it (whoever runs the test).
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "blocked", "a file, not a folder"));
  writer.Write(dir / "blocked" / "prefs.json", "{}");
  EXPECT_FALSE(writer.FlushFile(dir / "blocked" / "prefs.json"));
  EXPECT_FALSE(writer.Flush());
  EXPECT_EQ(writer.Pending(dir / "blocked" / "prefs.json"), "{}");
  EXPECT_GE(log.Count("could not create a temporary file", engine::LogLevel::Error), 1);
}

TEST(BackgroundWriter, DestructionPutsEveryPendingWriteOnDisk) {
  testing_support::TempDir dir;
  {
    BackgroundWriter writer;
    for (int i = 0; i < 20; ++i)
      writer.Write(dir / ("Image_" + std::to_string(i)), std::string(4096, 'a' + i % 26));
  }
  for (int i = 0; i < 20; ++i) {
    engine::FileRead read =
        engine::ReadWholeFile(dir / ("Image_" + std::to_string(i)), testing_support::kAnySize);
    ASSERT_EQ(read.status, engine::ReadStatus::Ok) << i;
    EXPECT_EQ(read.bytes, std::string(4096, 'a' + i % 26));
  }
}

TEST(BackgroundWriter, AStuckDiskDelaysTheShutdownOnlyByTheFlushWaitAndIsLogged) {
  testing_support::LogCapture log;
  auto disk = std::make_shared<FakeDisk>();
  disk->Shut();
  auto started = std::chrono::steady_clock::now();
  {
    BackgroundWriter writer(FakeDisk::For(disk), 100ms);
    writer.Write("/d/Section_0.json", "look");
    disk->WaitStarted(1);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
  EXPECT_GE(log.Count("the disk may be stuck", engine::LogLevel::Error), 1);
  disk->Open();  // the left-behind worker finishes on its own
}

TEST(BackgroundWriter, ForgetDropsQueuedBytesSoADeletedFileStaysDeleted) {
  auto disk = std::make_shared<FakeDisk>();
  BackgroundWriter writer(FakeDisk::For(disk));
  disk->Shut();
  writer.Write("/d/Image_0", "old picture");
  disk->WaitStarted(1);
  writer.Write("/d/Image_1", "queued picture");
  std::thread opener([&] {
    std::this_thread::sleep_for(20ms);
    disk->Open();
  });
  // Image_1 is dropped before it starts; forgetting Image_0 waits for its write in progress.
  EXPECT_TRUE(writer.Forget("/d/Image_1"));
  EXPECT_TRUE(writer.Forget("/d/Image_0"));
  opener.join();
  EXPECT_TRUE(writer.Flush());
  EXPECT_EQ(disk->files.count("Image_0"), 1u);
  EXPECT_EQ(disk->files.count("Image_1"), 0u);
  EXPECT_FALSE(writer.HasPending("/d/Image_1"));
}

// The data folder over a writer whose disk is held shut: the game reads its own writes at once.
TEST(BackgroundWriter, ADataFolderSeesItsPendingWritesBeforeTheyReachTheDisk) {
  testing_support::TempDir dir;
  auto gate = std::make_shared<FakeDisk>();
  gate->Shut();
  BackgroundWriter writer([gate](const fs::path& path, std::string_view bytes) {
    std::unique_lock lock(gate->mutex);
    gate->changed.wait(lock, [&] { return gate->open; });
    return engine::WriteFileAtomic(path, bytes);
  });
  engine::DataFolder data(dir.Path(), &writer);
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "Section_0.json", "old"));

  ASSERT_TRUE(data.WriteFile("Section_0.json", std::string_view("new")));
  ASSERT_TRUE(data.WriteFile("BuyInfo.json", std::string_view("marks")));
  EXPECT_EQ(data.ReadFile("Section_0.json", testing_support::kAnySize), "new");
  EXPECT_EQ(data.ReadFile("BuyInfo.json", testing_support::kAnySize), "marks");
  EXPECT_TRUE(data.Exists("BuyInfo.json"));
  EXPECT_EQ(data.List(), (std::vector<std::string>{"BuyInfo.json", "Section_0.json"}));
  EXPECT_FALSE(fs::exists(dir / "BuyInfo.json"));  // still held at the gate

  gate->Open();
  // A path handed on (the share sheet) names a file that is already on disk.
  auto path = data.PathOf("BuyInfo.json");
  ASSERT_TRUE(path);
  EXPECT_EQ(engine::ReadWholeFile(*path, testing_support::kAnySize).bytes, "marks");
  ASSERT_TRUE(writer.Flush());
  EXPECT_EQ(engine::ReadWholeFile(dir / "Section_0.json", testing_support::kAnySize).bytes, "new");

  // Deleting a file whose write is still queued leaves nothing behind.
  data.WriteFile("Image_3", std::string_view("picture"));
  EXPECT_TRUE(data.Delete("Image_3"));
  ASSERT_TRUE(writer.Flush());
  EXPECT_FALSE(data.Exists("Image_3"));
  EXPECT_FALSE(fs::exists(dir / "Image_3"));
}

}  // namespace
