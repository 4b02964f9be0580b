/*
 * Holds the GLSL bodies of the drawing passes as strings that the driver compiles at run time, so
 * a mistake here shows up only when the programs are built. Vertex outputs and fragment inputs are
 * matched by name, and uniforms are looked up by name from C++, so a rename has to be made on both
 * sides. Colour is worked on in linear light: textures are decoded first, fog is mixed in where a
 * pass uses it, and ToDisplay comes last. Blur and blit copy colours that are already encoded and
 * leave them so.
 */
#include "platform/backend/shader_sources.h"

namespace cw::shaders {

// Shared by the lit, decal and sky fragment stages.
const char* const kCommonFragment = R"(
vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 ToDisplay(vec3 c) {
  // ACES-like curve (Narkowicz), then gamma 2.2.
  c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
  return pow(c, vec3(1.0 / 2.2));
}
uniform vec4 uFog;  // linear rgb, density; density 0 = no fog
vec3 ApplyFog(vec3 c, float distance) {
  if (uFog.w <= 0.0) return c;
  float f = exp(-pow(uFog.w * distance, 2.0));
  return mix(uFog.rgb, c, clamp(f, 0.0, 1.0));
}
)";

// Places each instance with its own matrix and prepares the shadow lookup. Normals have a separate
// matrix because the model matrix would tilt them under uneven scaling. vNormal is normalized
// before it is used as an offset, which makes uShadowNormalOffset a distance in world units; only
// the lookup moves, not the drawn position. The shadow flag is flat since it is the same for a
// whole instance. With a uUvTransform of scale 2 and offset 0.5, a coordinate of 0.25 becomes 1.0.
// Attribute locations 0 and 3 to 6 must match kDepthVertex, which reads the same data.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance: the model matrix's columns, the normal matrix's (w of the first: takes shadows).
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iNormal0;
layout(location = 8) in vec4 iNormal1;
layout(location = 9) in vec4 iNormal2;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform;  // scale xy, offset zw
uniform float uShadowNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
flat out float vReceivesShadows;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal);
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vReceivesShadows = iNormal0.w;
  // Offsetting along the normal before the shadow lookup keeps lit faces from shadowing themselves.
  vShadow = uShadowMatrix * vec4(world.xyz + vNormal * uShadowNormalOffset, 1.0);
  gl_Position = uViewProjection * world;
}
)";

// Modes 1 and 3 return before any lighting; the others add sun, local lights, ambient and
// reflection, then the coat, emission and fog. Brdf returns diffuse and hands back specular, both
// already multiplied by the light's angle. Only the sun is shadowed. uLightCount must not exceed
// MAX_LIGHTS, as the loop does not check. Falloff reaches zero at the range: for range 10 at
// distance 5 it is 0.9375 squared over 26, about 0.034. A spot with outer cosine 0.8 is at full
// strength from 0.85. Emission follows the coat so that the coat does not dim it.
const char* const kLitFragment = R"(
const float PI = 3.14159265;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
flat in float vReceivesShadows;
out vec4 fragColor;

uniform int uMode;            // 0 lit, 1 unlit, 2 lit see-through, 3 additive
uniform vec4 uColor;          // linear rgb, alpha
uniform sampler2D uMainTex;
uniform int uHasOverlay;
uniform vec4 uOverlay;        // linear rgb, strength
uniform float uMetallic;
uniform float uSmoothness;
uniform float uClearCoat;     // smoothness of the clear coat, < 0 for none
uniform vec3 uEmission;       // linear, intensity included
uniform float uAlpha;

uniform vec3 uCameraPosition;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;

uniform sampler2DShadow uShadowMap;
uniform int uShadowMode;      // 0 none, 1 hard, 2 soft
uniform float uShadowTexel;
uniform float uShadowStrength;
uniform float uShadowFade;    // 1 / distance over which shadows fade out at their far end
uniform float uShadowDistance;

uniform int uLightCount;
uniform vec4 uLightPositionRange[MAX_LIGHTS];  // xyz, range
uniform vec4 uLightColorKind[MAX_LIGHTS];      // linear rgb × intensity, 0 point / 1 spot
uniform vec4 uLightDirectionCone[MAX_LIGHTS];  // forward xyz, cos of the half angle

