// Redraw speed of the plot views and the size and speed of a PostScript export, on patterns of
// the sizes users load: 10 patterns of 100,000 points, and a profile of 1,000,000 points.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/plot_graph_drawing.h"
#include "kit/bitmap.h"
#include "kit/canvas.h"
#include "kit/graphics.h"
#include "kit/hardcopy.h"
#include "kit/presentation_graphics.h"
#include "bench_patterns.h"
#include "qt_benchmark_main.h"

namespace {

// A 1600 x 1000 window picture with its bitmap, and the shared state around it.
struct Scene {
  std::unique_ptr<kit::Canvas> canvas = std::make_unique<kit::Canvas>();
  PlotParametros pp;
  PlotGraphics pg;
  PlotLimits view;

  Scene() {
    canvas->resize(1600, 1000);
    canvas->show();
    QApplication::processEvents();
    kit::set_window_canvas(canvas.get());
    default_colours(pp);
    kit::ipgarea(0.15f, 0.15f, 0.85f, 0.85f);
    kit::ipgcliprectangle("P");
    kit::igrpalette(0, pp.background_colour);
    kit::wbitmapget(pp.plot_bitmap, 0);
  }
  ~Scene() {
    kit::wbitmapdestroy(pp.plot_bitmap);
    kit::set_window_canvas(nullptr);
  }

  void ten_patterns() {
    fill_ten_patterns(pp);
    view = pattern_extents(pp, 10);
  }
  void big_profile() {
    fill_profile(pp, 1000000, -300.0f);
    pg.prf_mode = 1;
    view = pattern_extents(pp, 1);
  }
  void draw() { draw_plot(pp, pg, pp.npat, view.xmin, view.xmax, view.ymin, view.ymax); }
};

// The goal is a frame in 16 ms (median) and never one over 20 ms: each frame is timed on its
// own, and the median and the slowest frame are reported beside the mean.
void BM_Redraw2D_10x100k(benchmark::State& state) {
  Scene scene;
  scene.ten_patterns();
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.draw();
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) {
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["slowest_ms"] = frames.back();
  }
  // The picture itself, to compare two builds pixel by pixel after a change to the drawing.
  if (const char* png = std::getenv("TARVENEL_BENCH_PNG"))
    cairo_surface_write_to_png(scene.canvas->surface(), png);
}
BENCHMARK(BM_Redraw2D_10x100k)->Unit(benchmark::kMillisecond);

void BM_RedrawProfile_1M(benchmark::State& state) {
  Scene scene;
  scene.big_profile();
  for (auto _ : state) scene.draw();
}
BENCHMARK(BM_RedrawProfile_1M)->Unit(benchmark::kMillisecond);

void BM_Redraw3D_10x100k(benchmark::State& state) {
  Scene scene;
  scene.ten_patterns();
  scene.pg.mode_2d = 0;
  for (auto _ : state) scene.draw();
}
BENCHMARK(BM_Redraw3D_10x100k)->Unit(benchmark::kMillisecond);

void export_postscript(benchmark::State& state, Scene& scene, const char* name) {
  const auto path = std::filesystem::temp_directory_path() / name;
  for (auto _ : state) {
    kit::igrhardcopyselect(1, kit::hc_driver_postscript);
    kit::igrhardcopy(path.string());
    scene.draw();
    kit::igrhardcopy("S");
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  if (!std::getenv("TARVENEL_KEEP_PS")) std::filesystem::remove(path);
}

void BM_PostScript2D_10x100k(benchmark::State& state) {
  Scene scene;
  scene.ten_patterns();
  export_postscript(state, scene, "tarvenel_bench_2d.ps");
}
BENCHMARK(BM_PostScript2D_10x100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PostScriptProfile_1M(benchmark::State& state) {
  Scene scene;
  scene.big_profile();
  export_postscript(state, scene, "tarvenel_bench_profile.ps");
}
BENCHMARK(BM_PostScriptProfile_1M)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
