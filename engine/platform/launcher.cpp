#include "engine/platform/launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

LaunchHook& Hook() {
  static LaunchHook hook;
  return hook;
}

// Runs in the forked grandchild: only async-signal-safe calls until exec.
[[noreturn]] void ExecChild(char* const* args, int errorPipe) {
  ::setsid();
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &standard, nullptr);
  ::sigaction(SIGCHLD, &standard, nullptr);
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  int devNull = ::open("/dev/null", O_RDONLY);
  if (devNull > 0) {
    ::dup2(devNull, 0);
    ::close(devNull);
  }
  ::execvp(args[0], args);
  int error = errno;
  if (::write(errorPipe, &error, sizeof error) < 0) {
  }
  ::_exit(127);
}

}  // namespace

void SetLaunchHook(LaunchHook hook) {
  Hook() = std::move(hook);
}

bool LaunchDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) {
    LogError("launch: no program given");
    return false;
  }
  if (Hook()) return Hook()(argv);

  // Everything the children need is prepared before fork: after it only async-signal-safe calls.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  // The grandchild reports a failed exec through this pipe; a successful exec closes it (O_CLOEXEC), so
  // the parent reads end-of-file.
  int errorPipe[2];
  if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
    LogError("launch ", argv[0], ": ", std::strerror(errno));
    return false;
  }
  pid_t child = ::fork();
  if (child < 0) {
    int error = errno;
    ::close(errorPipe[0]);
    ::close(errorPipe[1]);
    LogError("launch ", argv[0], ": ", std::strerror(error));
    return false;
  }
  if (child == 0) {
    // The middle process exits at once, so the program is adopted by init and never becomes our zombie.
    ::close(errorPipe[0]);
    pid_t grandchild = ::fork();
    if (grandchild == 0) ExecChild(args.data(), errorPipe[1]);
    if (grandchild < 0) {
      int error = errno;
      if (::write(errorPipe[1], &error, sizeof error) < 0) {
      }
    }
    ::_exit(0);
  }
  ::close(errorPipe[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int childError = 0;
  ssize_t got;
  do {
    got = ::read(errorPipe[0], &childError, sizeof childError);
  } while (got < 0 && errno == EINTR);
  ::close(errorPipe[0]);
  if (got == static_cast<ssize_t>(sizeof childError)) {
    LogError("could not start ", argv[0], ": ", std::strerror(childError));
    return false;
  }
  return true;
}

}  // namespace engine
