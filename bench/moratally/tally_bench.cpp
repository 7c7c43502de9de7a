// The score processor's window at work: recording a flash drive that holds 250 students' score
// files (one folder each, 20 records a file) through the window's Record button, and opening the
// report preview of a collection of 250 students and 250 exercises, and its charts: opened and
// painted, and following a click on a student.
//
// "max_gap_ms" is the longest time the window's event loop did not run during a recording: the
// window stays responsive as long as it is short.
#include <benchmark/benchmark.h>
#include <stdexcept>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <stdexcept>

#include "../collector/bench_data.h"
#include "platform/fake_services.h"
#include "platform/mount_monitor.h"
#include "platform/paths.h"
#include "reports/moratally_commands.h"
#include "ui/moratally/chart_view.h"
#include "ui/moratally/tally_window.h"

namespace mx::bench {
namespace {

namespace fs = std::filesystem;

class NoFiles : public ui::FileDialogs {
 public:
  QString OpenCollection(QWidget*, const QString&) override { return {}; }
  QString BrowseFolder(QWidget*, const QString&) override { return {}; }
  QString SaveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

// A window on its own data folder with services that answer at once.
class Window {
 public:
  explicit Window(const fs::path& data) : printer_(QStringLiteral("/dev/null")) {
    if (!WriteFileAtomically(data / "Moratally.ini", "[Moratally]\r\nVersion=20190325\r\n")) {
      throw std::runtime_error("cannot write Moratally.ini");
    }
    ui::TallyStartup startup;
    startup.program_path = QApplication::applicationFilePath();
    startup.folders = {data, data / "cloud"};
    window_ = std::make_unique<ui::TallyWindow>(std::move(startup), services_);
    window_->show();
  }
  ui::TallyWindow& operator*() { return *window_; }
  ui::TallyWindow* operator->() { return window_.get(); }
  platform::ManualMountMonitor& drives() { return drives_; }

 private:
  platform::RecordingMessageService messages_;
  platform::RecordingUrlOpener urls_;
  platform::RecordingProgramLauncher programs_;
  platform::ManualMountMonitor drives_;
  NoFiles files_;
  ui::PdfFileChooser printer_;
  ui::TallyServices services_{messages_, urls_, programs_, drives_, files_, printer_, nullptr};
  std::unique_ptr<ui::TallyWindow> window_;
};

void BM_RecordDriveOf250Students(benchmark::State& state) {
  fs::path folder = BenchFolder("tally-drive");
  fs::path drive = folder / "drive";
  for (int s = 0; s < 250; ++s) {
    Random random = Random::Fixed(s);
    std::string text;
    for (int e = 0; e < 20; ++e) {
      text += MakeScoreLine(StudentLast(s), StudentFirst(s), ExerciseTitle(e), 1 + (s + e) % 100,
                            random) +
              "\r\n";
    }
    fs::create_directories(drive / ("student" + std::to_string(s)) / "MX");
    if (!WriteFileAtomically(drive / ("student" + std::to_string(s)) / "MX" / "Score.mx", text)) {
      throw std::runtime_error("cannot write a score file");
    }
  }
  fs::path data = folder / "data";
  fs::create_directories(data);
  Window window(data);
  window.drives().Plug(platform::PathToQString(drive.string()), QStringLiteral("CLASS"));

  // The event loop's heartbeat: a 5 ms timer whose longest pause is the window's worst freeze.
  QElapsedTimer beat;
  double max_gap = 0;
  QTimer heartbeat;
  heartbeat.setInterval(5);
  QObject::connect(&heartbeat, &QTimer::timeout, [&] {
    max_gap = std::max(max_gap, static_cast<double>(beat.nsecsElapsed()) / 1e6);
    beat.restart();
  });
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(data / "Data.mxo");
    window->processor().PickDrive(0);
    heartbeat.start();
    beat.start();
    state.ResumeTiming();
    window->controls().record->click();
    state.PauseTiming();
    heartbeat.stop();
    if (window->processor().screen().run_summary.rfind("250 score files", 0) != 0) {
      state.SkipWithError("the drive was not recorded");
    }
    state.ResumeTiming();
  }
  state.counters["max_gap_ms"] = max_gap;
  fs::remove_all(folder);
}
BENCHMARK(BM_RecordDriveOf250Students)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenPreviewOf250By250(benchmark::State& state) {
  fs::path data = BenchFolder("tally-preview");
  if (!WriteFileAtomically(data / "Data.mxo", FullCollectionText())) {
    state.SkipWithError("cannot write");
  }
  Window window(data);
  for (auto _ : state) {
    window->RunCommand(tally_command::kPrint);
    ui::ReportPreview* preview = window->preview();
    if (preview == nullptr || !preview->isVisible()) state.SkipWithError("no preview");
    state.PauseTiming();
    preview->close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  fs::remove_all(data);
}
BENCHMARK(BM_OpenPreviewOf250By250)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenChartsOf250By250(benchmark::State& state) {
  fs::path data = BenchFolder("tally-charts");
  if (!WriteFileAtomically(data / "Data.mxo", FullCollectionText())) {
    state.SkipWithError("cannot write");
  }
  Window window(data);
  for (auto _ : state) {
    window->RunCommand(tally_command::kCharts);
    ui::ChartWindow* charts = window->charts().window();
    if (charts == nullptr) state.SkipWithError("no charts");
    benchmark::DoNotOptimize(charts->view()->grab());
    state.PauseTiming();
    charts->close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  fs::remove_all(data);
}
BENCHMARK(BM_OpenChartsOf250By250)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on a student while the charts are open: the student's chart made and painted.
void BM_ChartsFollowAStudentOf250By250(benchmark::State& state) {
  fs::path data = BenchFolder("tally-charts-follow");
  if (!WriteFileAtomically(data / "Data.mxo", FullCollectionText())) {
    state.SkipWithError("cannot write");
  }
  Window window(data);
  window->RunCommand(tally_command::kCharts);
  ui::ChartWindow* charts = window->charts().window();
  const std::vector<std::string> students = window->processor().screen().students;
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string& student = students[next++ % students.size()];
    window->processor().ClickStudent(student);
    while (charts->view()->chart().title.rfind(student, 0) != 0) {
      QApplication::processEvents();
    }
    benchmark::DoNotOptimize(charts->view()->grab());
  }
  fs::remove_all(data);
}
BENCHMARK(BM_ChartsFollowAStudentOf250By250)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace mx::bench
