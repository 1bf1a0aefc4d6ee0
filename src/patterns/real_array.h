#pragma once
// A real array indexed (row, point) from 1, as the pattern records hold their x and y values.
// Each row is stored contiguously because a row is what a plot draws in one go.
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include "utilities/large_memory.h"

class RealArray2D {
 public:
  // No pattern comes near this (a million points in three rows is 3e6 values); a larger
  // request comes from a corrupt count and is refused before the allocator is asked.
  static constexpr long long max_values = 1LL << 28;

  // Releases what was held and allocates rows x points zeros. False when the memory is not
  // to be had: a reader then fails cleanly instead of the program dying.
  bool allocate(int rows, int points) {
    release();
    if (rows <= 0 || points < 0) return false;
    if (static_cast<long long>(rows) * points > max_values) return false;
    try {
      const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(points);
      values_.reserve(count);
      advise_huge_pages(values_.data(), count * sizeof(float));
      values_.assign(count, 0.0f);
    } catch (const std::bad_alloc&) {
      return false;
    } catch (const std::length_error&) {
      return false;
    }
    rows_ = rows;
    points_ = points;
    return true;
  }

  void release() {
    std::vector<float>().swap(values_);
    rows_ = 0;
    points_ = 0;
  }

  bool allocated() const { return rows_ > 0; }
  int rows() const { return rows_; }
  int points() const { return points_; }

  float& operator()(int row, int point) { return values_[index(row, point)]; }
  float operator()(int row, int point) const { return values_[index(row, point)]; }

  // The points of one row, 0-based: row_data(r)[i - 1] is (r, i).
  float* row_data(int row) { return values_.data() + index(row, 1); }
  const float* row_data(int row) const { return values_.data() + index(row, 1); }

 private:
  std::size_t index(int row, int point) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(points_) +
           static_cast<std::size_t>(point - 1);
  }

  std::vector<float> values_;
  int rows_ = 0;
  int points_ = 0;
};
