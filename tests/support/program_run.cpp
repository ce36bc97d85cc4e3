// Running a program of the build with its cost measured through wait4.
#include "tests/support/program_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "tests/support/test_files.h"

namespace testsupport {

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& errFile, unsigned timeLimitSeconds) {
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    if (std::freopen(errFile.c_str(), "w", stderr) == nullptr ||
        std::freopen("/dev/null", "w", stdout) == nullptr)
      _exit(126);
    // Processor time, not time on the clock, so that a busy machine never ends a sound run.
    const rlimit cpu{timeLimitSeconds, timeLimitSeconds};
    setrlimit(RLIMIT_CPU, &cpu);
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit cap{4L << 30, 4L << 30};
    setrlimit(RLIMIT_AS, &cap);
#endif
    execv(argv[0], argv.data());
    _exit(127);
  }
  ProgramRun run;
  if (pid < 0) return run;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
  };
  run.seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.maxRssKb = usage.ru_maxrss;
  run.err = ReadFile(errFile);
  return run;
}

}  // namespace testsupport
