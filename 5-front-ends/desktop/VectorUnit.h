// The processor's vector unit between the toolkit and the engine. Qt's
// painting and text code runs wide (AVX) instructions and can leave the upper
// halves of the vector registers marked in use. The engine's arithmetic is
// plain SSE, and on such a processor every SSE instruction then waits on those
// halves: a design run right after a repaint took up to a third longer than
// the same run alone. Clearing the halves before engine work (one
// instruction) gives the run its full speed back.
#pragma once

namespace rz::qt {

// Marks the upper halves of the vector registers unused, on processors that
// have them; does nothing elsewhere.
void ClearVectorUpperHalves();

}  // namespace rz::qt
