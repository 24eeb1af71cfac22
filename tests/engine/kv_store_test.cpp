/*
 * Checks that a store of typed int, float and string entries gets them back unchanged from its
 * JSON file, and how it treats bad text, failed writes and damaged files. Several tests change one
 * store object, let Save or the destructor write the file, then open a second object on the same
 * path, because loading happens in the constructor. Each test uses its own temporary directory, so
 * no state passes between tests.
 */
#include "engine/platform/kv_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <limits>

#include "engine/platform/atomic_file.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::KeyValueStore;

std::uint32_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

std::string ReadOrEmpty(const std::filesystem::path& path) {
  return engine::ReadWholeFile(path, testing_support::kAnySize).bytes;
}

TEST(KvStore, ValuesSurviveARestartExactly) {
  testing_support::TempDir dir;
  const auto file = dir / "prefs.json";
  const std::vector<int> ints = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // JSON has no number form for infinities or NaN, and a rounded decimal could alter 0.1f. The NaN
  // payload shows that the exact bits are kept.
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::bit_cast<float>(0x7fc01234u)};  // a NaN with a payload
  // The last entry needs its length, 3 + 1 + 6 = 10, because a string built from the bare literal
  // would stop at the nul and hold only three characters.
  const std::vector<std::string> strings = {"",
                                            "FFFFFFFF",
                                            "Größe ✂ 日本語 🎀",
                                            "say \"hi\" \\ back",
                                            "line one\nline two\r\n\ttab",
                                            std::string("nul\0inside", 10)};
  {
    KeyValueStore store(file);
    for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt("int_" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("float_" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < strings.size(); ++i) {
      ASSERT_TRUE(store.SetString("string_" + std::to_string(i), strings[i]));
    }
    ASSERT_TRUE(store.SetString("ключ \"quoted\"\n", "key with UTF-8, quotes and a newline"));
    ASSERT_TRUE(store.Save());
  }
  KeyValueStore reread(file);
  // 4 ints + 7 floats + 6 strings + the one quoted key = 18 entries.
  EXPECT_EQ(reread.Size(), ints.size() + floats.size() + strings.size() + 1);
  for (std::size_t i = 0; i < ints.size(); ++i)
    EXPECT_EQ(reread.GetInt("int_" + std::to_string(i), 7), ints[i]);
  for (std::size_t i = 0; i < floats.size(); ++i) {
    EXPECT_EQ(Bits(reread.GetFloat("float_" + std::to_string(i), 7.0f)), Bits(floats[i])) << i;
  }
  for (std::size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(reread.GetString("string_" + std::to_string(i), "x"), strings[i]) << i;
  }
  EXPECT_EQ(reread.GetString("ключ \"quoted\"\n"), "key with UTF-8, quotes and a newline");
  EXPECT_FALSE(reread.Dirty());
}

TEST(KvStore, EachKeyKeepsItsTypeAndOtherTypesReadAsTheFallback) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  {
    KeyValueStore store(dir / "prefs.json");
    store.SetInt("Help", 2);
    store.SetString("Color_0", "FFFFFF");
    store.SetFloat("ColorPosX_0", 1.5f);
  }  // saved by the destructor
  KeyValueStore store(dir / "prefs.json");
  // A read of the wrong type neither converts nor fails: it returns the caller's fallback. The
  // stored entry stays as it was, which the later read of 2 confirms.
  EXPECT_EQ(store.GetString("Help", "none"), "none");
  EXPECT_EQ(store.GetFloat("Help", -1.0f), -1.0f);
  EXPECT_EQ(store.GetInt("Color_0", 5), 5);
  EXPECT_EQ(store.GetInt("ColorPosX_0", 9), 9);
  EXPECT_GE(log.Count("\"Help\" holds a int, read as a string"), 1) << testing::PrintToString(log.lines());

  EXPECT_EQ(store.GetInt("Help"), 2);
  EXPECT_EQ(store.GetInt("Missing", 42), 42);
  EXPECT_FALSE(store.Has("Missing"));

  // Setting another type replaces the value and its type.
  store.SetString("Help", "two");
  EXPECT_EQ(store.GetString("Help"), "two");
  EXPECT_EQ(store.GetInt("Help", -3), -3);
}

TEST(KvStore, WritesOnlyOnSaveAndOnlyWhenChanged) {
  testing_support::TempDir dir;
  // The nested folder does not exist yet, so it has to be created during Save.
  const auto file = dir / "nested" / "prefs.json";
  KeyValueStore store(file);
  store.SetInt("a", 1);
  EXPECT_TRUE(store.Dirty());
  EXPECT_FALSE(std::filesystem::exists(file)) << "Set must not write the file";
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(store.Dirty());

  store.SetInt("a", 1);  // same value
  store.SetFloat("f", std::bit_cast<float>(0x7fc00000u));
  store.Save();
  // A comparison with == would see every NaN as new and mark the store changed. Equal bits must
  // leave it unchanged.
  store.SetFloat("f", std::bit_cast<float>(0x7fc00000u));  // the same NaN again
  EXPECT_FALSE(store.Dirty());
  store.SetFloat("f", -0.0f);
  EXPECT_TRUE(store.Dirty()) << "-0.0 differs from NaN";
  store.Save();
  // Here == would err the other way: 0.0 equals -0.0, yet the sign bit differs, so the change must
  // be noticed.
  store.SetFloat("f", 0.0f);
  EXPECT_TRUE(store.Dirty()) << "0.0 and -0.0 are different values";
}