vec3 Sky(vec3 d, float roughness) {
  vec3 up = mix(uSkyHorizon, uSkyZenith, pow(clamp(d.y, 0.0, 1.0), 0.6));
  vec3 sky = d.y >= 0.0 ? up : mix(uSkyHorizon, uSkyGround, smoothstep(0.0, 0.35, -d.y));
  vec3 blurred = 0.5 * (uAmbientSky + uAmbientGround) + 0.5 * mix(uAmbientGround, uAmbientSky, d.y * 0.5 + 0.5);
  return mix(sky, blurred, roughness * roughness);
}

float DistributionGGX(float nh, float a) {
  float a2 = a * a;
  float d = nh * nh * (a2 - 1.0) + 1.0;
  return a2 / (PI * d * d + 1e-5);
}
float Visibility(float nv, float nl, float a) {
  float k = (a + 1.0) * (a + 1.0) / 8.0;
  return 1.0 / ((nv * (1.0 - k) + k) * (nl * (1.0 - k) + k) * 4.0);
}
vec3 Fresnel(float c, vec3 f0) { return f0 + (1.0 - f0) * pow(1.0 - c, 5.0); }
// Environment reflection scale and bias for a roughness (Karis' mobile fit).
vec2 EnvBrdf(float nv, float roughness) {
  vec4 c0 = vec4(-1.0, -0.0275, -0.572, 0.022), c1 = vec4(1.0, 0.0425, 1.04, -0.04);
  vec4 r = roughness * c0 + c1;
  float a = min(r.x * r.x, exp2(-9.28 * nv)) * r.x + r.y;
  return vec2(-1.04, 1.04) * a + r.zw;
}

vec3 Brdf(vec3 n, vec3 v, vec3 l, vec3 albedo, vec3 f0, float roughness, float metallic, out vec3 specular) {
  vec3 h = normalize(v + l);
  float nl = max(dot(n, l), 0.0), nv = max(dot(n, v), 1e-3), nh = max(dot(n, h), 0.0);
  float a = max(roughness * roughness, 0.002);
  vec3 f = Fresnel(max(dot(h, v), 0.0), f0);
  specular = f * DistributionGGX(nh, a) * Visibility(nv, nl, a) * nl;
  return (1.0 - f) * (1.0 - metallic) * albedo / PI * nl;
}

float SunShadow(vec3 n) {
  if (uShadowMode == 0 || vReceivesShadows < 0.5) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float lit;
  if (uShadowMode == 1) {
    lit = texture(uShadowMap, p);
  } else {
    // Four taps, each filtered 2 x 2 by the sampler: a soft 4 x 4 texel edge.
    vec2 o = vec2(uShadowTexel);
    lit = 0.25 * (texture(uShadowMap, p + vec3(-o.x, -o.y, 0.0)) + texture(uShadowMap, p + vec3(o.x, -o.y, 0.0)) +
                  texture(uShadowMap, p + vec3(-o.x, o.y, 0.0)) + texture(uShadowMap, p + vec3(o.x, o.y, 0.0)));
  }
  float far = clamp((uShadowDistance - distance(vWorld, uCameraPosition)) * uShadowFade, 0.0, 1.0);
  return mix(1.0, lit, uShadowStrength * far);
}

