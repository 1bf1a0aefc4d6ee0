#pragma once
// main() of a benchmark that draws with the kit: Qt on the offscreen platform unless another
// is asked for, then Google Benchmark's own run.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

inline int run_qt_benchmarks(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
