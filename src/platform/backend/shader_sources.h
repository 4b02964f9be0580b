#pragma once

namespace cw::shaders {

// GLSL 3.30 core bodies (the version line is added when building). Colours in uniforms are
// linear; every pass that writes the picture tone-maps and gamma-encodes itself, so cameras can
// be stacked and blurred in plain 8-bit targets.
extern const char* const kCommonFragment;  // tone mapping, fog: put before the fragments that use it
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kDecalFragment;
extern const char* const kFullscreenVertex;
extern const char* const kSkyFragment;
extern const char* const kBlurFragment;
extern const char* const kBlitFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;

}  // namespace cw::shaders
