#pragma once
// The targets of one read, in the order the read names them: single values, runs of array
// elements, and runs of points taken across several rows at once, as a data line of pairs
// (cells, counts) fills two rows point by point.
//
//   ReadList() << npts << monitor << title           // I5,1X,F5.0,1X,A72
//   ReadList().interleaved(npts, {cells, counts})    // 10(F2.0,F6.0)
//   ReadList() << x << discarded(separator) << y     // F12.4,A,F8.0
//
// A text target is a std::string whose current size is its length (a 150-character line
// buffer takes 150 columns under A). The list only points at the targets: they must outlive it.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// What a read gives back: how it ended and how many targets it filled before that.
enum class ReadStatus { ok, end_of_file, bad_value };

struct ReadResult {
  ReadStatus status = ReadStatus::ok;
  long long filled = 0;
  // Fixed-column reads: the last line read ends before the last column of a field whose value
  // the read keeps (a discarded() target does not count). Such a field reads as padded with
  // blanks, so a line cut inside a value gives a value the line does not hold; a reader whose
  // block ends on that line has ended early.
  bool last_line_short = false;
  bool ok() const { return status == ReadStatus::ok; }
  explicit operator bool() const { return ok(); }
  // The read went through and its last line holds every value it keeps: a block read whole.
  bool complete() const { return ok() && !last_line_short; }
};

// A target whose value the reader reads and throws away (a separator, a column it does not
// use): read and checked as any other, but a line that ends inside its field or before it cuts
// no value the reader keeps.
template <class T>
struct Discarded {
  T& target;
};
template <class T>
Discarded<T> discarded(T& target) {
  return {target};
}

class ReadList {
 public:
  enum class Kind : unsigned char { integer, real, real_double, text };

  // One run of targets: `count` points, each taking one element from each of the `width`
  // rows in turn.
  struct Run {
    Kind kind;
    int width;
    long long count;
    std::array<void*, 4> rows;
    bool kept;  // false for a discarded() target
  };

  ReadList& operator<<(int& value) { return add(Kind::integer, &value); }
  ReadList& operator<<(float& value) { return add(Kind::real, &value); }
  ReadList& operator<<(double& value) { return add(Kind::real_double, &value); }
  ReadList& operator<<(std::string& text) { return add(Kind::text, &text); }
  template <class T>
  ReadList& operator<<(Discarded<T> target) {
    *this << target.target;
    last_run().kept = false;
    return *this;
  }

  // count consecutive elements from first.
  ReadList& values(float* first, long long count) { return run(Kind::real, count, {first}); }
  ReadList& values(int* first, long long count) { return run(Kind::integer, count, {first}); }
  // (rows[0][i], rows[1][i], ...) for i from 0 to count - 1; at most four rows.
  ReadList& interleaved(long long count, std::initializer_list<float*> rows) {
    std::array<void*, 4> bases{};
    int width = 0;
    for (float* row : rows) {
      if (width == 4) break;
      bases[static_cast<std::size_t>(width++)] = row;
    }
    if (width > 0 && count > 0) push({Kind::real, width, count, bases, true});
    return *this;
  }

  // The runs in order. The first few live inside the list, so the short lists that header
  // and per-line reads build allocate nothing.
  std::size_t run_count() const { return count_; }
  const Run& run_at(std::size_t k) const { return k < inline_runs ? inline_[k] : more_[k - inline_runs]; }

  long long size() const {
    long long total = 0;
    for (std::size_t k = 0; k < count_; ++k) total += run_at(k).count * run_at(k).width;
    return total;
  }

 private:
  static constexpr std::size_t inline_runs = 12;

  ReadList& add(Kind kind, void* target) { return run(kind, 1, {target}); }
  ReadList& run(Kind kind, long long count, std::initializer_list<void*> rows) {
    if (count <= 0) return *this;
    std::array<void*, 4> bases{};
    bases[0] = *rows.begin();
    push({kind, 1, count, bases, true});
    return *this;
  }
  Run& last_run() { return count_ <= inline_runs ? inline_[count_ - 1] : more_.back(); }
  void push(const Run& r) {
    if (count_ < inline_runs)
      inline_[count_] = r;
    else
      more_.push_back(r);
    ++count_;
  }

  std::array<Run, inline_runs> inline_;
  std::vector<Run> more_;
  std::size_t count_ = 0;
};

// Walks the targets of a list one by one.
class TargetCursor {
 public:
  explicit TargetCursor(const ReadList& list) : list_(list) { load(); }

  bool done() const { return run_ >= list_.run_count(); }
  ReadList::Kind kind() const { return current_.kind; }
  bool kept() const { return current_.kept; }
  void* target() const {
    return static_cast<char*>(current_.rows[static_cast<std::size_t>(member_)]) + point_ * element_size_;
  }
  void advance() {
    if (++member_ < current_.width) return;
    member_ = 0;
    if (++point_ < current_.count) return;
    point_ = 0;
    ++run_;
    load();
  }

 private:
  void load() {
    if (done()) return;
    current_ = list_.run_at(run_);
    element_size_ = element_size(current_.kind);
  }
  static std::ptrdiff_t element_size(ReadList::Kind kind) {
    switch (kind) {
      case ReadList::Kind::integer: return sizeof(int);
      case ReadList::Kind::real: return sizeof(float);
      case ReadList::Kind::real_double: return sizeof(double);
      case ReadList::Kind::text: return sizeof(std::string);
    }
    return 1;
  }

  const ReadList& list_;
  ReadList::Run current_{};
  std::size_t run_ = 0;
  int member_ = 0;
  std::ptrdiff_t point_ = 0;
  std::ptrdiff_t element_size_ = 0;
};
