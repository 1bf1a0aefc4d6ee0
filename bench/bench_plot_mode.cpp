// Plot mode's steps as a user feels them, on 10 patterns of 100,000 points in a 1600 x 1000
// main window: a pan or zoom step (the step, the redraw into the bitmap, the copy to the window
// and Qt showing it), a pointer move with the rubber band up (the read-out, the band, Qt
// showing it; no redraw of the plot), and an expose (a copy of the bitmap).
//
// Goals: a pan or zoom step in 16 ms at most, a pointer move in 1 ms at most.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>

#include "app/plot_graph_mode.h"
#include "app/plot_init.h"
#include "app/rc_parametros.h"
#include "app/resources/plot_resources.h"
#include "kit/canvas.h"
#include "kit/resources.h"
#include "kit/windows.h"
#include "bench_patterns.h"
#include "qt_benchmark_main.h"

namespace {

struct PlotModeScene {
  PlotParametros pp;
  PlotMode mode{pp};

  PlotModeScene() {
    kit::register_resources(plot_resources());
    init_val(pp);
    load_settings(pp);
    main_window(pp);
    kit::main_window_widget()->resize(1600, 1000);
    QApplication::processEvents();
    fill_ten_patterns(pp);
    for (int i = 1; i <= 10; ++i) pp.file_exts[i] = "xy ";
    mode.enter();
    QApplication::processEvents();
  }
  ~PlotModeScene() { kit::windowclose(); }

  void message(int type, int detail1, float gx = 0.0f, float gy = 0.0f) {
    pp.message_type = type;
    pp.last_message = gui_message{};
    pp.last_message.detail1 = detail1;
    pp.last_message.graphics_x = gx;
    pp.last_message.graphics_y = gy;
    mode.handle();
  }
  // What the user sees: Qt paints the window's new picture.
  static void shown() { QApplication::processEvents(); }
};

void BM_PlotMode_PanStep_10x100k(benchmark::State& state) {
  PlotModeScene scene;
  scene.message(kit::msg_menu_item, ID_ZOOM_IN_X);
  int k = 0;
  // Pan right and left in turn, so the view stays inside the data.
  for (auto _ : state) {
    scene.message(kit::msg_menu_item, (k++ & 1) ? ID_PAN_LEFT : ID_PAN_RIGHT);
    PlotModeScene::shown();
  }
  benchmark::DoNotOptimize(scene.mode.graphics().view_limits);
}
BENCHMARK(BM_PlotMode_PanStep_10x100k)->Unit(benchmark::kMillisecond);

void BM_PlotMode_Zoom_10x100k(benchmark::State& state) {
  PlotModeScene scene;
  int k = 0;
  for (auto _ : state) {
    scene.message(kit::msg_menu_item, (k++ & 1) ? ID_ZOOM_OUT_X : ID_ZOOM_IN_X);
    PlotModeScene::shown();
  }
}
BENCHMARK(BM_PlotMode_Zoom_10x100k)->Unit(benchmark::kMillisecond);

void BM_PlotMode_PointerMoveWithBand_10x100k(benchmark::State& state) {
  PlotModeScene scene;
  scene.message(kit::msg_button_down, 1, 0.3f, 0.7f);
  int k = 0;
  for (auto _ : state) {
    // Back and forth across the plot, as a drag does.
    const float t = static_cast<float>(k++ % 200) / 200.0f;
    scene.message(kit::msg_pointer_move, 0, 0.35f + 0.4f * t, 0.65f - 0.4f * t);
    PlotModeScene::shown();
  }
  scene.message(kit::msg_button_up, 3);
}
BENCHMARK(BM_PlotMode_PointerMoveWithBand_10x100k)->Unit(benchmark::kMicrosecond);

void BM_PlotMode_PointerMove_10x100k(benchmark::State& state) {
  PlotModeScene scene;
  int k = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(k++ % 200) / 200.0f;
    scene.message(kit::msg_pointer_move, 0, 0.2f + 0.6f * t, 0.5f);
    PlotModeScene::shown();
  }
}
BENCHMARK(BM_PlotMode_PointerMove_10x100k)->Unit(benchmark::kMicrosecond);

void BM_PlotMode_Expose_10x100k(benchmark::State& state) {
  PlotModeScene scene;
  for (auto _ : state) {
    scene.message(kit::msg_expose, 0);
    PlotModeScene::shown();
  }
}
BENCHMARK(BM_PlotMode_Expose_10x100k)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return run_qt_benchmarks(argc, argv); }
