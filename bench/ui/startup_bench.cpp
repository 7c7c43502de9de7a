// Start-up of the tutor's window against a minimal Qt Widgets program built beside it: the time
// from starting the process to its first painted window, and the process's peak memory.
//
// Both programs print "painted" when their window has first been painted (the tutor does so
// under MORALIX_EXIT_AFTER_PAINT) and end. The tutor starts with "start" on a data folder that
// holds a student's name, so no question interrupts it and the introduction is what it paints.
// Set QT_QPA_PLATFORM (offscreen by default) and DISPLAY to measure on another platform.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

struct Run {
  double seconds_to_paint = 0;
  long max_rss_kb = 0;
  bool ok = false;
};

// Starts the program, waits for its "painted" line and for its end.
Run StartAndWait(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env) {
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

std::vector<std::string> PlatformEnvironment() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return {std::string("QT_QPA_PLATFORM=") + (platform != nullptr ? platform : "offscreen")};
}

void Measure(benchmark::State& state, const std::vector<std::string>& argv,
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

std::vector<std::string> MinimalCommand() {
  return {(ProgramFolder() / "bench_minimal_window").string()};
}

std::vector<std::string> TutorCommand() {
  return {(ProgramFolder() / "moralix").string(), "start"};
}

// A data folder with a student's name, so the tutor asks nothing at start.
class TutorData {
 public:
  TutorData() : folder_(std::filesystem::temp_directory_path() / "mx-bench-startup") {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "MX.ini", std::ios::binary)
        << "[MX]\r\nFirst name=Ann\r\nLast name=Smith\r\n";
  }
  ~TutorData() { std::filesystem::remove_all(folder_); }
  std::vector<std::string> Environment() const {
    std::vector<std::string> env = PlatformEnvironment();
    env.push_back("MORALIX_DATA=" + folder_.string());
    env.push_back("MORALIX_EXIT_AFTER_PAINT=1");
    return env;
  }

 private:
  std::filesystem::path folder_;
};

void BM_MinimalQtWindow(benchmark::State& state) {
  Measure(state, MinimalCommand(), PlatformEnvironment());
}

void BM_TutorWindow(benchmark::State& state) {
  TutorData data;
  Measure(state, TutorCommand(), data.Environment());
}

// Both programs in turn in every iteration, so that a change in the machine's load affects both
// alike; the time is the tutor's, and "ratio" its mean over the minimal program's.
void BM_TutorOverMinimal(benchmark::State& state) {
  TutorData data;
  double tutor_total = 0;
  double minimal_total = 0;
  for (auto _ : state) {
    Run minimal = StartAndWait(MinimalCommand(), PlatformEnvironment());
    Run tutor = StartAndWait(TutorCommand(), data.Environment());
    if (!minimal.ok || !tutor.ok) {
      state.SkipWithError("a program did not paint its window");
      return;
    }
    minimal_total += minimal.seconds_to_paint;
    tutor_total += tutor.seconds_to_paint;
    state.SetIterationTime(tutor.seconds_to_paint);
  }
  state.counters["minimal_ms"] = 1000.0 * minimal_total / static_cast<double>(state.iterations());
  state.counters["ratio"] = minimal_total > 0 ? tutor_total / minimal_total : 0;
}

}  // namespace

BENCHMARK(BM_MinimalQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TutorWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TutorOverMinimal)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4.0);
