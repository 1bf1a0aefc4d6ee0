#include "utilities/math_gen_sort.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "utilities/math_gen_state.h"

namespace {

constexpr int max_pending_pairs = 25;  // a stack of 50 integers
constexpr int insertion_run = 7;       // upper - lower below this: finish by insertion

template <typename T>
void index_sort(VectorView<const T> values, int n, VectorView<int> index) {
  init_err_mathgen();
  n = std::min({n, values.size(), index.size()});
  if (n <= 0) return;
  for (int j = 1; j <= n; ++j) index(j) = j;
  const auto v = [&](int k) { return values(index(k)); };

  int pending[2 * max_pending_pairs];
  int top = 0;
  int l = 1;
  int r = n;
  for (;;) {
    if (r - l < insertion_run) {
      for (int j = l + 1; j <= r; ++j) {
        const int t = index(j);
        const T a = values(t);
        int i = j - 1;
        for (; i >= l; --i) {
          if (!(values(index(i)) > a)) break;
          index(i + 1) = index(i);
        }
        index(i + 1) = t;
      }
      if (top == 0) return;
      r = pending[--top];
      l = pending[--top];
      continue;
    }
    const int k = (l + r) / 2;
    std::swap(index(k), index(l + 1));
    if (v(l + 1) > v(r)) std::swap(index(l + 1), index(r));
    if (v(l) > v(r)) std::swap(index(l), index(r));
    if (v(l + 1) > v(l)) std::swap(index(l + 1), index(l));
    int i = l + 1;
    int j = r;
    const int t = index(l);
    const T a = values(t);
    for (;;) {
      // The median of three leaves sentinels at both ends; the bounds only matter for
      // values that compare with nothing (not a number).
      do ++i; while (i < r && v(i) < a);
      do --j; while (j > l && v(j) > a);
      if (j < i) break;
      std::swap(index(i), index(j));
    }
    index(l) = index(j);
    index(j) = t;
    if (top / 2 + 1 > max_pending_pairs) {
      set_err_mathgen(" NSTACK too small in SORT");
      return;
    }
    if (r - i + 1 >= j - l) {
      pending[top++] = i;
      pending[top++] = r;
      r = j - 1;
    } else {
      pending[top++] = l;
      pending[top++] = j - 1;
      l = i;
    }
  }
}

// Character codes 0 to 255 from the left; the shorter text is padded with blanks.
int compare_padded(std::string_view a, std::string_view b) {
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t k = 0; k < n; ++k) {
    const unsigned char ca = k < a.size() ? static_cast<unsigned char>(a[k]) : ' ';
    const unsigned char cb = k < b.size() ? static_cast<unsigned char>(b[k]) : ' ';
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return 0;
}

VectorView<std::string> slice(VectorView<std::string> list, int first, int last) {
  return VectorView<std::string>(&list(first), last - first + 1, list.stride());
}

}  // namespace

void sort_i(VectorView<const int> values, int n, VectorView<int> index) {
  index_sort(values, n, index);
}

void sort_r(VectorView<const float> values, int n, VectorView<int> index) {
  index_sort(values, n, index);
}

void partition(VectorView<std::string> list, int& marker) {
  const int n = list.size();
  const std::string pivot = n > 0 ? list(1) : std::string();
  int i = 0;
  int j = n + 1;
  for (;;) {
    do --j; while (j > 1 && compare_padded(list(j), pivot) > 0);
    do ++i; while (i < n && compare_padded(list(i), pivot) < 0);
    if (i < j) {
      std::swap(list(i), list(j));
    } else {
      marker = i == j ? i + 1 : i;
      return;
    }
  }
}

// Each step partitions and sorts the two parts; the smaller part is sorted by a nested
// call and the larger one by the loop, so sorted input (which splits off one text at a
// time) does not nest a call per text.
void sort_strings(VectorView<std::string> list) {
  while (list.size() >= 2) {
    int marker = 0;
    partition(list, marker);
    const int n = list.size();
    const VectorView<std::string> left = slice(list, 1, marker - 1);
    const VectorView<std::string> right = slice(list, marker, n);
    if (left.size() < right.size()) {
      sort_strings(left);
      list = right;
    } else {
      sort_strings(right);
      list = left;
    }
  }
}
