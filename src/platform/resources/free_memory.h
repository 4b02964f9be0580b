#pragma once

namespace cw {

// Hands the pages of memory freed so far back to the system. The C library keeps freed memory
// mapped for reuse, so a scene that was left (its meshes, and on a software renderer its GPU
// buffers and shadow map too) would stay in the resident set. It walks the heap: for moments
// such as a scene change, not every frame. Does nothing where the C library has no such call.
void ReturnFreedMemory();

}  // namespace cw
