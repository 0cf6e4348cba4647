// Reads the clocks and the memory of this process, and reports what was found.
#pragma once

#include <string_view>
#include <vector>

/// In milliseconds.
struct Elapsed {
  /// By the clock on the wall, which other programs on the machine make longer.
  double real = 0;
  /// Processor time of the calling thread.
  double thread = 0;
  /// Processor time of all threads, the rasteriser's among them.
  double process = 0;
};

class Stopwatch {
 public:
  Stopwatch();
  Elapsed Read() const;

 private:
  Elapsed start_;
};

/// Resident memory, shared libraries included, in units of 2^20 bytes.
double Megabytes();
double PeakMegabytes();

double Mean(const std::vector<double>& values);
/// The value that the given share of the values, from 0 to 1, does not exceed.
double Quantile(std::vector<double> values, double share);
inline double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

/// Prints the line that scripts/bench reads: name, value and note, with tabs between them.
void Report(std::string_view figure, double value, std::string_view note = {});
/// Prints one of the results that a figure was chosen from. scripts/bench shows these with --details.
void ReportDetail(std::string_view text);
