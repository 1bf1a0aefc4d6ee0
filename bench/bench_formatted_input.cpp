// Reading 1,000,000 points in the three shapes that dominate the data files: fixed-column
// 10F8.0 lines, 10(F2.0,F6.0) pairs, and free-format "x y sigma" lines. Each case opens the
// file on a unit (the whole file into memory) and reads it as a reader does. The same reads by
// gfortran's run-time (formatted_input_twin.f90) run beside them, so one run gives the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "patterns/fixed_column_reader.h"
#include "patterns/formatted_layout.h"
#include "patterns/free_format_reader.h"
#include "utilities/units.h"

extern "C" {
// Each twin is handed the file path and the point count; the benchmarks below treat only a
// negative return as a failed read.
double twin_read_10f8(const char* path, int n);
double twin_read_pairs(const char* path, int n);
double twin_read_xys(const char* path, int n);
}

namespace {

// Sets both the size of each generated file and the size of every read target. For example, the
// fixed file holds 1,000,000 values at ten a line, which is 100,000 lines.
constexpr int points = 1000000;

// The three files, written once for the whole run into a temporary folder.
struct BenchFiles {
  std::filesystem::path dir;
  std::string fixed, pairs, xys;

  BenchFiles() {
    // mkdtemp replaces the trailing XXXXXX in place, through the string's writable buffer. Without
    // the folder no benchmark can run, so a failure aborts.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvenel-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    // Each value is written as %8.1f, eight columns, with a newline after every tenth, so every
    // line is 80 columns wide for 10F8.0. The largest value, 999999/10.0 = 99999.9, takes seven
    // characters, so the fields never run together.
    fixed = write("fixed.dat", [](std::FILE* f) {
      unsigned seed = 1;
      for (int i = 0; i < points; ++i) {
        // Wraps modulo 2^32 as unsigned arithmetic. Because the seed is fixed, every run writes
        // the same file.
        seed = seed * 1103515245u + 12345u;
        std::fprintf(f, "%8.1f", (seed >> 8) % 1000000 / 10.0);
        if (i % 10 == 9) std::fputc('\n', f);
      }
    });
    pairs = write("pairs.dat", [](std::FILE* f) {
      unsigned seed = 2;
      for (int i = 0; i < points; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The first field ranges from 1 to 9 in two columns. The second ranges from 0 to 99999 in
        // six, so it always keeps a leading blank. Each pair is eight columns and a line of ten
        // pairs is 80 columns.
        std::fprintf(f, "%2u%6u", 1 + (seed >> 8) % 9, (seed >> 12) % 100000);
        if (i % 10 == 9) std::fputc('\n', f);
      }
    });
    xys = write("xys.dat", [](std::FILE* f) {
      unsigned seed = 3;
      for (int i = 0; i < points; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double y = (seed >> 8) % 1000000 / 10.0;
        // One point per line, with blanks between the fields for list-directed reads. x runs from
        // 5.0 to 104.9999, and sigma = 1 + y/1000 stays under 101.0, so both fit their widths.
        std::fprintf(f, "%10.4f %10.2f %8.3f\n", 5.0 + i * 0.0001, y, 1.0 + y / 1000.0);
      }
    });
  }
  ~BenchFiles() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing if removal fails at exit.
    std::filesystem::remove_all(dir, ignored);
  }

  template <typename Writer>
  std::string write(const char* name, Writer writer) {
    const std::string path = (dir / name).string();
    std::FILE* f = std::fopen(path.c_str(), "w");
    writer(f);
    std::fclose(f);
    return path;
  }
};

const BenchFiles& files() {
  // Built on the first call, which each benchmark makes before its timed loop, so writing the
  // files is never timed.
  static const BenchFiles bench_files;
  return bench_files;
}

void set_rate(benchmark::State& state, const std::string& path) {
  // Bytes per second come from iterations times the file size, and items per second from
  // iterations times points.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * points);
}

void BM_Fixed10F8(benchmark::State& state) {
  const std::string& path = files().fixed;
  // Parsed once and kept across runs, so only the read itself is measured.
  static const FormattedLayout layout("10F8.0");
  std::vector<float> y(points);
  for (auto _ : state) {
    // The open sits inside the timed loop, so each iteration also pays for bringing the whole file
    // in.
    if (!open_input_unit(1, path)) state.SkipWithError("cannot open");
    if (!read_fixed(*unit_input(1), layout, ReadList().values(y.data(), points))) state.SkipWithError("read failed");
    close_unit(1);
    // Keeps the filled buffer observable, so the compiler cannot drop the reads.
    benchmark::DoNotOptimize(y.data());
  }
  set_rate(state, path);
}
BENCHMARK(BM_Fixed10F8)->Unit(benchmark::kMillisecond);

void BM_FixedPairs(benchmark::State& state) {
  const std::string& path = files().pairs;
  static const FormattedLayout layout("10(F2.0,F6.0)");
  std::vector<float> cells(points), counts(points);
  for (auto _ : state) {
    if (!open_input_unit(1, path)) state.SkipWithError("cannot open");
    // Two targets of points entries each, one for each field of the F2.0,F6.0 pair.
    if (!read_fixed(*unit_input(1), layout, ReadList().interleaved(points, {cells.data(), counts.data()})))
      state.SkipWithError("read failed");
    close_unit(1);
    benchmark::DoNotOptimize(counts.data());
  }
  set_rate(state, path);
}
BENCHMARK(BM_FixedPairs)->Unit(benchmark::kMillisecond);

void BM_FreeFormatXYSigma(benchmark::State& state) {
  const std::string& path = files().xys;
  std::vector<float> x(points), y(points), s(points);
  for (auto _ : state) {
    if (!open_input_unit(1, path)) state.SkipWithError("cannot open");
    TextInput& input = *unit_input(1);
    // One list read per point, one line each, as a reader walks the file.
    for (int i = 0; i < points; ++i) {
      if (!read_list(input, ReadList() << x[i] << y[i] << s[i])) {
        state.SkipWithError("read failed");
        break;
      }
    }
    close_unit(1);
    benchmark::DoNotOptimize(s.data());
  }
  set_rate(state, path);
}
BENCHMARK(BM_FreeFormatXYSigma)->Unit(benchmark::kMillisecond);

void BM_Gfortran_Fixed10F8(benchmark::State& state) {
  const std::string& path = files().fixed;
  for (auto _ : state)
    if (twin_read_10f8(path.c_str(), points) < 0) state.SkipWithError("read failed");
  set_rate(state, path);
}
BENCHMARK(BM_Gfortran_Fixed10F8)->Unit(benchmark::kMillisecond);

void BM_Gfortran_FixedPairs(benchmark::State& state) {
  const std::string& path = files().pairs;
  for (auto _ : state)
    if (twin_read_pairs(path.c_str(), points) < 0) state.SkipWithError("read failed");
  set_rate(state, path);
}
BENCHMARK(BM_Gfortran_FixedPairs)->Unit(benchmark::kMillisecond);

void BM_Gfortran_FreeFormatXYSigma(benchmark::State& state) {
  const std::string& path = files().xys;
  for (auto _ : state)
    if (twin_read_xys(path.c_str(), points) < 0) state.SkipWithError("read failed");
  set_rate(state, path);
}
BENCHMARK(BM_Gfortran_FreeFormatXYSigma)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
