#pragma once

// A broken invariant in a fuzz target: prints what broke and aborts, which
// libFuzzer reports as a crash and keeps the input that caused it.
[[noreturn]] void BrokenInvariant(const char* condition, const char* file, int line);

#define REQUIRE(condition) ((condition) ? static_cast<void>(0) : BrokenInvariant(#condition, __FILE__, __LINE__))
