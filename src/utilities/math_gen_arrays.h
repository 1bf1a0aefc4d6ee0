#pragma once
// Vectors and matrices as the mathematics library sees them: indexed from 1, matrices
// column-major (row, column). A view does not own its elements and carries its extents, so
// an operation can tell how much it may touch; several operations work on the leading
// n x n block of a larger matrix, which block() gives without copying.
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

template <typename T>
class VectorView {
  // Views carry a stride and convert among themselves, never as plain containers.
  template <typename C>
  static constexpr bool is_view = requires(const C& c) { c.stride(); };

 public:
  VectorView() = default;
  VectorView(T* data, int size, int stride = 1)
      : data_(data), size_(size < 0 ? 0 : size), stride_(stride) {}

  // Any contiguous container (std::vector, std::array).
  template <typename Container>
    requires(!is_view<Container>) && requires(Container& c) {
      { c.data() } -> std::convertible_to<T*>;
      { c.size() } -> std::convertible_to<std::size_t>;
    }
  VectorView(Container& c) : VectorView(c.data(), static_cast<int>(c.size())) {}

  // A read-only view may also look at a temporary for the length of a call.
  template <typename Container>
    requires std::is_const_v<T> && (!is_view<Container>) && requires(const Container& c) {
      { c.data() } -> std::convertible_to<T*>;
      { c.size() } -> std::convertible_to<std::size_t>;
    }
  VectorView(const Container& c) : VectorView(c.data(), static_cast<int>(c.size())) {}

  template <std::size_t N>
  VectorView(T (&a)[N]) : VectorView(a, static_cast<int>(N)) {}

  template <typename U>
    requires std::convertible_to<U*, T*>
  VectorView(const VectorView<U>& other)
      : data_(other.data()), size_(other.size()), stride_(other.stride()) {}

  T* data() const { return data_; }
  int size() const { return size_; }
  // Distance between neighbours: 1, or a matrix's leading dimension for one of its rows.
  int stride() const { return stride_; }
  T& operator()(int i) const { return data_[static_cast<std::ptrdiff_t>(i - 1) * stride_]; }

 private:
  T* data_ = nullptr;
  int size_ = 0;
  int stride_ = 1;
};

template <typename T>
class MatrixView {
 public:
  MatrixView() = default;
  // ld: the distance between the starts of two columns (at least rows).
  MatrixView(T* data, int rows, int cols, int ld)
      : data_(data), rows_(rows < 0 ? 0 : rows), cols_(cols < 0 ? 0 : cols), ld_(ld) {}
  MatrixView(T* data, int rows, int cols) : MatrixView(data, rows, cols, rows < 0 ? 0 : rows) {}

  template <typename U>
    requires std::convertible_to<U*, T*>
  MatrixView(const MatrixView<U>& other)
      : data_(other.data()), rows_(other.rows()), cols_(other.cols()), ld_(other.ld()) {}

  T* data() const { return data_; }
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  int ld() const { return ld_; }
  T& operator()(int i, int j) const {
    return data_[static_cast<std::ptrdiff_t>(j - 1) * ld_ + (i - 1)];
  }

  VectorView<T> row(int i) const { return VectorView<T>(data_ + (i - 1), cols_, ld_); }
  VectorView<T> column(int j) const {
    return VectorView<T>(data_ + static_cast<std::ptrdiff_t>(j - 1) * ld_, rows_);
  }

  // The leading rows x cols block, cut to what this view holds.
  MatrixView block(int rows, int cols) const {
    return MatrixView(data_, rows < rows_ ? rows : rows_, cols < cols_ ? cols : cols_, ld_);
  }

 private:
  T* data_ = nullptr;
  int rows_ = 0;
  int cols_ = 0;
  int ld_ = 0;
};

// A matrix that owns its elements, column-major and 1-based like its views.
template <typename T>
class Matrix {
 public:
  Matrix() = default;
  Matrix(int rows, int cols, T fill = T{})
      : rows_(rows < 0 ? 0 : rows), cols_(cols < 0 ? 0 : cols),
        values_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), fill) {}

  // Written the way a matrix is read on paper: a list of rows.
  static Matrix from_rows(std::initializer_list<std::initializer_list<T>> rows) {
    int nc = 0;
    for (const auto& row : rows) nc = static_cast<int>(row.size()) > nc ? static_cast<int>(row.size()) : nc;
    Matrix m(static_cast<int>(rows.size()), nc);
    int i = 1;
    for (const auto& row : rows) {
      int j = 1;
      for (const T& v : row) m(i, j++) = v;
      ++i;
    }
    return m;
  }

  static Matrix identity(int n) {
    Matrix m(n, n);
    for (int i = 1; i <= n; ++i) m(i, i) = T{1};
    return m;
  }

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  T& operator()(int i, int j) { return values_[index(i, j)]; }
  const T& operator()(int i, int j) const { return values_[index(i, j)]; }

  MatrixView<T> view() { return MatrixView<T>(values_.data(), rows_, cols_); }
  MatrixView<const T> view() const { return MatrixView<const T>(values_.data(), rows_, cols_); }
  operator MatrixView<T>() { return view(); }
  operator MatrixView<const T>() const { return view(); }

  bool operator==(const Matrix&) const = default;

 private:
  std::size_t index(int i, int j) const {
    return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(rows_) +
           static_cast<std::size_t>(i - 1);
  }

  int rows_ = 0;
  int cols_ = 0;
  std::vector<T> values_;
};
