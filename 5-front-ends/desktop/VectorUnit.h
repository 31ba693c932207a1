// The processor's vector unit between the toolkit and the engine. Qt's
// painting and text code runs wide (AVX) instructions and can leave the upper
// halves of the vector registers marked in use. The engine's arithmetic is
// plain SSE, and on such a processor every SSE instruction then waits on those
// halves: on an AMD EPYC (AVX2, AVX-512) a design run of the largest layout
// right after a repaint took up to a third longer than the same run alone.
// Clearing the halves as engine work starts and after each yield of a run to
// the event loop (one instruction each) gives the run its full speed back.
#pragma once

namespace rz::qt {

// Marks the upper halves of the vector registers unused, on processors that
// have them; does nothing elsewhere.
void ClearVectorUpperHalves();

}  // namespace rz::qt
