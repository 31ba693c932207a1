// Design runs are values: each window's run reads and writes only its own
// form, so runs on several threads at once give exactly the results of the
// same runs done one after another. Every saved test design, every kind, both
// pipes; each run's file bytes, messages and figures compared byte for byte.
// The test build under ThreadSanitizer (scripts/test.sh) also checks that no
// two runs touch the same memory.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "files/DesignFile.h"
#include "form/frmMain.h"
#include "results/DesignFigures.h"
#include "scripted/ScriptedPlatform.h"

namespace rz {
namespace {

const std::string kDesigns = std::string(RIDARAZ_FIXTURES) + "/designs/";
constexpr int kThreads = 4;
constexpr int kRunsOfEachJob = 2;

struct Job {
  std::string design, defaults;  // defaults: empty for none
  int kind;
  std::string pipe;
};

struct Outcome {
  int status = -1;
  std::string bytes, figures;
  std::vector<std::string> messages;
  bool operator==(const Outcome&) const = default;
};

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  for (const auto& entry : std::filesystem::directory_iterator(kDesigns)) {
    const std::filesystem::path& path = entry.path();
    const std::string extension = path.extension().string();
    if (extension == ".VEL" || extension == ".tsv" || extension == ".md") continue;
    // A design's own defaults file sits beside it, named by its first seven letters.
    std::filesystem::path defaults = kDesigns + path.stem().string().substr(0, 7) + ".VEL";
    for (int kind = kPlannedDesign; kind <= kExistingField; ++kind) {
      for (const char* pipe : {"L", "R"}) {
        jobs.push_back({path.string(),
                        std::filesystem::exists(defaults) ? defaults.string() : std::string(), kind,
                        pipe});
      }
    }
  }
  return jobs;
}

// One design command on a window of its own: open, run, and what Save would
// write, the messages shown and the run's figures.
Outcome RunAlone(const Job& job) {
  ScriptedPlatform platform;
  platform.defaultAnswer = MsgResult::Yes;
  platform.defaultsFile = job.defaults.empty() ? kDesigns + "none.VEL" : job.defaults;
  auto form = std::make_unique<frmMain>(platform);
  DesignCommandLine options;
  options.in = job.design;
  options.out = "out" + std::to_string(job.kind) + job.pipe;
  options.kind = job.kind;
  options.pipe = job.pipe;
  options.yes = true;
  Outcome outcome;
  outcome.status = RunDesignForCommand(*form, options);
  if (outcome.status == kExitResultsSaved) {
    WriteDesignFileBytes(*form, [&](std::string_view piece) { outcome.bytes += piece; });
    for (const auto& [label, value] : FigureFields(FiguresOf(form->ds, 0)))
      outcome.figures += label + ": " + value + "\n";
  }
  outcome.messages = platform.MessageTexts();
  return outcome;
}

TEST(ConcurrentRuns, GiveExactlyTheResultsOfTheSameRunsOneAfterAnother) {
  const std::vector<Job> jobs = Jobs();
  ASSERT_GE(jobs.size(), 100u);
  std::vector<Outcome> alone;
  for (const Job& job : jobs)
    alone.push_back(RunAlone(job));
  int withResults = 0;
  for (const Outcome& outcome : alone)
    withResults += outcome.status == kExitResultsSaved;
  ASSERT_GT(withResults, static_cast<int>(jobs.size()) / 2) << "too few runs end with results";

  // Every job kRunsOfEachJob times, taken by the threads as they come free.
  const size_t total = jobs.size() * kRunsOfEachJob;
  std::vector<Outcome> together(total);
  std::atomic<size_t> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (size_t i = next++; i < total; i = next++)
        together[i] = RunAlone(jobs[i % jobs.size()]);
    });
  }
  for (std::thread& thread : threads)
    thread.join();

  for (size_t i = 0; i < total; ++i) {
    const Job& job = jobs[i % jobs.size()];
    EXPECT_EQ(together[i], alone[i % jobs.size()])
        << job.design << " kind " << job.kind << " pipe " << job.pipe;
  }
}

}  // namespace
}  // namespace rz
