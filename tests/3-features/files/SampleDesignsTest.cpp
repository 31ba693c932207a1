// Opening and saving the sample designs, and mutated copies of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/Dispatcher.h"
#include "files/DesignFile.h"
#include "files/FileCommands.h"
#include "filesyntax/Cp1252.h"
#include "fixtures/LoadedWindow.h"
#include "fixtures/TestWindow.h"

namespace rz {
namespace {

using test::LoadedWindow;
using test::ReadBytes;
using test::WriteBytes;

const std::string kDesigns = std::string(RIDARAZ_FIXTURES) + "/designs/";
const char* const kInputs[] = {"s100r01.PFD", "s100r09.CSD", "s100r17.DSD", "s100r20.CSH",
                               "s100r18.XFD", "s100e03.PFD", "s100e09.PFD"};
const char* const kResults[] = {"s100r01-results.PFD", "s100r09-results.CSD", "s100r17-results.DSD",
                                "s100r20-results.CSH", "s100r18-results.XFD"};

constexpr const char* kOpenError = "Error opening file!,   Error number ";

// Opens through File > Open; false when the open-error message showed.
bool OpenThroughTheMenu(LoadedWindow& w, const std::string& path) {
  w.platform.openDialogAnswers.push_back(path);
  size_t before = w.platform.messages.size();
  Dispatch(w.f(), [&] { mnuFileOpen_Click(w.f()); });
  for (size_t i = before; i < w.platform.messages.size(); ++i) {
    if (w.platform.messages[i].text.rfind(kOpenError, 0) == 0) return false;
  }
  return true;
}

// Opens a file and saves it elsewhere; the bytes saved.
std::string OpenAndSave(LoadedWindow& w, const std::string& from, const std::string& to) {
  EXPECT_TRUE(OpenThroughTheMenu(w, from)) << from;
  EXPECT_TRUE(w.platform.messages.empty()) << from;
  EXPECT_TRUE(SaveDesignTo(w.f(), to));
  return ReadBytes(to);
}

TEST(SampleDesigns, AnInputScreenDesignSavesBackByteForByte) {
  LoadedWindow w;
  for (const char* name : kInputs) {
    std::string original = ReadBytes(kDesigns + name);
    EXPECT_EQ(OpenAndSave(w, kDesigns + name, w.folder / "copy"), original) << name;
  }
}

TEST(SampleDesigns, EveryKindOpensAndSavesToAStableFile) {
  for (const char* name : kResults) {
    LoadedWindow w;
    std::string once = OpenAndSave(w, kDesigns + name, w.folder / "once");
    LoadedWindow again;
    std::string twice = OpenAndSave(again, w.folder / "once", w.folder / "twice");
    EXPECT_EQ(twice, once) << name;
  }
}

TEST(SampleDesigns, ValuesTheResultsViewCannotShowAreAnErrorOfTheOpen) {
  LoadedWindow w;
  std::string bytes = ReadBytes(kDesigns + "s100r09-results.CSD");
  // The target head, taken to a single real to colour the highest head.
  bytes.replace(bytes.find("\"0.75\"\r\n"), 6, "\"3.5E+38\"");
  WriteBytes(w.folder / "huge head.CSD", bytes);
  EXPECT_FALSE(OpenThroughTheMenu(w, w.folder / "huge head.CSD"));
  EXPECT_EQ(w.platform.MessageTexts(), std::vector<std::string>{std::string(kOpenError) + "6"});
  EXPECT_TRUE(w.f().Grid1.Visible.get());
  EXPECT_FALSE(w.f().Grid2.Visible.get());
  EXPECT_FALSE(w.f().frmDisplay.Visible.get());
  EXPECT_TRUE(w.f().cmdInterpolate.Visible.get());
}

// One random change of a design file's bytes or lines.
std::string Mutate(std::string bytes, std::mt19937& random) {
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  auto lineStarts = [&] {
    std::vector<size_t> starts{0};
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
      if (bytes[i] == '\n') starts.push_back(i + 1);
    return starts;
  };
  auto lineAt = [&](size_t start) {
    size_t end = bytes.find('\n', start);
    return end == std::string::npos ? bytes.size() : end + 1;
  };
  const char* replacements[] = {"32767", "-1",    "318", "319",   "5283", "5284",   "99999",
                                "1e10",  "abc",   "\"",  "",      ",",    "-32768", "3.5E+38",
                                "1E-45", "\"x\"", "0",   "1,1,1", "\r",   "\n",     "7"};
  if (bytes.empty()) return bytes;
  switch (pick(7)) {
    case 0: {  // flip bytes
      for (size_t n = 1 + pick(4); n > 0; --n)
        bytes[pick(bytes.size())] = static_cast<char>(pick(256));
      break;
    }
    case 1: {  // drop a line
      auto starts = lineStarts();
      size_t start = starts[pick(starts.size())];
      bytes.erase(start, lineAt(start) - start);
      break;
    }
    case 2: {  // duplicate a line
      auto starts = lineStarts();
      size_t start = starts[pick(starts.size())];
      bytes.insert(start, bytes.substr(start, lineAt(start) - start));
      break;
    }
    case 3:  // truncate
      bytes.resize(pick(bytes.size()));
      break;
    case 4: {  // replace a line: counts, kinds and numbers out of range, non-numbers
      auto starts = lineStarts();
      // The counts and the kind line are early: favour the first lines.
      size_t line = pick(3) == 0 ? pick(std::min<size_t>(starts.size(), 40)) : pick(starts.size());
      size_t start = starts[line];
      size_t end = lineAt(start);
      size_t keep = end > start && bytes[end - 1] == '\n' ? 2 : 0;
      bytes.replace(start, end - start - std::min(keep, end - start),
                    replacements[pick(std::size(replacements))]);
      break;
    }
    case 5:  // no final line end
      while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
        bytes.pop_back();
      break;
    default: {  // a stray quote or comma
      bytes.insert(pick(bytes.size()), 1, pick(2) ? '"' : ',');
      break;
    }
  }
  return bytes;
}

TEST(SampleDesigns, MutatedFilesOpenOrGiveTheOpenErrorAndTheWindowStaysUsable) {
  std::vector<std::string> originals;
  for (const char* name : kInputs)
    originals.push_back(ReadBytes(kDesigns + name));
  for (const char* name : kResults)
    originals.push_back(ReadBytes(kDesigns + name));
  // A long campaign outside the test run (scripts/fuzz-design-files.sh) sets
  // its own seed and case count.
  const char* seed = std::getenv("RIDARAZ_FUZZ_SEED");
  std::mt19937 random(seed ? static_cast<unsigned>(std::atol(seed)) : 20240613u);
  LoadedWindow w;
  const std::string mutated = w.folder / "mutated.PFD";
  const std::string saved = w.folder / "saved.PFD";
  const char* campaign = std::getenv("RIDARAZ_FUZZ_CASES");
  const int cases = campaign ? std::atoi(campaign) : test::RandomCases(3000);
  int opened = 0;
  for (int i = 0; i < cases; ++i) {
    std::string bytes = originals[static_cast<size_t>(i) % originals.size()];
    for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n)
      bytes = Mutate(std::move(bytes), random);
    WriteBytes(mutated, bytes);
    w.platform.messages.clear();
    opened += OpenThroughTheMenu(w, mutated);
    for (const std::string& text : w.platform.MessageTexts()) {
      bool expected = text.rfind(kOpenError, 0) == 0 ||
                      text == "The GPM can not be greater than 32767." ||
                      text == "The GPM can not be less than -32768.";
      ASSERT_TRUE(expected) << text << "\ncase " << i << ":\n" << bytes.substr(0, 2000);
    }
    // Whatever the window holds now saves, and the saved file opens again, unless
    // it holds values the results view cannot show (error 6: everything the
    // writer writes reads back). (The text is written directly: a real save
    // waits for the disk.)
    WriteBytes(saved, Utf8ToCp1252(DesignFileText(w.f())));
    w.platform.messages.clear();
    bool reopened = OpenThroughTheMenu(w, saved);
    ASSERT_TRUE(reopened || w.platform.MessageTexts() ==
                                std::vector<std::string>{std::string(kOpenError) + "6"})
        << "case " << i << ": " << w.platform.MessageTexts().back() << "\n"
        << bytes.substr(0, 2000);
  }
  std::printf("%d mutated files: %d opened, %d gave the open error\n", cases, opened,
              cases - opened);
  EXPECT_GT(opened, 0);
  EXPECT_LT(opened, cases);
}

}  // namespace
}  // namespace rz
