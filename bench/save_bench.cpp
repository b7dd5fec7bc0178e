// The cost of the save file: encoding and decoding the player record, next to
// reading the raw file, for a record of today's size and a long-played one.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "src/content/nrbf.h"
#include "src/content/save_file.h"

namespace marrowlark {
namespace {

namespace fs = std::filesystem;

const fs::path kProgressFile = fs::path(MARROWLARK_SOURCE_DIR) / "tests/fixtures/userdata/progress.dat";

// Aborts the whole program on a read failure, since a benchmark of missing data would report
// meaningless numbers.
std::vector<uint8_t> ReadOrDie(const fs::path& file) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFileBytes(file, bytes, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::abort();
  }
  return bytes;
}

std::string Id(const char* prefix, int i) {
  std::string s = prefix;
  s += std::to_string(i);
  return s;
}

// A player deep into the game: hundreds of categories, rewards and solved questions.
UserData LargeRecord() {
  // The collections have to be created with emplace() before the loops below can reach into them
  // through the arrow operator.
  UserData d;
  d.categoryPoints.emplace();
  d.categoryRewards.emplace();
  d.categoryQuestionsAsked.emplace();
  d.categoriesUnlocked.emplace();
  d.singleQuestionsCompleted.emplace();
  // The points cycle through 0 to 39, so level 45 gets 5.
  for (int i = 0; i < 300; ++i) d.categoryPoints->set(Id("guessing.level", i), i % 40);
  for (int i = 0; i < 200; ++i) d.categoryRewards->set(Id("guessing.level", i), {"1s-collected", "2s-unlocked", "3s"});
  for (int i = 0; i < 100; ++i) {
    std::vector<std::string> asked;
    // Each category gets its own run of 20 ids: category 3 holds m-60 to m-79, which makes 2000
    // different ids in total.
    for (int q = 0; q < 20; ++q) asked.push_back(Id("m-", i * 20 + q));
    d.categoryQuestionsAsked->set(Id("mixed.level", i), std::move(asked));
  }
  for (int i = 0; i < 400; ++i) d.categoriesUnlocked->push_back(Id("guessing.level", i));
  for (int i = 0; i < 600; ++i) d.singleQuestionsCompleted->push_back(Id("q-", i));
  d.credits = 98765;
  d.diamonds = 42;
  d.showRatePopupCounter = -1;
  d.supported = true;
  d.firstOpen = false;
  return d;
}

// Decoded on the first call and then shared. The callers fetch it before their timed loop starts,
// so this one decode is not measured. The fixture must decode successfully, because the result is
// dereferenced unchecked.
const UserData& Progress() {
  static const UserData d = *DecodeUserData(ReadOrDie(kProgressFile)).userData;
  return d;
}

const UserData& Large() {
  static const UserData d = LargeRecord();
  return d;
}

// The large record as a file, written once for the read benchmark and
// removed at exit.
struct TempSaveFile {
  // The process id in the name keeps two runs at the same time from sharing a file.
  fs::path path = fs::temp_directory_path() / Id("marrowlark-bench-userData-", static_cast<int>(getpid()));
  TempSaveFile() {
    // The stream closes when the constructor ends, so the data has been handed to the file before
    // a benchmark opens it.
    std::ofstream out(path, std::ios::binary);
    const std::vector<uint8_t> bytes = EncodeUserData(Large());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ~TempSaveFile() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove(path, ignored);
  }
};

// The static object writes the file on the first call and deletes it at program exit, so the
// returned path stays valid for all later runs.
const fs::path& LargeFile() {
  static const TempSaveFile file;
  return file.path;
}

// Measures encoding alone, with the record built beforehand. The size of the last result stands
// for all iterations, as the same record is encoded each time: 3 iterations of 500 bytes count as
// 1500.
void Encode(benchmark::State& state, const UserData& d) {
  std::size_t size = 0;
  for (auto _ : state) {
    std::vector<uint8_t> bytes = EncodeUserData(d);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// Takes bytes already in memory, which keeps file access out of the decoding time.
void Decode(benchmark::State& state, const std::vector<uint8_t>& bytes) {
  for (auto _ : state) {
    DecodeResult r = DecodeUserData(bytes);
    benchmark::DoNotOptimize(r.userData);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void ReadRaw(benchmark::State& state, const fs::path& file) {
  std::size_t size = 0;
  for (auto _ : state) {
    std::vector<uint8_t> bytes = ReadOrDie(file);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_EncodeProgress(benchmark::State& state) { Encode(state, Progress()); }
void BM_DecodeProgress(benchmark::State& state) { Decode(state, ReadOrDie(kProgressFile)); }
void BM_ReadProgressFile(benchmark::State& state) { ReadRaw(state, kProgressFile); }
void BM_EncodeLarge(benchmark::State& state) { Encode(state, Large()); }
// The encoding happens once, while the argument is evaluated; the temporary lives until Decode
// returns.
void BM_DecodeLarge(benchmark::State& state) { Decode(state, EncodeUserData(Large())); }
void BM_ReadLargeFile(benchmark::State& state) { ReadRaw(state, LargeFile()); }

// A whole save as the game makes it: encode, temporary file, flush to disk, backup, rename.
void BM_SaveProgressFile(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / Id("marrowlark-bench-save-", static_cast<int>(getpid()));
  fs::create_directories(dir);
  for (auto _ : state) {
    // The path stays the same, so from the second iteration on a save replaces the one before it.
    if (!SaveUserDataFile(dir / "userData.dat", Progress()).ok) state.SkipWithError("save failed");
  }
  fs::remove_all(dir);
}

BENCHMARK(BM_EncodeProgress);
BENCHMARK(BM_DecodeProgress);
BENCHMARK(BM_ReadProgressFile);
BENCHMARK(BM_EncodeLarge);
BENCHMARK(BM_DecodeLarge);
BENCHMARK(BM_ReadLargeFile);
// Waiting for the disk uses little processor time, so the wall clock has to drive the measurement.
BENCHMARK(BM_SaveProgressFile)->UseRealTime();

}  // namespace
}  // namespace marrowlark
