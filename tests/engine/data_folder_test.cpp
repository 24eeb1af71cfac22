/*
 * Checks the folder the game keeps its files in, and the whole-file reads and writes beneath it,
 * against a real temporary directory. Most tests act through DataFolder and then look at the disk
 * by another way, with Entries or ReadWholeFile, so a wrong answer from the folder cannot hide
 * itself. Log lines are captured and counted, because a refusal has to be told as well as
 * returned. A LogCapture therefore has to exist before the call whose lines it counts.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "support/fake_env.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::DataFolder;

// Lists everything in the folder, hidden files, temporaries and subfolders included, which
// DataFolder::List leaves out. Sorted because a directory iterator promises no order.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The real "sub" folder and "outside" file give the refused names something to hit: if a name such
// as "../outside" got through, the contents checked at the end would have changed or gone.
TEST(DataFolder, RefusesNamesThatLeaveTheFolderWithoutTouchingTheDisk) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  DataFolder data(dir / "data");
  ASSERT_TRUE(std::filesystem::create_directory(dir / "data" / "sub"));
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "outside", "keep me"));
  const std::vector<std::string> refused = {"",
                                            ".",
                                            "..",
                                            "/etc/passwd",
                                            "sub/file",
                                            "../outside",
                                            "..\\outside",
                                            "a\\b",
                                            "trailing/",
                                            "/",
                                            ".Image_0.77-1.tmp",
                                            std::string("a\0b", 3)};
  for (const std::string& name : refused) {
    SCOPED_TRACE(testing::PrintToString(name));
    // An empty search text matches every line, so this is the total so far. Each of the six calls
    // below must add exactly one line, which gives the + 6.
    const int linesBefore = log.Count("");
    EXPECT_FALSE(data.WriteFile(name, "x"));
    EXPECT_FALSE(data.ReadFile(name, testing_support::kAnySize).has_value());
    EXPECT_FALSE(data.Exists(name));
    EXPECT_FALSE(data.Delete(name));
    EXPECT_FALSE(data.SetAside(name));
    EXPECT_FALSE(data.PathOf(name).has_value());
    EXPECT_EQ(log.Count(""), linesBefore + 6) << testing::PrintToString(log.lines());
  }
  EXPECT_GE(log.Count("refused file name \"a\\x00b\""), 1) << testing::PrintToString(log.lines());
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"data", "outside"}));
  EXPECT_EQ(Entries(dir / "data"), (std::vector<std::string>{"sub"}));
  EXPECT_EQ(engine::ReadWholeFile(dir / "outside", testing_support::kAnySize).bytes, "keep me");
}

// Dots are refused only where they form "." or ".." as the whole name, so "..x" and "x.." are
// ordinary files. List sorts by byte value: dots come first, then capitals, then small letters,
// then the UTF-8 name.
TEST(DataFolder, AcceptsOrdinaryAndUnusualOwnNames) {
  testing_support::TempDir dir;
  DataFolder data(dir / "a" / "b");  // created with its parents
  // The length is given because the bytes contain a zero, at which a plain C string would end.
  const std::string binary("\x89PNG\0\r\n\xff", 8);
  for (std::string name : {"Section_3.json", "Image_0", ".hidden", "..x", "x..", "a b", "日本.json"}) {
    EXPECT_TRUE(data.WriteFile(name, binary)) << name;
    EXPECT_TRUE(data.Exists(name)) << name;
    EXPECT_EQ(data.ReadFile(name, testing_support::kAnySize), binary) << name;
  }
  EXPECT_EQ(data.List(), (std::vector<std::string>{"..x", ".hidden", "Image_0", "Section_3.json", "a b",
                                                   "x..", "日本.json"}));
}

// Covers the ordinary life of a file. The subfolder and the leftover temporary are put there
// directly on disk, to show that List and Exists count only regular files under their own names.
TEST(DataFolder, ReadWriteListDelete) {
  testing_support::TempDir dir;
  DataFolder data(dir.Path());
  EXPECT_FALSE(data.ReadFile("GiftInfo.json", testing_support::kAnySize).has_value());
  EXPECT_FALSE(data.Delete("GiftInfo.json"));

  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0, 1, 2};
  ASSERT_TRUE(data.WriteFile("Image_1", png));
  ASSERT_TRUE(data.WriteFile("GiftInfo.json", "{\"a\":1}"));
  ASSERT_TRUE(data.WriteFile("GiftInfo.json", "{}"));  // replaced whole
  ASSERT_TRUE(std::filesystem::create_directory(dir / "folder"));
  ASSERT_TRUE(engine::WriteFileAtomic(dir / ".Image_1.123-4.tmp", "left by a crash"));

  EXPECT_EQ(data.ReadFile("GiftInfo.json", testing_support::kAnySize), "{}");
  EXPECT_EQ(data.ReadFile("Image_1", testing_support::kAnySize), std::string("\x89PNG\0\1\2", 7));
  EXPECT_FALSE(data.Exists("folder"));
  testing_support::LogCapture log;
  EXPECT_FALSE(data.ReadFile("folder", testing_support::kAnySize).has_value());
  EXPECT_GE(log.Count("not a regular file"), 1);
  EXPECT_EQ(data.List(), (std::vector<std::string>{"GiftInfo.json", "Image_1"}));

  EXPECT_TRUE(data.Delete("Image_1"));
  EXPECT_FALSE(data.Exists("Image_1"));
  EXPECT_EQ(data.List(), (std::vector<std::string>{"GiftInfo.json"}));
}

// The newest bad copy always takes the plain .bad name, and the one before it moves to the first
// free number. After three rounds "first" is .bad.1, "second" is .bad.2 and "third" is .bad, so
// lower numbers are older.
TEST(DataFolder, SetAsideKeepsEveryOlderBadCopy) {
  testing_support::TempDir dir;
  DataFolder data(dir.Path());
  for (std::string contents : {"first", "second", "third"}) {
    ASSERT_TRUE(data.WriteFile("BuyInfo.json", contents));
    ASSERT_TRUE(data.SetAside("BuyInfo.json"));
    EXPECT_FALSE(data.Exists("BuyInfo.json"));
  }
  EXPECT_EQ(data.ReadFile("BuyInfo.json.bad", testing_support::kAnySize), "third");
  EXPECT_EQ(data.ReadFile("BuyInfo.json.bad.1", testing_support::kAnySize), "first");
  EXPECT_EQ(data.ReadFile("BuyInfo.json.bad.2", testing_support::kAnySize), "second");

  testing_support::LogCapture log;
  EXPECT_FALSE(data.SetAside("BuyInfo.json")) << "nothing to set aside";
  EXPECT_EQ(data.ReadFile("BuyInfo.json.bad", testing_support::kAnySize), "third")
      << "a failed call must not move the older copies";
  EXPECT_FALSE(data.Exists("BuyInfo.json.bad.3"));
}

// Twenty writes replace the same file with 0, 1000, ... 19000 bytes. The size at the end is that
// of the last write, and the folder listing shows whether a temporary survived either the
// successes or the failures.
TEST(AtomicFile, LeavesNoTemporaryFilesBehind) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(engine::WriteFileAtomic(dir / "file", std::string(i * 1000, 'x')));
  EXPECT_EQ(engine::ReadWholeFile(dir / "file", testing_support::kAnySize).bytes.size(), 19000u);

  // A rename that fails (a non-empty folder is in the way) reports failure and removes its temporary.
  ASSERT_TRUE(std::filesystem::create_directory(dir / "busy"));
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "busy" / "inner", "kept"));
  EXPECT_FALSE(engine::WriteFileAtomic(dir / "busy", "new"));
  EXPECT_EQ(engine::ReadWholeFile(dir / "busy" / "inner", testing_support::kAnySize).bytes, "kept");

  // A missing folder fails before anything is created.
  EXPECT_FALSE(engine::WriteFileAtomic(dir / "missing" / "file", "x"));
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"busy", "file"}));
  EXPECT_EQ(Entries(dir / "busy"), (std::vector<std::string>{"inner"}));
}

// The limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99. The huge file must be
// turned down by its size, since reading it first would ask for 64 GB of memory.
TEST(AtomicFile, AFileLargerThanItsReaderAllowsIsRefusedUnread) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  // Sparse: 64 GB that take no disk space, as `truncate -s 64G` makes them.
  std::filesystem::resize_file((std::ofstream(dir / "huge") << "", dir / "huge"), std::uintmax_t{64} << 30);
  engine::FileRead read = engine::ReadWholeFile(dir / "huge", 1 << 20);
  EXPECT_EQ(read.status, engine::ReadStatus::TooLarge);
  EXPECT_TRUE(read.bytes.empty());
  EXPECT_EQ(log.Count("huge"), 1);
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "exact", std::string(100, 'x')));
  EXPECT_EQ(engine::ReadWholeFile(dir / "exact", 100).status, engine::ReadStatus::Ok);
  EXPECT_EQ(engine::ReadWholeFile(dir / "exact", 99).status, engine::ReadStatus::TooLarge);
  DataFolder data(dir.Path());
  EXPECT_FALSE(data.ReadFile("huge", 1 << 20).has_value());
  EXPECT_EQ(data.ReadFile("exact", 100), std::string(100, 'x'));
}

// Exists answers whether there is a regular file to read, Taken whether the name is in use by
// anything. A caller choosing a new name needs the second, or it would pick one that a folder or a
// link already holds.
TEST(DataFolder, TakenSeesFoldersPipesAndLinksThatExistsDoesNot) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  DataFolder data(dir.Path());
  std::filesystem::create_directory(dir / "Image_3");
  // Opening a pipe for reading normally waits for a writer. None comes here, so a ReadFile that
  // did not check the file type would hang the test.
  ASSERT_EQ(::mkfifo((dir / "Section_1.json").c_str(), 0644), 0);
  std::filesystem::create_symlink("Section_2.json", dir / "Section_2.json");  // a link to itself: it loops
  for (const char* name : {"Image_3", "Section_1.json", "Section_2.json"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(data.Exists(name));
    EXPECT_TRUE(data.Taken(name));
    EXPECT_FALSE(data.ReadFile(name, 1 << 20).has_value());
  }
  EXPECT_FALSE(data.Taken("Image_4"));
  EXPECT_EQ(log.Count("Section_2.json"), 1);  // the loop is named; the folder and the pipe too
  EXPECT_EQ(log.Count("not a regular file"), 2);
}

// A temporary is named after its file, then the process id, then a number. The id decides: two
// leftovers of a process that cannot exist go, while the one carrying our own id stays. A folder
// with a fitting name stays too.
TEST(DataFolder, TemporariesOfGoneProcessesAreRemovedAtStart) {
  testing_support::TempDir dir;
  auto touch = [&](const std::string& name) { std::ofstream(dir / name) << "cut"; };
  // pid 2^22 + 1 is above Linux's pid limit: no such process can run.
  touch(".Image_0.4194305-66.tmp");
  touch(".prefs.json.4194305-0.tmp");
  touch(engine::Cat(".Section_1.json.", ::getpid(), "-3.tmp"));  // a live process's write in flight
  touch(".notes.tmp");                                           // not named as ours
  touch("Image_1");
  std::filesystem::create_directory(dir / ".Image_2.4194305-1.tmp");
  // Has to come before the DataFolder, whose constructor does the clean-up and logs it.
  testing_support::LogCapture log;
  DataFolder data(dir.Path());
  EXPECT_EQ(Entries(dir.Path()),
            (std::vector<std::string>{".Image_2.4194305-1.tmp",
                                      engine::Cat(".Section_1.json.", ::getpid(), "-3.tmp"), ".notes.tmp",
                                      "Image_1"}));
  EXPECT_EQ(log.Count("interrupted"), 2);
}

// The second call reports Exists and leaves "one" in place, unlike WriteFileAtomic, which replaces
// the file.
TEST(AtomicFile, WriteNewFileNeverOverwrites) {
  testing_support::TempDir dir;
  EXPECT_EQ(engine::WriteNewFile(dir / "a", "one"), engine::CreateResult::Created);
  EXPECT_EQ(engine::WriteNewFile(dir / "a", "two"), engine::CreateResult::Exists);
  EXPECT_EQ(engine::ReadWholeFile(dir / "a", testing_support::kAnySize).bytes, "one");
}

// The variable is used only when it holds an absolute path. Unset, empty and relative values all
// fall back to .local/share under HOME.
TEST(DataFolder, DefaultDataDirFollowsXdgDataHome) {
  struct Case {
    const char* xdgDataHome;  // nullptr: unset
    const char* expected;
  };
  const Case cases[] = {
      {"/data/home", "/data/home/salon"},
      {nullptr, "/home/kim/.local/share/salon"},
      {"", "/home/kim/.local/share/salon"},
      {"relative/dir", "/home/kim/.local/share/salon"},  // only absolute paths count
  };
  for (const Case& c : cases) {
    testing_support::FakeEnv env{{"HOME", "/home/kim"}};
    // A null value is never set, which keeps "unset" and "set to empty" as two separate cases.
    if (c.xdgDataHome) env.Set("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(engine::DefaultDataDir(env.Lookup()), std::filesystem::path(c.expected))
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
}

}  // namespace
