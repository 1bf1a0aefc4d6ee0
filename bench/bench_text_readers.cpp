// Reading speed of the x-y and profile readers on files of 1,000,000 points held in memory
// (the readers never see the disk: the input is read whole at open). Goals on the development
// machine: x-y under 150 ms, column-layout profile under 300 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "patterns/plot_parametros.h"
#include "patterns/readers.h"
#include "utilities/units.h"

namespace {

constexpr int points = 1'000'000;

std::string xy_file() {
  std::string text = "Simulated pattern\nwavelength 1.5406\n---\n";
  char line[80];
  for (int i = 0; i < points; ++i) {
    const int length = std::snprintf(line, sizeof line, "%10.4f %12.3f %9.3f\n", 5.0 + 0.001 * i,
                                     1000.0 + (i % 977) * 1.25, 30.0 + (i % 13) * 0.5);
    text.append(line, static_cast<std::size_t>(length));
  }
  return text;
}

// Column layout +3: header, counts, one region, headings, the points, then the reflections.
std::string profile_file() {
  constexpr int reflections = 2000;
  std::string text = "Simulated refinement\n";
  char line[160];
  // A seven-digit count fills its I7 field and runs into the phase count, so the eight-field
  // header (with the time-of-flight flag) counts seven fields and reads as the seven-field one.
  std::snprintf(line, sizeof line, "%3d%7d%12.5f%12.5f%12.5f%12.5f%12.5f%5d\n", 1, points, 1.5406,
                1.5444, 0.01, 0.0, 0.0, 0);
  text += line;
  text += std::to_string(reflections) + " 0 1\n";
  text += "      10.00000      12.00000\n";
  text += std::string(10, ' ') + std::string(36, 'h') + "\n";
  for (int i = 0; i < points; ++i) {
    const double observed = 1000.0 + (i % 977) * 1.25;
    const double calculated = observed - (i % 7) + 3.0;
    const int length =
        std::snprintf(line, sizeof line, "%12.4f\t%8.1f\t%8.1f\t%8.1f\t%8.1f\n", 5.0 + 0.0001 * i,
                      observed, calculated, observed - calculated, 900.0);
    text.append(line, static_cast<std::size_t>(length));
  }
  for (int k = 0; k < reflections; ++k) {
    const int length = std::snprintf(line, sizeof line, "%12.4f%37s%8d\t(%3d%3d%3d)\t%3d\n",
                                     5.0 + 0.05 * k, "", 0, k % 10, k % 7, k % 5, 1);
    text.append(line, static_cast<std::size_t>(length));
  }
  return text;
}

void run(benchmark::State& bench, const std::string& bytes, int (*reader)(PlotParametros&, TextInput&)) {
  TextInput input = TextInput(bytes);
  PlotParametros state;
  state.npat = 1;
  state.cur_pattern = 1;
  for (auto _ : bench) {
    input.rewind();
    const int status = reader(state, input);
    if (status != 0 || state.perfil[1].npts != points) bench.SkipWithError("file not read");
    benchmark::DoNotOptimize(state.perfil[1].XPf.row_data(1));
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}

void BM_read_xy_file(benchmark::State& bench) {
  static const std::string bytes = xy_file();
  run(bench, bytes, read_xy_file);
}
BENCHMARK(BM_read_xy_file)->Unit(benchmark::kMillisecond);

void BM_read_prf_file_column_layout(benchmark::State& bench) {
  static const std::string bytes = profile_file();
  run(bench, bytes, read_prf_file);
}
BENCHMARK(BM_read_prf_file_column_layout)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
