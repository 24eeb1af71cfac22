/*
 * Checks which addresses are accepted for opening, how they become program arguments, and how a
 * program is started detached. Tests that open something first create a launch recorder, which
 * collects the argument lists in place of real starts. The launcher tests leave it out and run
 * real processes.
 */
#include "engine/platform/open_url.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "engine/platform/atomic_file.h"
#include "engine/platform/device.h"
#include "engine/platform/launcher.h"
#include "support/fake_env.h"
#include "support/launch_recorder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

TEST(OpenUrl, AcceptsOnlyWebAndMailAddresses) {
  // Well formed but 20 + 8192 = 8212 characters long, so only its length can get it refused.
  const std::string longUrl = "https://example.org/" + std::string(8192, 'a');
  // Shell characters are accepted because the address is passed on without a shell, while blanks
  // and control characters are refused. The scheme must stand at the very start. The nul case
  // gives its length, 11, or the string would end before the nul.
  const std::pair<std::string, bool> cases[] = {
      {"https://example.org", true},
      {"http://127.0.0.1:8080/p?q=1&r=$(id)#frag", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"mailto:help@example.org?subject=Hi", true},
      {"https://例え.jp/パス", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"https:", false},
      {"https://", false},
      {"http:///path", false},
      {"mailto:", false},
      {"", false},
      {"https://a b", false},
      {"https://a\nb", false},
      {"https://a\tb", false},
      {std::string("https://a\0b", 11), false},
      {"https://a\x7f", false},
      {"-https://example.org", false},
      {" https://example.org", false},
      {"--help", false},
      {longUrl, false},
  };
  for (const auto& [url, ok] : cases)
    EXPECT_EQ(engine::IsOpenableUrl(url), ok) << testing::PrintToString(url);
}

TEST(OpenUrl, PassesTheAddressAsOneArgumentToXdgOpen) {
  testing_support::LaunchRecorder recorder;
  const std::string url = "https://example.org/a;b?c='d'&e=\"$(id)\"`x`|y>z";
  EXPECT_TRUE(engine::OpenUrl(url));
  engine::ManualWallClock clock;
  engine::Device device(clock, testing_support::FakeEnv().Lookup());
  EXPECT_TRUE(device.OpenUrl("mailto:a@b.c"));
  ASSERT_EQ(recorder.launches.size(), 2u);
  EXPECT_EQ(recorder.launches[0], (std::vector<std::string>{"xdg-open", url}));
  EXPECT_EQ(recorder.launches[1], (std::vector<std::string>{"xdg-open", "mailto:a@b.c"}));
}

TEST(OpenUrl, RefusedAddressesStartNothing) {
  testing_support::LaunchRecorder recorder;
  testing_support::LogCapture log;
  EXPECT_FALSE(engine::OpenUrl("file:///home"));
  // The line break must show in the log as the text \x0a, or the rest would look like a log line
  // of its own.
  EXPECT_FALSE(engine::OpenUrl("https://x\n[error] forged line"));
  EXPECT_TRUE(recorder.launches.empty());
  EXPECT_GE(log.Count("refused \"file:///home\""), 1);
  EXPECT_GE(log.Count("https://x\\x0a[error] forged line"), 1) << testing::PrintToString(log.lines());
}

TEST(OpenUrl, ReportsAnOpenerThatCouldNotStart) {
  testing_support::LaunchRecorder recorder(false);
  EXPECT_FALSE(engine::OpenUrl("https://example.org"));
}

TEST(OpenUrl, FileUrlIsAbsoluteAndPercentEncoded) {
  // The dot-dot step removes x, slashes stay, and ü becomes its two UTF-8 bytes, %C3%BC.
  EXPECT_EQ(engine::FileUrl("/tmp/a b/ü#?%/x/../y"), "file:///tmp/a%20b/%C3%BC%23%3F%25/y");
  EXPECT_TRUE(engine::FileUrl("relative").starts_with("file:///"));

  testing_support::LaunchRecorder recorder;
  // Folders open through a file URL even though OpenUrl refuses that scheme from its callers.
  EXPECT_TRUE(engine::OpenLocalFolder("/srv/My Pictures"));
  ASSERT_EQ(recorder.launches.size(), 1u);
  EXPECT_EQ(recorder.launches[0], (std::vector<std::string>{"xdg-open", "file:///srv/My%20Pictures"}));
}

// The real start path, with harmless programs instead of xdg-open.
TEST(Launcher, StartsWithoutAShellAndLeavesNoChildBehind) {
  testing_support::TempDir dir;
  const std::string weird = "a b 'c' \"d\" $(touch pwned) ; `id` | e\nnewline";
  const auto out = dir / "argument";
  // The script writes its first argument, exactly, to the file named by the second.
  ASSERT_TRUE(engine::LaunchDetached(
      {"sh", "-c", "printf '%s' \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"", "sh", weird, out.string()}));

  std::string written;
  // The launch may return before the program is done, so poll for up to 500 x 10 ms = 5 s of
  // sleep. The script renames its finished output into place, so a non-empty read is the whole
  // text.
  for (int i = 0; i < 500 && written.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    written = engine::ReadWholeFile(out, testing_support::kAnySize).bytes;
  }
  EXPECT_EQ(written, weird);
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned"));

  // The started program belongs to init, so this process has no child to reap.
  errno = 0;
  // With WNOHANG a child still running would give 0. Only -1 with ECHILD shows that there is no
  // child at all.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(Launcher, ReportsAProgramThatDoesNotExist) {
  testing_support::LogCapture log;
  EXPECT_FALSE(engine::LaunchDetached({"salon-no-such-program-here"}));
  EXPECT_GE(log.Count("could not start salon-no-such-program-here", engine::LogLevel::Error), 1)
      << testing::PrintToString(log.lines());
  errno = 0;
  // A failed start must not leave a child to reap either.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

}  // namespace