TEST(KvStore, DeleteAndDeleteAllArePersisted) {
  testing_support::TempDir dir;
  const auto file = dir / "prefs.json";
  {
    KeyValueStore store(file);
    store.SetInt("keep", 1);
    store.SetInt("drop", 2);
    // Puts both keys on disk first, so the removal of "drop" has to reach the file through the
    // destructor's save.
    store.Save();
    store.Delete("drop");
    store.Delete("never there");
  }
  {
    KeyValueStore store(file);
    EXPECT_TRUE(store.Has("keep"));
    EXPECT_FALSE(store.Has("drop"));
    store.DeleteAll();
    EXPECT_EQ(store.Size(), 0u);
  }
  KeyValueStore store(file);
  EXPECT_EQ(store.Size(), 0u);
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(KvStore, RefusesTextThatIsNotUtf8) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  KeyValueStore store(dir / "prefs.json");
  // In order: a byte UTF-8 never uses, a lead byte without its continuation, an overlong form of a
  // slash, a surrogate, a code point just past U+10FFFF, and a three-byte sequence cut short after
  // two bytes. Each is tried as value and as key.
  for (std::string bad : {"\xff", "\xc3\x28", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "ab\xe2\x82"}) {
    EXPECT_FALSE(store.SetString("k", bad)) << "value " << testing::PrintToString(bad);
    EXPECT_FALSE(store.SetInt(bad, 1)) << "key " << testing::PrintToString(bad);
  }
  EXPECT_EQ(store.Size(), 0u);
  EXPECT_FALSE(store.Dirty());
  EXPECT_GE(log.Count("not UTF-8"), 1);
}

TEST(KvStore, FailedSaveIsReportedAndKeepsTheChanges) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  // A regular file stands where the store needs a parent folder, so the save cannot succeed.
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "blocker", "a file where a folder should be"));
  KeyValueStore store(dir / "blocker" / "prefs.json");
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Save());
  // The changes stay marked after a failed save, so a later Save still has something to write.
  EXPECT_TRUE(store.Dirty());
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_GE(log.Count("", engine::LogLevel::Error), 1);
}

struct Damaged {
  const char* what;
  std::string contents;
};

class KvStoreDamagedFile : public testing::TestWithParam<Damaged> {};

TEST_P(KvStoreDamagedFile, IsSetAsideAndReadAsEmpty) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  const auto file = dir / "prefs.json";
  // Must come before the store is built, since the constructor reads the file and moves it aside.
  ASSERT_TRUE(engine::WriteFileAtomic(file, GetParam().contents));

  KeyValueStore store(file);
  EXPECT_EQ(store.Size(), 0u);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ReadOrEmpty(dir / "prefs.json.bad"), GetParam().contents)
      << "the damaged file must be kept whole";
  EXPECT_GE(log.Count("prefs.json", engine::LogLevel::Error), 1) << testing::PrintToString(log.lines());

  // The store works normally afterwards.
  store.SetInt("Help", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(KeyValueStore(file).GetInt("Help"), 1);
}

// A single bad entry rejects the whole file. Some numbers sit just past a limit: 2147483648 is one
// above the largest 32-bit int, and 4294967296 is one above the largest 32-bit pattern.
INSTANTIATE_TEST_SUITE_P(
    Cases, KvStoreDamagedFile,
    testing::Values(Damaged{"empty", ""}, Damaged{"truncated", R"({"format":1,"values":{"Help":{"int":2})"},
                    Damaged{"garbage", "\x89PNG\r\n\x1a\nnot a store"}, Damaged{"not JSON text", "Help=2"},
                    Damaged{"array", "[1,2,3]"}, Damaged{"no format", R"({"values":{}})"},
                    Damaged{"other format", R"({"format":2,"values":{}})"},
                    Damaged{"values not an object", R"({"format":1,"values":[]})"},
                    Damaged{"bare value", R"({"format":1,"values":{"Help":2}})"},
                    Damaged{"unknown type", R"({"format":1,"values":{"Help":{"bool":true}}})"},
                    Damaged{"two types", R"({"format":1,"values":{"Help":{"int":2,"string":"2"}}})"},
                    Damaged{"int too large", R"({"format":1,"values":{"Help":{"int":2147483648}}})"},
                    Damaged{"int huge", R"({"format":1,"values":{"Help":{"int":18446744073709551615}}})"},
                    Damaged{"int fraction", R"({"format":1,"values":{"Help":{"int":1.5}}})"},
                    Damaged{"float bits negative", R"({"format":1,"values":{"F":{"float_bits":-1}}})"},
                    Damaged{"float bits too wide",
                            R"({"format":1,"values":{"F":{"float_bits":4294967296}}})"},
                    Damaged{"string of wrong type", R"({"format":1,"values":{"S":{"string":5}}})"},
                    Damaged{"invalid UTF-8", "{\"format\":1,\"values\":{\"S\":{\"string\":\"\xff\"}}}"}),
    [](const testing::TestParamInfo<Damaged>& info) {
      // GoogleTest allows only letters, digits and underscores here, so "not JSON text" becomes
      // "not_JSON_text". Names must be unique, so two labels that differ only in punctuation would
      // clash.
      std::string name;
      for (char c : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
