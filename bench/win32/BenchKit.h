#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "BenchClock.h"

// What the bench programs share: a clock, interleaved pairs of runs, child
// processes, the figures' table.

// The figures of every pair: the program's, the floor's and their ratio.
struct PairedRuns {
  std::vector<double> program;
  std::vector<double> floor;
  std::vector<double> ratio;
};

// Runs `pairs` pairs of one program run and one floor run; the program goes
// first in even pairs and second in odd ones, so that neither side always
// finds the caches as the other left them.
PairedRuns RunPairs(int pairs, const std::function<double()>& program, const std::function<double()>& floor);

double Median(std::vector<double> values);
double Longest(const std::vector<double>& values);

// One line of the table: the medians of program and floor, and the median of
// the pairs' ratios.
void PrintHeader(const char* title);
void PrintRow(const std::string& shape, const PairedRuns& runs, const char* unit);

// This program's own path, and the path of a program beside it.
std::wstring ThisProgram();
std::wstring BesideThisProgram(const std::wstring& name);

// Starts `program` with `arguments`, its output into a pipe, and returns what
// it printed once it has ended. `started` gets the moment just before the
// start. Throws std::runtime_error when it cannot start or ends with an error.
std::string RunChild(const std::wstring& program, const std::wstring& arguments, double* started = nullptr);

// The largest working set this process has had so far, in megabytes.
double PeakWorkingSetMb();