void main() {
  vec4 tex = texture(uMainTex, vUv);
  vec3 albedo;
  float alpha;
  if (uHasOverlay != 0) {
    // Paint under a vinyl: the texture's alpha says where the vinyl covers it.
    albedo = mix(uColor.rgb, ToLinear(tex.rgb) * uOverlay.rgb, tex.a * uOverlay.a);
    alpha = uColor.a;
  } else {
    albedo = uColor.rgb * ToLinear(tex.rgb);
    alpha = uColor.a * tex.a;
  }
  alpha *= uAlpha;
  float viewDistance = distance(vWorld, uCameraPosition);
  if (uMode == 1 || uMode == 3) {
    vec3 c = albedo + uEmission;
    if (uMode == 3) {
      fragColor = vec4(ToDisplay(c) * alpha, 0.0);
      return;
    }
    fragColor = vec4(ToDisplay(ApplyFog(c, viewDistance)), 1.0);
    return;
  }

  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPosition - vWorld);
  if (!gl_FrontFacing) n = -n;
  float metallic = uMetallic;
  float roughness = clamp(1.0 - uSmoothness, 0.04, 1.0);
  vec3 f0 = mix(vec3(0.04), albedo, metallic);

  vec3 specular;
  vec3 sun = Brdf(n, v, normalize(uTowardLight), albedo, f0, roughness, metallic, specular);
  vec3 color = (sun + specular) * uLightColor * SunShadow(n);

  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight = uLightPositionRange[i].xyz - vWorld;
    float d = length(toLight);
    float range = uLightPositionRange[i].w;
    if (d >= range) continue;
    vec3 l = toLight / max(d, 1e-4);
    float q = d / range;
    float falloff = clamp(1.0 - q * q * q * q, 0.0, 1.0);
    falloff = falloff * falloff / (1.0 + d * d);
    if (uLightColorKind[i].w > 0.5) {
      float c = dot(-l, uLightDirectionCone[i].xyz);
      float outer = uLightDirectionCone[i].w;
      falloff *= smoothstep(outer, mix(outer, 1.0, 0.25), c);
    }
    vec3 s;
    vec3 diffuse = Brdf(n, v, l, albedo, f0, roughness, metallic, s);
    color += (diffuse + s) * uLightColorKind[i].rgb * falloff;
  }

  // Ambient: a sky above and the ground below, and the sky seen in the surface.
  float nv = max(dot(n, v), 1e-3);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 fAmbient = f0 + (max(vec3(1.0 - roughness), f0) - f0) * pow(1.0 - nv, 5.0);
  color += (1.0 - fAmbient) * (1.0 - metallic) * albedo * ambient;
  vec2 env = EnvBrdf(nv, roughness);
  vec3 r = reflect(-v, n);
  color += Sky(r, roughness) * (f0 * env.x + env.y);

  if (uClearCoat >= 0.0) {
    // A clear coat over the paint: its own sharp reflection, taking light from the layer below.
    float coatRoughness = clamp(1.0 - uClearCoat, 0.03, 1.0);
    float fc = 0.04 + 0.96 * pow(1.0 - nv, 5.0);
    vec3 coatSpecular;
    Brdf(n, v, normalize(uTowardLight), vec3(0.0), vec3(0.04), coatRoughness, 0.0, coatSpecular);
    color = color * (1.0 - fc) + coatSpecular * uLightColor * SunShadow(n) + Sky(r, coatRoughness) * fc;
  }

  color += uEmission;
  color = ApplyFog(color, viewDistance);
  fragColor = vec4(ToDisplay(color), uMode == 2 ? alpha : 1.0);
}
)";

// Draws the scene from the light to fill the shadow map. SunShadow maps clip space from -1..1 to
// 0..1 itself, so uShadowMatrix in the lit pass has to be the same plain matrix as
// uLightProjection here, without that remapping built in; otherwise shadows land in the wrong
// place.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uLightProjection;
void main() { gl_Position = uLightProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0); }
)";

// Empty because the depth value is written without any fragment code. No texture is read and
// nothing is discarded, so a see-through texture drawn with this still casts a solid shadow.
const char* const kDepthFragment = R"(
void main() {}
)";

// Redraws surfaces and colours the part inside the projector's box; anything beyond -1..1 on an
// axis is discarded. The picture's coordinates come from the projection, not from the mesh's vUv.
// Surfaces tilted up to 60 degrees from the projector get full strength, which falls to none at
// 90. Fading starts at 0.6 of the depth range and is half done at 0.8. In multiply mode the output
// is a factor for the picture underneath, so white means no change and it is not tone-mapped: a
// black blob at amount 0.5 gives 0.5. In the other mode alpha is 0 and the colour is already
// scaled by the amount.
const char* const kDecalFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
out vec4 fragColor;
uniform mat4 uProjector;      // world to the projector's clip space
uniform vec3 uProjectorForward;
uniform sampler2D uMainTex;
uniform int uHasTexture;
uniform int uMultiply;        // 1 darkens (blob shadow), 0 adds light (underglow)
uniform vec4 uColor;          // linear rgb, alpha
uniform float uAlpha;
uniform vec3 uCameraPosition;
uniform vec4 uUvTransform;    // the material's texture scale xy and offset zw
void main() {
  vec4 p = uProjector * vec4(vWorld, 1.0);
  vec3 q = p.xyz / p.w;
  if (any(greaterThan(abs(q), vec3(1.0)))) discard;
  vec2 area = q.xy * 0.5 + 0.5;
  vec2 uv = area * uUvTransform.xy + uUvTransform.zw;
  // Only surfaces facing the projector take the picture; it fades towards the far end.
  float facing = clamp(dot(normalize(vNormal), -uProjectorForward) * 2.0, 0.0, 1.0);
  float reach = 1.0 - smoothstep(0.6, 1.0, q.z * 0.5 + 0.5);
  vec4 t;
  if (uHasTexture != 0) {
    t = texture(uMainTex, uv);
    t.rgb = ToLinear(t.rgb);
  } else {
    float blob = 1.0 - smoothstep(0.15, 0.5, length(area - 0.5));
    t = vec4(uMultiply != 0 ? vec3(0.0) : vec3(1.0), blob);
  }
  float amount = t.a * uColor.a * uAlpha * facing * reach;
  vec3 c = t.rgb * uColor.rgb;
  if (uMultiply != 0) {
    fragColor = vec4(mix(vec3(1.0), c, amount), 1.0);
  } else {
    fragColor = vec4(ToDisplay(c) * amount, 0.0);
  }
}
)";

