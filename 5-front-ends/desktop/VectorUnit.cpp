#include "desktop/VectorUnit.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define RIDARAZ_HAS_VZEROUPPER 1
#endif

namespace rz::qt {

#ifdef RIDARAZ_HAS_VZEROUPPER
namespace {

// Compiled for AVX alone, and called only where the processor has it.
__attribute__((target("avx"))) void ZeroUpper() {
  _mm256_zeroupper();
}

}  // namespace
#endif

void ClearVectorUpperHalves() {
#ifdef RIDARAZ_HAS_VZEROUPPER
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) ZeroUpper();
#endif
}

}  // namespace rz::qt
