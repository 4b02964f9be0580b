#include "content/cars/wheel_models.h"

#include <cmath>
#include <vector>

#include "content/cars/car_design.h"
#include "content/cars/lathe.h"
#include "content/cars/mesh_assembler.h"

namespace cw::content {

namespace {

constexpr float kFaceX = -0.085f;  // the spokes' plane

// A spoke from the hub out to the barrel, in the face plane, at `degrees` round the axle.
void AddSpoke(MeshAssembler& out, float degrees, float inner, float outer, float width, float depth, float x = kFaceX,
              float twist = 0) {
  float len = outer - inner;
  Quat turn = Quat::AngleAxis(degrees, Vec3::Right());
  Vec3 mid = turn * Vec3{x, (inner + outer) * 0.5f, 0};
  out.AddBox(kRimMetal, {depth, len, width}, mid, turn * Quat::AngleAxis(twist, Vec3::Up()));
}

struct RimStyle {
  int spokes = 5;
  float width = 0.045f;  // m, of a spoke
  bool twin = false;     // spokes in pairs
  bool dish = false;     // a solid face with round vents
  bool mesh = false;     // crossed lattice
  bool deepLip = false;
  float twist = 0;  // degrees: turbine vanes
};

RimStyle StyleOf(std::string_view partNo) {
  if (partNo == "R01") return {.spokes = 5, .width = 0.05f};
  if (partNo == "R02") return {.spokes = 6, .width = 0.028f, .twin = true};
  if (partNo == "R03") return {.spokes = 8, .width = 0.04f, .dish = true};
  if (partNo == "R04") return {.spokes = 10, .width = 0.022f, .deepLip = true};
  if (partNo == "R05") return {.spokes = 7, .width = 0.05f, .deepLip = true};
  if (partNo == "R06") return {.spokes = 12, .width = 0.016f, .mesh = true};
  if (partNo == "R07") return {.spokes = 5, .width = 0.024f, .twin = true, .deepLip = true};
  if (partNo == "R08") return {.spokes = 14, .width = 0.03f, .twist = 35};
  // Designs added later still get a wheel: spoke count from the part number's last digit.
  int digit = partNo.empty() ? 5 : (partNo.back() - '0');
  return {.spokes = 4 + (digit < 0 || digit > 9 ? 1 : digit)};
}

}  // namespace

std::shared_ptr<Mesh> BuildTyreMesh(std::string_view tireSizeId, float rimScale) {
  const float R = kStandardWheelRadius, w = kStandardTyreWidth * 0.5f;
  const float bore = kRimBaseRadius * rimScale - 0.004f;  // sits on the rim's bead
  const float shoulder = R - std::min(0.035f, (R - bore) * 0.3f);
  MeshAssembler out(kTyreSubMeshCount);
  // Tread with three grooves, outside first.
  std::vector<LathePoint> tread{{-w + 0.012f, R - 0.004f}, {-w * 0.55f, R}};
  for (float g : {-0.35f, 0.0f, 0.35f}) {
    float x = g * w;
    tread.push_back({x - 0.008f, R});
    tread.push_back({x - 0.006f, R - 0.01f});
    tread.push_back({x + 0.006f, R - 0.01f});
    tread.push_back({x + 0.008f, R});
  }
  tread.push_back({w * 0.55f, R});
  tread.push_back({w - 0.012f, R - 0.004f});
  AddLathe(out, kTyreTread, tread, 48, {}, 50);
  // Sidewalls bulge a little past the tread's width; the outer one first, walked inwards.
  std::vector<LathePoint> outer{
      {-w + 0.004f, bore}, {-w - 0.004f, bore + (shoulder - bore) * 0.5f}, {-w, shoulder}, {-w + 0.012f, R - 0.004f}};
  AddLathe(out, kTyreSide, outer, 48);
  std::vector<LathePoint> inner{
      {w - 0.012f, R - 0.004f}, {w, shoulder}, {w + 0.004f, bore + (shoulder - bore) * 0.5f}, {w - 0.004f, bore}};
  AddLathe(out, kTyreSide, inner, 48);
  // The bore, facing the rim.
  AddLathe(out, kTyreTread, {{w - 0.004f, bore}, {-w + 0.004f, bore}}, 48);
  return out.Finish(std::string(tireSizeId) + "_Tire");
}

std::shared_ptr<Mesh> BuildRimMesh(std::string_view partNo) {
  const RimStyle style = StyleOf(partNo);
  const float r = kRimBaseRadius;
  const float lipX = style.deepLip ? -0.108f : -0.1f;
  MeshAssembler out(kRimSubMeshCount);
  // Lip and barrel: the outer lip faces out, the barrel runs inboard.
  AddLathe(out, kRimMetal,
           {{lipX + 0.012f, r * 0.9f}, {lipX, r * 0.93f}, {lipX, r + 0.008f}, {lipX + 0.012f, r + 0.01f}}, 40);
  AddLathe(out, kRimMetal, {{lipX + 0.012f, r + 0.002f}, {0.1f, r}}, 40);
  AddLathe(out, kRimMetal, {{0.1f, r * 0.9f}, {lipX + 0.012f, r * 0.9f}}, 40);  // inside of the barrel
  // Hub and centre cap.
  AddLathe(out, kRimMetal, {{-0.07f, 0.0f}, {-0.085f, 0.03f}, {-0.082f, 0.055f}, {-0.06f, 0.065f}}, 24);
  for (int i = 0; i < 5; ++i) {
    Quat turn = Quat::AngleAxis(72.0f * static_cast<float>(i), Vec3::Right());
    out.AddBox(kRimMetal, {0.012f, 0.014f, 0.014f}, turn * Vec3{-0.088f, 0.042f, 0});
  }
  const float spokeIn = 0.05f, spokeOut = r * 0.92f;
  if (style.dish) {
    AddLathe(out, kRimMetal, {{kFaceX + 0.01f, spokeIn}, {kFaceX, spokeIn + 0.02f}, {kFaceX - 0.004f, spokeOut}}, 40);
    for (int i = 0; i < style.spokes; ++i) {
      Quat turn = Quat::AngleAxis(360.0f / static_cast<float>(style.spokes) * static_cast<float>(i), Vec3::Right());
      out.AddBox(kRimDiscHat, {0.004f, 0.05f, 0.05f}, turn * Vec3{kFaceX - 0.006f, r * 0.62f, 0});
    }
  } else {
    for (int i = 0; i < style.spokes; ++i) {
      float a = 360.0f / static_cast<float>(style.spokes) * static_cast<float>(i);
      if (style.twin) {
        AddSpoke(out, a - 4, spokeIn, spokeOut, style.width, 0.03f);
        AddSpoke(out, a + 4, spokeIn, spokeOut, style.width, 0.03f);
      } else {
        AddSpoke(out, a, spokeIn, spokeOut, style.width, 0.03f, kFaceX, style.twist);
      }
      if (style.mesh)
        AddSpoke(out, a + 180.0f / static_cast<float>(style.spokes), spokeIn + 0.04f, spokeOut, style.width, 0.02f,
                 kFaceX + 0.01f, 30);
    }
  }
  // Brake disc behind the face, and its hat.
  const float disc = r * 0.78f;
  AddLathe(out, kRimDisc, {{0.005f, disc * 0.55f}, {0.005f, disc}}, 36);
  AddLathe(out, kRimDisc, {{0.005f, disc}, {0.03f, disc}}, 36);
  AddLathe(out, kRimDisc, {{0.03f, disc}, {0.03f, disc * 0.55f}}, 36);
  AddLathe(out, kRimDiscHat, {{-0.03f, 0}, {-0.03f, disc * 0.55f}, {0.03f, disc * 0.55f}}, 24);
  return out.Finish(std::string(partNo) + "_Rim");
}

std::shared_ptr<Mesh> BuildCaliperMesh(Vec3 wheelScale) {
  MeshAssembler out(1);
  // Straddles the disc's edge behind the axle, clear of the smallest rim.
  const float r = 0.1f;
  Quat behind = Quat::AngleAxis(-110, Vec3::Right());
  Vec3 at = behind * Vec3{0.018f, r, 0};
  Vec3 scaled{at.x * wheelScale.x, at.y * wheelScale.y, at.z * wheelScale.z};
  out.AddBox(0, Vec3{0.05f * wheelScale.x, 0.05f * wheelScale.y, 0.1f * wheelScale.z}, scaled, behind);
  out.AddBox(0, Vec3{0.02f * wheelScale.x, 0.03f * wheelScale.y, 0.06f * wheelScale.z},
             scaled + Vec3{-0.03f * wheelScale.x, 0, 0}, behind);
  return out.Finish("Caliper");
}

}  // namespace cw::content