// Needs no vertex attributes, just a draw of three vertices. IDs 0, 1 and 2 give p as (0,0), (2,0)
// and (0,2), hence corners at (-1,-1), (3,-1) and (-1,3). The parts beyond the target are clipped,
// which leaves vUv running from 0 to 1 across the visible area. A single triangle also avoids the
// diagonal seam of a quad.
const char* const kFullscreenVertex = R"(
out vec2 vUv;
void main() {
  // One triangle over the whole target.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Turns each pixel into a view direction: the centre gives uForward, and each edge adds or
// subtracts one whole uRight or uUp. In the panorama, +Z at zero rotation falls on u 0.5, +X on
// 0.75, and the horizon on v 0.5. The sun is added only without a panorama, as a small disc plus a
// wide glow that fades out just below the horizon. Fog skips directions above the horizon and
// treats the rest as 400 away: a density of 0.005 gives exp(-4), so about 98 percent fog. The
// gradient repeats Sky in kLitFragment; change both together or reflections stop matching the sky.
const char* const kSkyFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform vec3 uRight;      // camera axes scaled by the half-extent of the view at distance 1
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform sampler2D uPanorama;
uniform int uHasPanorama;
uniform vec3 uPanoramaTint;
uniform float uRotation;  // degrees
void main() {
  vec3 d = normalize(uForward + (vUv.x * 2.0 - 1.0) * uRight + (vUv.y * 2.0 - 1.0) * uUp);
  vec3 c;
  if (uHasPanorama != 0) {
    float a = atan(d.x, d.z) + radians(uRotation);
    vec2 uv = vec2(a / 6.2831853 + 0.5, asin(clamp(d.y, -1.0, 1.0)) / 3.14159265 + 0.5);
    c = ToLinear(texture(uPanorama, uv).rgb) * uPanoramaTint;
  } else {
    // Below the horizon the haze thickens into the ground's colour: far ground that is not
    // modelled still reads as land.
    vec3 up = mix(uSkyHorizon, uSkyZenith, pow(clamp(d.y, 0.0, 1.0), 0.6));
    c = d.y >= 0.0 ? up : mix(uSkyHorizon, uSkyGround, smoothstep(0.0, 0.35, -d.y));
    float s = max(dot(d, normalize(uTowardSun)), 0.0);
    c += uSunColor * (pow(s, 800.0) * 12.0 + pow(s, 12.0) * 0.12) * smoothstep(-0.05, 0.02, d.y);
  }
  fragColor = vec4(ToDisplay(ApplyFog(c, d.y > 0.0 ? 0.0 : 400.0)), 1.0);
}
)";

// Blurs along one axis per pass, so a full blur takes two passes, one with a horizontal uStep and
// one with a vertical. uStep is added straight to vUv and is thus in texture coordinates: one
// texel of a 1280 wide source is (1/1280, 0). The centre weight plus twice the other four comes to
// 1, which keeps the brightness unchanged; new weights must do the same.
const char* const kBlurFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uStep;  // texels between taps, along one axis
void main() {
  // Nine taps with Gaussian weights.
  const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
  vec4 c = texture(uSource, vUv) * w[0];
  for (int i = 1; i < 5; ++i) {
    c += texture(uSource, vUv + uStep * float(i)) * w[i];
    c += texture(uSource, vUv - uStep * float(i)) * w[i];
  }
  fragColor = c;
}
)";

