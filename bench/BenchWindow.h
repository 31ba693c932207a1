// The test window for benchmarks.
#pragma once

// GCC 12 warns falsely (-Wrestrict) on a short string assignment inlined from
// the test window at this optimisation level.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include "tests/fixtures/TestWindow.h"
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
