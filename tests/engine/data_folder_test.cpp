/*
 * Checks that a data folder works only on plain file names directly inside it, and that the atomic
 * writes beneath it leave either the whole new file or the old state. Each test that touches the
 * disk gets its own temporary directory. Many of them go around DataFolder, planting files with
 * WriteFileAtomic and reading the directory raw, so that its answers are compared with what is
 * really on disk. Captured log lines show that refusals and odd entries are reported. The default
 * location is tested apart from this, against a made-up environment.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/atomic_file.h"
#include "support/fake_env.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::DataFolder;

// Lists everything in the folder, including the temporaries and subfolders that DataFolder::List
// leaves out, so that leftovers show up. Sorted because directory_iterator gives no fixed order.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataFolder, RefusesNamesThatLeaveTheFolderWithoutTouchingTheDisk) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  // The constructor creates the folder: the create_directory call below makes only one level and
  // would fail without it.
  DataFolder data(dir / "data");
  ASSERT_TRUE(std::filesystem::create_directory(dir / "data" / "sub"));
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "outside", "keep me"));
  // Besides paths and separators of both kinds, the list holds a name shaped like the temporaries
  // of an atomic write, and one with a zero byte, which needs the explicit length 3 to keep what
  // follows the zero.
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
    // An empty search text matches every line, so this counts the whole log. The six calls below
    // must add exactly one line each, so none of them refuses silently or reports twice.
    const int linesBefore = log.Count("");
    EXPECT_FALSE(data.WriteFile(name, "x"));
    EXPECT_FALSE(data.ReadFile(name).has_value());
    EXPECT_FALSE(data.Exists(name));
    EXPECT_FALSE(data.Delete(name));
    EXPECT_FALSE(data.SetAside(name));
    EXPECT_FALSE(data.PathOf(name).has_value());
    EXPECT_EQ(log.Count(""), linesBefore + 6) << testing::PrintToString(log.lines());
  }
  EXPECT_GE(log.Count("refused file name \"a\\x00b\""), 1) << testing::PrintToString(log.lines());
  // The raw listings show that no refused call created, moved or removed anything, either in the
  // data folder or beside it.
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"data", "outside"}));
  EXPECT_EQ(Entries(dir / "data"), (std::vector<std::string>{"sub"}));
  EXPECT_EQ(engine::ReadWholeFile(dir / "outside").bytes, "keep me");
}

TEST(DataFolder, AcceptsOrdinaryAndUnusualOwnNames) {
  testing_support::TempDir dir;
  DataFolder data(dir / "a" / "b");  // created with its parents
  // The length is given because the data has a zero byte inside; without it the string would end
  // after "PNG".
  const std::string binary("\x89PNG\0\r\n\xff", 8);
  // Only the exact names "." and ".." are special. Leading or trailing dots, spaces and UTF-8 text
  // are ordinary parts of a name.
  for (std::string name : {"Section_3.json", "Image_0", ".hidden", "..x", "x..", "a b", "日本.json"}) {
    EXPECT_TRUE(data.WriteFile(name, binary)) << name;
    EXPECT_TRUE(data.Exists(name)) << name;
    EXPECT_EQ(data.ReadFile(name), binary) << name;
  }
  // The order is by byte value: dots come before capitals, capitals before small letters, and the
  // UTF-8 name is last.
  EXPECT_EQ(data.List(), (std::vector<std::string>{"..x", ".hidden", "Image_0", "Section_3.json", "a b",
                                                   "x..", "日本.json"}));
}

TEST(DataFolder, ReadWriteListDelete) {
  testing_support::TempDir dir;
  DataFolder data(dir.Path());
  EXPECT_FALSE(data.ReadFile("GiftInfo.json").has_value());
  EXPECT_FALSE(data.Delete("GiftInfo.json"));

  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0, 1, 2};
  ASSERT_TRUE(data.WriteFile("Image_1", png));
  ASSERT_TRUE(data.WriteFile("GiftInfo.json", "{\"a\":1}"));
  ASSERT_TRUE(data.WriteFile("GiftInfo.json", "{}"));  // replaced whole
  ASSERT_TRUE(std::filesystem::create_directory(dir / "folder"));
  // Planted directly, because DataFolder refuses such a name. The listing below must hide it, and
  // the subfolder as well.
  ASSERT_TRUE(engine::WriteFileAtomic(dir / ".Image_1.123-4.tmp", "left by a crash"));

  EXPECT_EQ(data.ReadFile("GiftInfo.json"), "{}");
  EXPECT_EQ(data.ReadFile("Image_1"), std::string("\x89PNG\0\1\2", 7));
  EXPECT_FALSE(data.Exists("folder"));
  testing_support::LogCapture log;
  EXPECT_FALSE(data.ReadFile("folder").has_value());
  EXPECT_GE(log.Count("not a regular file"), 1);
  EXPECT_EQ(data.List(), (std::vector<std::string>{"GiftInfo.json", "Image_1"}));

  EXPECT_TRUE(data.Delete("Image_1"));
  EXPECT_FALSE(data.Exists("Image_1"));
  EXPECT_EQ(data.List(), (std::vector<std::string>{"GiftInfo.json"}));
}

TEST(DataFolder, SetAsideKeepsEveryOlderBadCopy) {
  testing_support::TempDir dir;
  DataFolder data(dir.Path());
  // The newest bad copy takes the plain .bad name, and the one before it moves to the first free
  // number. "first" goes to .bad, then to .bad.1 when "second" arrives; "second" goes to .bad.2
  // when "third" arrives.
  for (std::string contents : {"first", "second", "third"}) {
    ASSERT_TRUE(data.WriteFile("BuyInfo.json", contents));
    ASSERT_TRUE(data.SetAside("BuyInfo.json"));
    EXPECT_FALSE(data.Exists("BuyInfo.json"));
  }
  EXPECT_EQ(data.ReadFile("BuyInfo.json.bad"), "third");
  EXPECT_EQ(data.ReadFile("BuyInfo.json.bad.1"), "first");
  EXPECT_EQ(data.ReadFile("BuyInfo.json.bad.2"), "second");

  testing_support::LogCapture log;
  EXPECT_FALSE(data.SetAside("BuyInfo.json")) << "nothing to set aside";
  EXPECT_EQ(data.ReadFile("BuyInfo.json.bad"), "third") << "a failed call must not move the older copies";
  // A .bad.3 here would mean that the older copy was moved before the source file was found to be
  // missing.
  EXPECT_FALSE(data.Exists("BuyInfo.json.bad.3"));
}

TEST(AtomicFile, LeavesNoTemporaryFilesBehind) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  // The first round writes an empty file and each later one replaces it with a longer one, ending
  // at 19 * 1000 bytes.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(engine::WriteFileAtomic(dir / "file", std::string(i * 1000, 'x')));
  EXPECT_EQ(engine::ReadWholeFile(dir / "file").bytes.size(), 19000u);

  // A rename that fails (a non-empty folder is in the way) reports failure and removes its temporary.
  ASSERT_TRUE(std::filesystem::create_directory(dir / "busy"));
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "busy" / "inner", "kept"));
  EXPECT_FALSE(engine::WriteFileAtomic(dir / "busy", "new"));
  EXPECT_EQ(engine::ReadWholeFile(dir / "busy" / "inner").bytes, "kept");

  // A missing folder fails before anything is created.
  EXPECT_FALSE(engine::WriteFileAtomic(dir / "missing" / "file", "x"));
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"busy", "file"}));
  EXPECT_EQ(Entries(dir / "busy"), (std::vector<std::string>{"inner"}));
}

TEST(AtomicFile, WriteNewFileNeverOverwrites) {
  testing_support::TempDir dir;
  EXPECT_EQ(engine::WriteNewFile(dir / "a", "one"), engine::CreateResult::Created);
  // An existing file is reported as Exists, a result of its own, so a caller can tell it from a
  // successful creation and try another name.
  EXPECT_EQ(engine::WriteNewFile(dir / "a", "two"), engine::CreateResult::Exists);
  EXPECT_EQ(engine::ReadWholeFile(dir / "a").bytes, "one");
}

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
    // The variable is left out altogether for nullptr, which keeps the unset case apart from one
    // that is set but empty.
    if (c.xdgDataHome) env.Set("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(engine::DefaultDataDir(env.Lookup()), std::filesystem::path(c.expected))
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
}

}  // namespace