// Copies a part of the source over the whole target. A rect of (0, 0, 1, 1) takes all of it, (0.5,
// 0, 0.5, 1) the right half. Alpha is forced to 1, whatever the source holds.
const char* const kBlitFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec4 uSourceRect;  // uv offset xy, size zw
void main() { fragColor = vec4(texture(uSource, uSourceRect.xy + vUv * uSourceRect.zw).rgb, 1.0); }
)";

// World mode spreads the corners along the camera's axes. Screen mode projects the centre and
// offsets the corners afterwards, so size does not depend on distance; all corners of one
// billboard must carry the same aPosition. A centre behind the camera sends every corner to
// (2,2,2), outside the view, and nothing is drawn. Each uncovered depth tap adds 0.2, so three of
// five give 0.6 of the alpha; taps off the screen count as covered. Dividing x by the aspect keeps
// shapes square: at 1280x720 a corner of (0.1, 0.1) is 36 pixels both ways.
const char* const kBillboardVertex = R"(
layout(location = 0) in vec3 aPosition;  // world
layout(location = 1) in vec2 aCorner;    // m in the view plane (world mode) or view heights (screen mode)
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;     // linear rgb, alpha
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform int uScreenSpace;                // lens flares: a fixed share of the view, occluded by depth
uniform float uAspect;
uniform sampler2D uSceneDepth;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  if (uScreenSpace == 0) {
    gl_Position = uViewProjection * vec4(aPosition + uRight * aCorner.x + uUp * aCorner.y, 1.0);
    return;
  }
  vec4 clip = uViewProjection * vec4(aPosition, 1.0);
  if (clip.w <= 0.0) {
    gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
    return;
  }
  vec3 ndc = clip.xyz / clip.w;
  // Seen or covered: five depth taps around the light's own point.
  vec2 uv = ndc.xy * 0.5 + 0.5;
  float depth = ndc.z * 0.5 + 0.5;
  float seen = 0.0;
  vec2 texel = 1.0 / vec2(textureSize(uSceneDepth, 0));
  vec2 taps[5] = vec2[](vec2(0.0), vec2(3.0, 0.0), vec2(-3.0, 0.0), vec2(0.0, 3.0), vec2(0.0, -3.0));
  for (int i = 0; i < 5; ++i) {
    vec2 t = uv + taps[i] * texel;
    bool inside = all(greaterThanEqual(t, vec2(0.0))) && all(lessThanEqual(t, vec2(1.0)));
    seen += (inside && textureLod(uSceneDepth, t, 0.0).r >= depth - 1e-4) ? 0.2 : 0.0;
  }
  vColor.a *= seen;
  gl_Position = vec4(ndc.xy + aCorner * vec2(1.0 / uAspect, 1.0), 0.0, 1.0);
}
)";

// Has its own ToDisplay because this program is built without kCommonFragment; keep the two curves
// equal, or billboards will differ in tone from the rest of the scene. The puff's alpha is 1 in
// the middle, 0.75 halfway out and 0 at the rim, so the quad's corners stay invisible. Colour is
// multiplied by alpha after encoding, to suit a blend that adds the source and scales the target
// by one minus alpha.
const char* const kBillboardFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform int uHasTexture;
uniform int uAdditive;
vec3 ToDisplay(vec3 c) {
  c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
  return pow(c, vec3(1.0 / 2.2));
}
void main() {
  vec4 t;
  if (uHasTexture != 0) {
    t = texture(uMainTex, vUv);
    t.rgb = pow(t.rgb, vec3(2.2));
  } else {
    // A soft round puff when the material has no picture.
    float r = length(vUv - 0.5) * 2.0;
    t = vec4(1.0, 1.0, 1.0, clamp(1.0 - r * r, 0.0, 1.0));
  }
  vec4 c = t * vColor;
  // Premultiplied: additive ones leave alpha out so they only brighten.
  fragColor = vec4(ToDisplay(c.rgb) * c.a, uAdditive != 0 ? 0.0 : c.a);
}
)";

}  // namespace cw::shaders
