#pragma once

// Starting a program and timing it to its first painted window: the programs print "painted"
// once their window has been painted (under MORALIX_EXIT_AFTER_PAINT) and end.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace mx::bench {

inline std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

struct Run {
  double seconds_to_paint = 0;
  long max_rss_kb = 0;
  bool ok = false;
};

// Starts the program, waits for its "painted" line and for its end.
inline Run StartAndWait(const std::vector<std::string>& argv,
                        const std::vector<std::string>& extra_env) {
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
  for (const std::string& e : extra_env) environment.push_back(e);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  int pipe_fds[2];
  Run run;
  if (pipe(pipe_fds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  if (spawned != 0) {
    close(pipe_fds[0]);
    return run;
  }
  std::string output;
  char buffer[256];
  while (output.find("painted\n") == std::string::npos) {
    ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  auto painted = std::chrono::steady_clock::now();
  while (read(pipe_fds[0], buffer, sizeof buffer) > 0) {
  }
  close(pipe_fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.seconds_to_paint = std::chrono::duration<double>(painted - start).count();
  run.max_rss_kb = usage.ru_maxrss;
  run.ok = output.find("painted\n") != std::string::npos && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
  return run;
}

inline std::vector<std::string> PlatformEnvironment() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return {std::string("QT_QPA_PLATFORM=") + (platform != nullptr ? platform : "offscreen")};
}

inline void Measure(benchmark::State& state, const std::vector<std::string>& argv,
                    const std::vector<std::string>& extra_env) {
  long max_rss = 0;
  for (auto _ : state) {
    Run run = StartAndWait(argv, extra_env);
    if (!run.ok) {
      state.SkipWithError("the program did not paint its window");
      return;
    }
    state.SetIterationTime(run.seconds_to_paint);
    max_rss = std::max(max_rss, run.max_rss_kb);
  }
  state.counters["max_rss_MiB"] = static_cast<double>(max_rss) / 1024.0;
}

inline std::vector<std::string> MinimalCommand() {
  return {(ProgramFolder() / "bench_minimal_window").string()};
}

// The program and the minimal one in turn in every iteration, so that a change in the machine's
// load affects both alike. The time is the program's; "ratio" is its mean over the minimal
// program's.
inline void MeasureAgainstMinimal(benchmark::State& state, const std::vector<std::string>& argv,
                                  const std::vector<std::string>& extra_env) {
  double total = 0;
  double minimal_total = 0;
  for (auto _ : state) {
    Run minimal = StartAndWait(MinimalCommand(), PlatformEnvironment());
    Run program = StartAndWait(argv, extra_env);
    if (!minimal.ok || !program.ok) {
      state.SkipWithError("a program did not paint its window");
      return;
    }
    minimal_total += minimal.seconds_to_paint;
    total += program.seconds_to_paint;
    state.SetIterationTime(program.seconds_to_paint);
  }
  state.counters["minimal_ms"] = 1000.0 * minimal_total / static_cast<double>(state.iterations());
  state.counters["ratio"] = minimal_total > 0 ? total / minimal_total : 0;
}

}  // namespace mx::bench
