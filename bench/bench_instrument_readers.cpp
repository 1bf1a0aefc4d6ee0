// Loading a 1,000,000-point file with five instrument readers (free format, GSAS ESD and STD,
// DMC, Socabim), each next to its Fortran twin (fortran_twins.f90) reading the same file with
// gfortran's formatted READ. Goal: each reader under 150 ms and at least 3x faster than its
// twin. Each load opens the file from disk, as the dialog does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "patterns/plot_parametros.h"
#include "patterns/reader_registry.h"
#include "utilities/units.h"

extern "C" {
// Each twin returns the number of points it read, and success is exactly points. The Socabim twin
// also takes the expected count.
int twin_free_format(const char* name);
int twin_gsas_esd(const char* name);
int twin_gsas_std(const char* name);
int twin_dmc(const char* name);
int twin_socabim(const char* name, int n);
}

namespace {

constexpr int points = 1000000;

// A count that looks like a measured pattern: a slow background with some structure.
int counts(int i) { return 1000 + static_cast<int>((i * 7919LL) % 977) + (i / 1000) % 300; }

// Right-justifies value in width columns with the given decimals. printf widens rather than
// truncates, so a value that is too wide spills past width.
std::string field(double value, int width, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  return buffer;
}

class BenchFiles {
 public:
  BenchFiles() {
    // The process id in the name keeps runs that happen at the same time apart. create_directories
    // also succeeds if the folder already exists.
    dir_ = std::filesystem::temp_directory_path() / ("tarvenel-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    write_free();
    write_gsas();
    write_gsas_std();
    write_dmc();
    write_socabim();
  }
  ~BenchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }

 private:
  void write_free() {
    std::ofstream out(dir_ / "free.dat");
    out << "0.0 1.0 999999.0\n";
    // Ten 8-column counts a line, 80 columns, each ending in .5.
    for (int i = 0; i < points; ++i) out << field(counts(i) + 0.5, 8, 1) << ((i % 10 == 9) ? "\n" : "");
  }
  void write_gsas() {
    std::ofstream out(dir_ / "esd.gsa");
    // The header gives points values in points/5 records, because each 80-column record holds five
    // 16-column count and ESD pairs.
    out << "BANK 1 " << points << " " << points / 5 << " CONST 1000.00 0.01 0 0 ESD\n";
    for (int i = 0; i < points; ++i)
      out << field(counts(i), 8, 1) << field(31.6, 8, 2) << ((i % 5 == 4) ? "\n" : "");
  }
  // "STD": ten pairs a line of 80 columns, 2 columns of counters and 6 of count.
  void write_gsas_std() {
    std::ofstream out(dir_ / "std.gsa");
    // Ten 8-column pairs a line give points/10 = 100,000 records. Counts stay below 2,300, so they
    // fit six columns.
    out << "BANK 1 " << points << " " << points / 10 << " CONST 1000.00 0.01 0 0 STD\n";
    for (int i = 0; i < points; ++i)
      out << field(1 + i % 3, 2, 0) << field(counts(i), 6, 0) << ((i % 10 == 9) ? "\n" : "");
  }
  void write_dmc() {
    std::ofstream out(dir_ / "dmc.dat");
    // Three header lines, then all points counts, then a second block of the same length holding
    // the constant 31, both at ten a line.
    out << "DMC benchmark pattern\nnot used\n0.0 1.0 999999.0\n";
    for (int i = 0; i < points; ++i) out << field(counts(i), 8, 0) << ((i % 10 == 9) ? "\n" : "");
    for (int i = 0; i < points; ++i) out << field(31.0, 8, 0) << ((i % 10 == 9) ? "\n" : "");
  }
  void write_socabim() {
    std::ofstream out(dir_ / "socabim.uxd");
    out << "; benchmark pattern\n_2THETA=10.0\n_STEPSIZE=0.0001\n_STEPTIME=1.0\n_STEPCOUNT=" << points
        << "\n_2THETACOUNTS\n";
    // One line per point. The angle rises from 10.0 to 109.9999 in 0.0001 steps and sits in a
    // 10-column field, with the count in the next ten.
    for (int i = 0; i < points; ++i) out << field(10.0 + 0.0001 * i, 10, 4) << field(counts(i), 10, 0) << "\n";
  }

  std::filesystem::path dir_;
};

const BenchFiles& files() {
  static const BenchFiles made;
  return made;
}

// row picks the reader from the format table, and both GSAS files go through row 14. A load counts
// only if the open works, the reader returns 0 and pattern 1 ends with exactly points points.
void load(benchmark::State& state, int row, const char* name) {
  const std::string path = files().path(name);
  for (auto _ : state) {
    // Fresh state each iteration, so no load sees points left over from the one before.
    // Constructing it is part of the timing.
    PlotParametros shared;
    shared.npat = shared.cur_pattern = 1;
    const bool loaded = open_input_unit(1, path) &&
                        data_format_row(row)->read(shared, *unit_input(1)) == 0 &&
                        shared.perfil[1].npts == points;
    // Runs even on failure, so unit 1 is free for the next benchmark.
    close_unit(1);
    if (!loaded) {
      state.SkipWithError("the file did not load");
      // Stops after the first failure instead of timing repeated errors.
      break;
    }
    benchmark::DoNotOptimize(shared.perfil[1].ymax);
  }
}

void twin(benchmark::State& state, int (*read)(const char*), const char* name) {
  const std::string path = files().path(name);
  for (auto _ : state) {
    if (read(path.c_str()) != points) {
      state.SkipWithError("the twin did not read the file");
      break;
    }
  }
}

// twin_socabim takes a count as well, so it cannot pass as a one-argument reader for twin.
void twin_socabim_points(benchmark::State& state) {
  const std::string path = files().path("socabim.uxd");
  for (auto _ : state) {
    if (twin_socabim(path.c_str(), points) != points) {
      state.SkipWithError("the twin did not read the file");
      break;
    }
  }
}

}  // namespace

// BENCHMARK_CAPTURE hands the values after the name to load, which registers it as
// load/free_format.
BENCHMARK_CAPTURE(load, free_format, 1, "free.dat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(twin, free_format_fortran, twin_free_format, "free.dat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, gsas_esd, 14, "esd.gsa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(twin, gsas_esd_fortran, twin_gsas_esd, "esd.gsa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, gsas_std, 14, "std.gsa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(twin, gsas_std_fortran, twin_gsas_std, "std.gsa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, dmc, 10, "dmc.dat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(twin, dmc_fortran, twin_dmc, "dmc.dat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, socabim, 11, "socabim.uxd")->Unit(benchmark::kMillisecond);
// The explicit name matches the twin/... names that BENCHMARK_CAPTURE gives the other twins.
BENCHMARK(twin_socabim_points)->Name("twin/socabim_fortran")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
