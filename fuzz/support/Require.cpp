/*
 * Reports the failed condition on stderr, then ends the process through abort.
 */
#include "support/Require.h"

#include <cstdio>
#include <cstdlib>

void BrokenInvariant(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "broken invariant: %s (%s:%d)\n", condition, file, line);
  std::abort();
}
