/*
 * Turns a CarDesign into meshes and the points where lights, cameras and people go. BuildCarBody
 * first reduces the design to Stations, then makes two solids from side outlines, the lower body
 * and the greenhouse, and lets the helpers add boxes, beams and tubes to the same MeshAssembler,
 * where the sub-mesh index picks the material. A CarBodyGeometry travels along and collects
 * results: its silhouette fields must be filled before the style extras, because HoodY reads them.
 * Interior, driver's door and tag are separate meshes. Outlines are {z, y} points, so a Vec2's x
 * is a position along the car.
 */
#include "content/cars/car_body.h"

#include <algorithm>
#include <cmath>

#include "content/cars/lathe.h"
#include "content/cars/mesh_assembler.h"
#include "content/cars/profile_solid.h"
#include "platform/render/mesh_builder.h"

namespace cw::content {

namespace {

constexpr float kArchClearance = 0.05f;  // m between tyre and wheel arch

// A box from p0 to p1 (its length), `width` across and `thickness` along `normal`.
void AddBeam(MeshAssembler& out, int sub, Vec3 p0, Vec3 p1, float width, float thickness, Vec3 normal) {
  Vec3 d = p1 - p0;
  float len = d.Length();
  // Ends that coincide would make the division by len below a division by zero, so beams shorter
  // than 0.1 mm are dropped.
  if (len < 1e-4f) return;
  out.AddBox(sub, {width, thickness, len}, (p0 + p1) * 0.5f, Quat::LookRotation(d / len, normal));
}

// A cylinder along z.
void AddTubeZ(MeshAssembler& out, int sub, Vec3 centre, float radius, float length, int segments = 16) {
  // One cylinder is built on the first call and reused; each tube only scales it.
  static const std::shared_ptr<Mesh> unit = BuildCylinder(1, 1, 16);
  (void)segments;
  // The scale puts the length on the cylinder's own y axis, and the 90 degree turn about x then
  // lays it along z.
  out.Append(*unit, sub, centre, Quat::Euler(90, 0, 0), {radius, length, radius});
}

// The height eases out from nose to cowl: halfway back, t = 0.5 gives 1 - 0.25, so 75 percent of
// the rise is already done. Clamping t holds noseHeight ahead of the nose and cowlHeight behind
// the cowl, and the lower limit on the divisor covers a hood of no length.
float HoodY(const CarBodyGeometry& g, float z) {
  float t = Clamp01((g.frontZ - z) / std::max(g.frontZ - g.cowlZ, 1e-3f));
  return g.noseHeight + (g.cowlHeight - g.noseHeight) * (1 - (1 - t) * (1 - t));
}

// The design's key positions along the car in metres, +z forward, worked out once so that all
// helpers place their parts from the same numbers. The second row holds sill height, wheel radius,
// arch radius and half the width.
struct Stations {
  float zf, zr, zCowl, zRF, zRR, zCR, zFA, zRA;
  float ys, R, ra, halfW;
};

Stations StationsOf(const CarDesign& d) {
  Stations s{};
  s.zf = d.FrontZ();
  s.zr = d.RearZ();
  s.zCowl = d.ZAt(d.cowl);
  s.zRF = d.ZAt(d.roofFront);
  s.zRR = d.ZAt(d.roofRear);
  s.zCR = d.ZAt(d.cabinRear);
  s.zFA = d.FrontAxleZ();
  s.zRA = d.RearAxleZ();
  s.ys = d.sillHeight;
  s.R = d.wheelRadius;
  // A 0.32 m wheel gets an arch of 0.37 m, or 0.39 m with flares.
  s.ra = d.wheelRadius + kArchClearance + (d.fenderFlares ? 0.02f : 0);
  s.halfW = d.width * 0.5f;
  return s;
}

// Side outline of the lower body. It starts under the tail, runs forward along the sill and over
// both arches, climbs the nose, comes back over hood and deck and drops down the tail. The first
// point is not repeated at the end.
std::vector<Vec2> LowerProfile(const CarDesign& d, const Stations& s) {
  std::vector<Vec2> p;
  const float ys = s.ys;
  auto arch = [&](float zA) {
    // Finds the angle at which the arch circle meets the sill line. With a sill at 0.2, an axle at
    // 0.32 and an arch radius of 0.37, k is -0.32 and alpha about -19 degrees, so the arc runs
    // from 199 over the top to -19. The clamp keeps asin within its domain and the two ends of the
    // arc apart.
    float k = Clamp((ys - s.R) / s.ra, -0.95f, 0.95f);
    float alpha = std::asin(k) * kRad2Deg;
    AppendArc(p, {zA, s.R}, s.ra, 180 - alpha, alpha, 12);
  };
  p.push_back({s.zr + 0.14f, ys});
  // The rear arch comes first because the outline is moving forward here; swapping the two would
  // make it cross itself.
  arch(s.zRA);
  arch(s.zFA);
  p.push_back({s.zf - 0.14f, ys});
  p.push_back({s.zf - 0.03f, ys + 0.09f});
  p.push_back({s.zf, ys + 0.2f});
  p.push_back({s.zf, d.noseHeight - 0.05f});
  p.push_back({s.zf - 0.05f, d.noseHeight});
  // Samples the same easing as HoodY, at 36, 70 and 91 percent of the rise, but starting 5 cm
  // behind the nose. Change both together, or parts placed with HoodY will float above the hood or
  // sink into it.
  for (float t : {0.2f, 0.45f, 0.7f}) {
    float z = s.zf - 0.05f + (s.zCowl - (s.zf - 0.05f)) * t;
    p.push_back({z, d.noseHeight + (d.cowlHeight - d.noseHeight) * (1 - (1 - t) * (1 - t))});
  }
  p.push_back({s.zCowl, d.cowlHeight});
  // A belt line level with the cowl, or within 1 cm of it, needs no step; the extra point would
  // only add a sliver of a face.
  if (d.beltHeight > d.cowlHeight + 0.01f) p.push_back({s.zCowl - 0.06f, d.beltHeight});
  // More than 30 cm behind the cabin counts as a boot: the outline falls to the deck within 5 cm
  // and runs back to the tail.
  if (s.zCR - s.zr > 0.3f) {
    p.push_back({s.zCR, d.beltHeight});
    p.push_back({s.zCR - 0.05f, d.deckHeight});
    p.push_back({s.zr + 0.12f, d.deckHeight - 0.01f});
    p.push_back({s.zr + 0.03f, d.tailHeight});
  } else {
    // No boot: the tail drops straight from the belt line.
    p.push_back({s.zr + 0.05f, d.beltHeight});
    // The min keeps this point below the belt, so the outline cannot climb again on its way down a
    // tall tail.
    p.push_back({s.zr + 0.01f, std::min(d.tailHeight, d.beltHeight - 0.01f)});
  }
  p.push_back({s.zr, std::min(d.tailHeight, d.beltHeight) - 0.07f});
  p.push_back({s.zr, ys + 0.22f});
  p.push_back({s.zr + 0.04f, ys + 0.08f});
  return p;
}

// The cabin's side outline, with the heights its window frames are lined up to.
struct Greenhouse {
  std::vector<Vec2> profile;
  float belt;       // y of the side windows' lower edge
  float base;       // y of its foot
  float footFront;  // z of the windscreen foot
};

// Goes round in the same direction as LowerProfile: forward along the foot, up the windscreen,
// back over the roof and down the rear window.
Greenhouse GreenhouseProfile(const CarDesign& d, const Stations& s) {
  Greenhouse g;
  // Where the hood runs below the belt line the glass starts down there too; the body hides
  // what lies below the belt.
  g.belt = d.beltHeight - 0.03f;
  // With the belt at 0.95 the window edge is 0.92; a cowl at 0.90 pulls the foot down to 0.90,
  // while a cowl at 1.0 leaves it at 0.92.
  g.base = std::min(d.cowlHeight, g.belt);
  const float footY = g.base;
  g.footFront = s.zCowl;
  float H = d.height;
  auto& p = g.profile;
  p.push_back({s.zCR, g.base});
  p.push_back({s.zCowl, footY});
  // The windscreen bows forward a little, the roof is crowned.
  p.push_back({s.zCowl + (s.zRF - s.zCowl) * 0.55f + 0.02f, footY + (H - footY) * 0.6f});
  p.push_back({s.zRF, H - 0.02f});
  p.push_back({s.zRF - 0.1f, H});
  p.push_back({s.zRR + 0.08f, H});
  p.push_back({s.zRR, H - 0.02f});
  // This point is 45 percent of the way back but only 42 percent down, and 2 cm further out, which
  // makes the rear window bow outwards.
  p.push_back({s.zRR + (s.zCR - s.zRR) * 0.45f - 0.02f, H - (H - g.base) * 0.42f});
  return g;
}

// Pillars, rails and frames along the greenhouse's edges, on both sides.
void AddWindowFrames(MeshAssembler& out, const CarDesign& d, const Stations& s, const Greenhouse& g,
                     const ProfileSolid& glass) {
  float H = d.height;
  float footY = g.base;
  // Takes the width from the glass itself at that height, so the frames follow its inward lean,
  // and sits 4 mm outside so they are not buried in it.
  auto onSide = [&](float side, float z, float y) { return Vec3{side * (glass.HalfWidthAt(y) + 0.004f), y, z}; };
  for (float side : {-1.0f, 1.0f}) {
    Vec3 n{side, 0.2f, 0};
    AddBeam(out, kBodyPaint, onSide(side, s.zCowl, footY), onSide(side, s.zRF, H - 0.02f), 0.07f, 0.03f, n);
    AddBeam(out, kBodyPaint, onSide(side, s.zRF, H - 0.03f), onSide(side, s.zRR, H - 0.03f), 0.07f, 0.03f, n);
    AddBeam(out, kBodyPaint, onSide(side, s.zRR, H - 0.02f), onSide(side, s.zCR, g.belt), 0.09f, 0.03f, n);
    AddBeam(out, kBodyChrome, onSide(side, s.zCowl - 0.02f, g.belt + 0.015f), onSide(side, s.zCR, g.belt + 0.015f),
            0.03f, 0.02f, n);
    // B pillar: behind the front door; two-door cars have long doors.
    float share = d.doors == 2 ? 0.78f : 0.5f;
    // For a roof from 0.3 to -0.7 the pillar stands at -0.2 with four doors and at -0.48 with two.
    // AddSides repeats this formula for the door's rear edge, so the two must change together or
    // the pillar will no longer meet the door gap.
    float zB = s.zRF + (s.zRR - s.zRF) * share;
    AddBeam(out, kBodyPaint, onSide(side, zB, g.belt), onSide(side, zB - 0.04f, H - 0.02f), 0.08f, 0.03f, n);
    // These long-roofed styles get one more pillar, 62 percent of the way from the B pillar to the
    // cabin's rear.
    if (d.style == BodyStyle::Estate || d.style == BodyStyle::OffRoader) {
      float zD = zB + (s.zCR - zB) * 0.62f;
      AddBeam(out, kBodyPaint, onSide(side, zD, g.belt), onSide(side, zD, H - 0.02f), 0.07f, 0.03f, n);
    }
  }
}

// The sign of x decides which way is outwards for the handle, which sits near the rear edge, away
// from the hinge.
void AddDoorSlab(MeshAssembler& out, float x, float zFront, float zRear, float yBottom, float yTop, bool handle) {
  float len = zFront - zRear, h = yTop - yBottom;
  out.AddBox(kBodyPaint, {0.012f, h, len}, {x, yBottom + h * 0.5f, zRear + len * 0.5f});
  if (handle) {
    float side = x < 0 ? -1.0f : 1.0f;
    out.AddBox(kBodyChrome, {0.02f, 0.025f, 0.13f}, {x + side * 0.01f, yTop - 0.09f, zRear + 0.16f});
  }
}

// Dark seams on the front, rear and bottom edges; none is drawn along the top, just below the belt
// line.
void AddDoorLines(MeshAssembler& out, float x, float zFront, float zRear, float yBottom, float yTop) {
  Vec3 n{x < 0 ? -1.0f : 1.0f, 0, 0};
  AddBeam(out, kBodyTrim, {x, yBottom, zFront}, {x, yTop, zFront}, 0.006f, 0.004f, n);
  AddBeam(out, kBodyTrim, {x, yBottom, zRear}, {x, yTop, zRear}, 0.006f, 0.004f, n);
  AddBeam(out, kBodyTrim, {x, yBottom, zRear}, {x, yBottom, zFront}, 0.006f, 0.004f, n);
}

// A tyre seen from the road: a spare on the tailgate.
void AddSpareWheel(MeshAssembler& out, Vec3 centre, float radius) {
  // The wheel is put together in its own assembler so that it can be turned as a whole. Lathe
  // points are {position along the axle, radius}.
  MeshAssembler wheel;
  std::vector<LathePoint> tyre{{-0.11f, radius * 0.62f}, {-0.12f, radius * 0.8f}, {-0.1f, radius},
                               {0.1f, radius},           {0.12f, radius * 0.8f},  {0.11f, radius * 0.62f}};
  AddLathe(wheel, 0, tyre, 24);
  AddLathe(wheel, 1, {{-0.1f, 0}, {-0.1f, radius * 0.63f}}, 20);
  auto mesh = wheel.Finish("Spare");
  // Two sub-meshes: rubber and the rim's face.
  std::vector<uint32_t> rubber = mesh->GetTriangles(0), face = mesh->GetTriangles(1);
  // Append is given a single target sub-mesh per call, so each copy is emptied of the other part's
  // triangles before it goes in with its own material.
  Mesh rubberOnly = *mesh, faceOnly = *mesh;
  rubberOnly.SetTriangles({}, 1);
  faceOnly.SetTriangles({}, 0);
  Quat turn = Quat::Euler(0, -90, 0);  // the rim's face looks back
  out.Append(rubberOnly, kBodyTrim, centre, turn);
  out.Append(faceOnly, kBodyChrome, centre, turn);
}

// Adds the lamp boxes and records a matching light position for each. The heights hang from
// noseHeight and tailHeight, so lamps follow the body when a design changes.
void AddLamps(MeshAssembler& out, const CarDesign& d, const Stations& s, CarBodyGeometry& g) {
  const float W2 = s.halfW;
  bool slim = d.style == BodyStyle::Supercar || d.style == BodyStyle::SportsCar;
  float lampH = slim ? 0.065f : 0.11f, lampW = slim ? 0.42f : 0.34f;
  float headY = d.noseHeight - (slim ? 0.05f : 0.08f);
  float tailY = d.tailHeight - 0.1f;
  for (float side : {-1.0f, 1.0f}) {
    // Inside the nose's rounded corners.
    float hx = side * (W2 - 0.1f - lampW * 0.5f);
    out.AddBox(kBodyHeadLamp, {lampW, lampH, 0.1f}, {hx, headY, s.zf - 0.04f});
    // The lamp box ends at zf + 0.01, which leaves the light 2 cm in front of it.
    g.headLights.push_back({hx, headY, s.zf + 0.03f});
    out.AddBox(kBodyIndicator, {0.06f, lampH * 0.7f, 0.08f}, {side * (W2 - 0.07f), headY, s.zf - 0.03f});
    // Indicators are stored front then rear, first for the negative x side and then for the
    // positive one.
    g.indicators.push_back({side * (W2 - 0.07f), headY, s.zf});

    float tx = side * (W2 - 0.08f - 0.17f);
    out.AddBox(kBodyTailLamp, {0.34f, 0.1f, 0.1f}, {tx, tailY, s.zr + 0.035f});
    g.brakeLights.push_back({tx, tailY, s.zr - 0.03f});
    g.backLights.push_back({tx, tailY, s.zr - 0.02f});
    // The tail lamp reaches inwards to W2 - 0.42 and this lamp starts at W2 - 0.425, leaving a 5
    // mm gap between them.
    float rx = side * (W2 - 0.08f - 0.34f - 0.06f);
    out.AddBox(kBodyReverseLamp, {0.11f, 0.07f, 0.1f}, {rx, tailY, s.zr + 0.035f});
    g.reverseLights.push_back({rx, tailY, s.zr - 0.03f});
    out.AddBox(kBodyIndicator, {0.1f, 0.05f, 0.1f}, {tx, tailY - 0.085f, s.zr + 0.035f});
    g.indicators.push_back({tx, tailY - 0.085f, s.zr - 0.02f});
  }
}

void AddFrontAndRear(MeshAssembler& out, const CarDesign& d, const Stations& s) {
  const float W = d.width;
  float grilleY = d.noseHeight - (d.style == BodyStyle::Supercar ? 0.2f : 0.17f);
  out.AddBox(kBodyTrim, {W * 0.42f, 0.13f, 0.04f}, {0, grilleY, s.zf});
  // Three bars at 4 cm spacing, centred on the grille and standing 4.5 mm proud of it so they stay
  // visible.
  for (int i = 0; i < 3; ++i)
    out.AddBox(kBodyChrome, {W * 0.4f, 0.012f, 0.045f},
               {0, grilleY - 0.04f + 0.04f * static_cast<float>(i), s.zf + 0.002f});
  out.AddBox(kBodyTrim, {W * 0.9f, 0.045f, 0.22f}, {0, s.ys + 0.03f, s.zf - 0.11f});
  out.AddBox(kBodyTrim, {W * 0.8f, 0.06f, 0.22f}, {0, s.ys + 0.04f, s.zr + 0.11f});
  out.AddBox(kBodyPlate, {0.5f, 0.11f, 0.02f}, {0, s.ys + 0.31f, s.zf + 0.003f});
  // Centres the plate a little below the middle of the tail, but at least 30 cm above the sill.
  // For a sill at 0.2, a tail at 1.0 gives 0.55, and a tail at 0.8 gives 0.5 instead of 0.45.
  float rearPlateY = std::max(s.ys + 0.3f, (s.ys + d.tailHeight) * 0.5f - 0.05f);
  out.AddBox(kBodyPlate, {0.5f, 0.11f, 0.02f}, {0, rearPlateY, s.zr - 0.003f});
  for (float side : {-1.0f, 1.0f}) {
    // These two styles carry their pipes closer to the middle, which leaves room for the second
    // pipe 11 cm further out.
    float x = side * (d.style == BodyStyle::Supercar || d.style == BodyStyle::Muscle ? 0.28f : 0.5f);
    AddTubeZ(out, kBodyChrome, {x, s.ys + 0.07f, s.zr + 0.02f}, 0.045f, 0.16f);
    if (d.style == BodyStyle::Muscle || d.style == BodyStyle::Supercar)
      AddTubeZ(out, kBodyChrome, {x + side * 0.11f, s.ys + 0.07f, s.zr + 0.02f}, 0.045f, 0.16f);
  }
}

void AddSides(MeshAssembler& out, const CarDesign& d, const Stations& s, CarBodyGeometry& g, const Greenhouse& gh) {
  const float W2 = s.halfW;
  // The door starts behind both the cowl and the front arch, whichever lies further back, so the
  // slab never covers the wheel opening.
  float doorFront = std::min(s.zCowl - 0.02f, s.zFA - s.ra - 0.04f);
  float share = d.doors == 2 ? 0.78f : 0.5f;
  float zB = s.zRF + (s.zRR - s.zRF) * share;
  float doorBottom = s.ys + 0.06f, doorTop = d.beltHeight - 0.025f;
  for (float side : {-1.0f, 1.0f}) {
    float x = side * (W2 + 0.006f);
    // Only the positive x side gets a fixed front door. The driver's side is the separate mesh
    // built below, and a slab here would stay behind when that door swings open.
    if (side > 0) AddDoorSlab(out, x, doorFront, zB, doorBottom, doorTop, true);
    AddDoorLines(out, side * (W2 + 0.001f), doorFront, zB, doorBottom, doorTop);
    if (d.doors == 4) {
      // The rear door stops ahead of both the rear arch and the cabin's end, and is left out if 30
      // cm or less would remain. With the arch limit at -0.83 and the pillar at -0.2 it is built.
      float rearDoorEnd = std::max(s.zRA + s.ra + 0.05f, s.zCR + 0.05f);
      if (rearDoorEnd < zB - 0.3f) {
        AddDoorSlab(out, x, zB - 0.01f, rearDoorEnd, doorBottom, doorTop, true);
        AddDoorLines(out, side * (W2 + 0.001f), zB - 0.01f, rearDoorEnd, doorBottom, doorTop);
      }
    }
    // Sill trim between the arches.
    out.AddBox(kBodyTrim, {0.04f, 0.07f, (s.zFA - s.ra) - (s.zRA + s.ra) - 0.04f},
               {side * (W2 - 0.005f), s.ys + 0.035f, (s.zFA + s.zRA) * 0.5f});
    // Mirror on a stalk.
    out.AddBox(kBodyPaint, {0.15f, 0.1f, 0.08f}, {side * (W2 + 0.09f), d.beltHeight + 0.08f, s.zCowl - 0.14f});
    out.AddBox(kBodyTrim, {0.06f, 0.03f, 0.04f}, {side * (W2 + 0.02f), d.beltHeight + 0.05f, s.zCowl - 0.14f});
    if (d.sideIntakes)
      out.AddBox(kBodyTrim, {0.02f, 0.2f, 0.5f}, {side * (W2 + 0.004f), s.ys + 0.32f, s.zRA + s.ra + 0.32f});
    if (d.fenderFlares)
      for (float zA : {s.zFA, s.zRA}) {
        std::vector<Vec2> arc;
        AppendArc(arc, {zA, s.R}, s.ra + 0.03f, 165, 15, 8);
        // Joins neighbouring arc points with short beams; an arc point's x becomes z in the car.
        for (size_t i = 0; i + 1 < arc.size(); ++i)
          AddBeam(out, kBodyTrim, {side * (W2 + 0.015f), arc[i].y, arc[i].x},
                  {side * (W2 + 0.015f), arc[i + 1].y, arc[i + 1].x}, 0.09f, 0.04f, {side, 0, 0});
      }
  }
  // The driver's door opens on its own.
  float dl = doorFront - zB, dh = doorTop - doorBottom;
  // Uses the body's sub-mesh numbering, so the same material list fits. The origin is the lower
  // front corner: the door extends up and towards -z, and a turn about y swings it on its hinge.
  // Negative x is outside, hence the handle there and the lining on the other face.
  MeshAssembler door(kBodySubMeshCount);
  door.AddBox(kBodyPaint, {0.012f, dh, dl}, {0, dh * 0.5f, -dl * 0.5f});
  door.AddBox(kBodyChrome, {0.02f, 0.025f, 0.13f}, {-0.01f, dh - 0.09f, -dl + 0.16f});
  door.AddBox(kBodyTrim, {0.006f, dh - 0.05f, dl - 0.06f}, {0.008f, dh * 0.5f, -dl * 0.5f});
  g.door = door.Finish("Door");
  // The same 6 mm offset as the fixed slabs, so the closed door matches the other side.
  g.doorHinge = {-(W2 + 0.006f), doorBottom, doorFront};
  (void)gh;
}

void AddStyleExtras(MeshAssembler& out, const CarDesign& d, const Stations& s, CarBodyGeometry& g) {
  const float W2 = s.halfW, H = d.height;
  if (d.roofRack) {
    // The rack stays within the flat part of the roof, 6 cm in from the edge given by
    // roofWidthShare.
    float zFront = s.zRF - 0.12f, zBack = s.zRR + 0.1f, w = W2 * d.roofWidthShare - 0.06f;
    for (float side : {-1.0f, 1.0f}) {
      AddBeam(out, kBodyTrim, {side * w, H + 0.06f, zFront}, {side * w, H + 0.06f, zBack}, 0.04f, 0.03f, Vec3::Up());
      AddBeam(out, kBodyTrim, {side * w, H, zFront}, {side * w, H + 0.06f, zFront}, 0.04f, 0.03f, Vec3::Forward());
      AddBeam(out, kBodyTrim, {side * w, H, zBack}, {side * w, H + 0.06f, zBack}, 0.04f, 0.03f, Vec3::Forward());
    }
    for (float t : {0.2f, 0.5f, 0.8f}) {
      float z = zFront + (zBack - zFront) * t;
      AddBeam(out, kBodyTrim, {-w, H + 0.065f, z}, {w, H + 0.065f, z}, 0.035f, 0.025f, Vec3::Up());
    }
  }
  if (d.bullBar) {
    float z = s.zf + 0.08f, top = d.noseHeight + 0.05f, bottom = s.ys + 0.15f;
    for (float x : {-0.38f, 0.38f})
      AddBeam(out, kBodyChrome, {x, bottom, z}, {x, top, z}, 0.05f, 0.05f, Vec3::Forward());
    AddBeam(out, kBodyChrome, {-0.45f, top, z}, {0.45f, top, z}, 0.05f, 0.05f, Vec3::Forward());
    AddBeam(out, kBodyChrome, {-0.55f, bottom + 0.12f, z}, {0.55f, bottom + 0.12f, z}, 0.05f, 0.05f, Vec3::Forward());
  }
  // The tyre is 0.24 m wide at its widest, so a centre 12 cm behind the tail makes it just touch
  // the body.
  if (d.spareWheel) AddSpareWheel(out, {0, (s.ys + d.tailHeight) * 0.5f + 0.12f, s.zr - 0.12f}, s.R * 0.95f);
  if (d.bed) {
    // A cover over the bed at belt height, then a hoop behind the cabin whose legs lean inwards
    // and back; the crossbar ends where the legs do.
    float zFront = s.zCR - 0.03f, zBack = s.zr + 0.06f;
    out.AddBox(kBodyTrim, {d.width - 0.14f, 0.02f, zFront - zBack},
               {0, d.beltHeight + 0.005f, (zFront + zBack) * 0.5f});
    for (float side : {-1.0f, 1.0f}) {
      AddBeam(out, kBodyChrome, {side * (W2 - 0.12f), d.beltHeight, zFront - 0.08f},
              {side * (W2 - 0.16f), H + 0.02f, zFront - 0.12f}, 0.05f, 0.05f, Vec3::Forward());
    }
    AddBeam(out, kBodyChrome, {-(W2 - 0.16f), H + 0.02f, zFront - 0.12f}, {W2 - 0.16f, H + 0.02f, zFront - 0.12f},
            0.05f, 0.05f, Vec3::Up());
  }
  if (d.hoodBulge) {
    // z0 is the front end and z1 the rear. The hood has to be longer than 0.55 m for z0 - z1 to be
    // a positive length.
    float z0 = s.zf - 0.45f, z1 = s.zCowl + 0.1f, zm = (z0 + z1) * 0.5f;
    float y = HoodY(g, zm);
    out.AddBox(kBodyHood, {0.62f, 0.07f, z0 - z1}, {0, y + 0.01f, zm}, Quat::Euler(-6, 0, 0));
    out.AddBox(kBodyTrim, {0.45f, 0.05f, 0.02f}, {0, y + 0.02f, z0 + 0.01f});
  }
  if (d.style == BodyStyle::Supercar) {
    for (int i = 0; i < 5; ++i) {
      float z = s.zCR - 0.1f - 0.09f * static_cast<float>(i);
      // Stops the slats 25 cm short of the tail. With the cabin ending at -1.3 and the tail at
      // -2.0 the limit is -1.75, so the fifth slat, at -1.76, is dropped.
      if (z < s.zr + 0.25f) break;
      AddBeam(out, kBodyTrim, {-0.45f, d.deckHeight + 0.006f, z}, {0.45f, d.deckHeight + 0.006f, z}, 0.03f, 0.012f,
              Vec3::Up());
    }
  }
  if (d.style == BodyStyle::SportsCar) {
    for (float side : {-1.0f, 1.0f})
      for (int i = 0; i < 3; ++i) {
        float z = s.zCowl + 0.28f + 0.06f * static_cast<float>(i);
        // Each louvre asks for the hood height at its own z, so the row follows the curve 4 mm
        // above the paint.
        float y = HoodY(g, z) + 0.004f;
        AddBeam(out, kBodyTrim, {side * 0.22f, y, z}, {side * 0.5f, y, z}, 0.025f, 0.01f, Vec3::Up());
      }
  }
}

// Builds a seated figure from boxes and a sphere. Offsets and sizes are scaled about the seat
// point, so the figure stays on its seat at any scale.
std::shared_ptr<Mesh> BuildFigure(std::string name, Vec3 seat, float scale) {
  MeshAssembler out(kInteriorSubMeshCount);
  out.AddBox(kInteriorTrim, Vec3{0.36f, 0.5f, 0.22f} * scale, seat + Vec3{0, 0.32f, -0.05f} * scale);
  static const std::shared_ptr<Mesh> head = BuildSphere(0.11f, 16, 10);
  out.Append(*head, kInteriorSkin, seat + Vec3{0, 0.68f, -0.02f} * scale, {}, Vec3::One() * scale);
  out.AddBox(kInteriorTrim, Vec3{0.14f, 0.35f, 0.12f} * scale, seat + Vec3{-0.14f, 0.38f, 0.18f} * scale,
             Quat::Euler(-60, 0, 0));
  out.AddBox(kInteriorTrim, Vec3{0.14f, 0.35f, 0.12f} * scale, seat + Vec3{0.14f, 0.38f, 0.18f} * scale,
             Quat::Euler(-60, 0, 0));
  return out.Finish(std::move(name));
}

// Places seat and driver's head first, then builds the interior meshes around them. All are in car
// space and use the InteriorSubMesh numbering, not the body's.
void BuildInterior(const CarDesign& d, const Stations& s, CarBodyGeometry& g) {
  // A sill at 0.2 and a belt at 0.95 put the seat at 0.34 + 0.09 = 0.43.
  float seatY = s.ys + 0.14f + (d.beltHeight - s.ys) * 0.12f;
  float seatZ = s.zRF - 0.42f;
  float seatX = std::min(0.37f, s.halfW * 0.42f);
  g.seat = {-seatX, seatY, seatZ};
  // 62 cm above the seat, but at least 16 cm under the roof so that the interior camera stays
  // inside a low car: with the seat at 0.43, a height of 1.4 gives 1.05 and a height of 1.15 gives
  // 0.99.
  float headY = std::min(d.height - 0.16f, seatY + 0.62f);
  g.driverHead = {-seatX, headY, seatZ + 0.02f};

  MeshAssembler seats(kInteriorSubMeshCount);
  for (float side : {-1.0f, 1.0f}) {
    Vec3 base{side * seatX, seatY, seatZ};
    seats.AddBox(kInteriorSeat, {0.46f, 0.12f, 0.48f}, base);
    seats.AddBox(kInteriorSeat, {0.46f, 0.58f, 0.1f}, base + Vec3{0, 0.3f, -0.26f}, Quat::Euler(-12, 0, 0));
    seats.AddBox(kInteriorSeat, {0.24f, 0.14f, 0.08f}, base + Vec3{0, 0.65f, -0.32f});
  }
  if (d.doors == 4 && !d.bed) seats.AddBox(kInteriorSeat, {d.width * 0.72f, 0.12f, 0.45f}, {0, seatY, seatZ - 0.85f});
  seats.AddBox(kInteriorTrim, {d.width * 0.86f, 0.04f, std::max(0.6f, s.zCowl - s.zCR)},
               {0, s.ys + 0.1f, (s.zCowl + s.zCR) * 0.5f});
  g.seats = seats.Finish("Seats");

  MeshAssembler dash(kInteriorSubMeshCount);
  float dashY = d.beltHeight - 0.06f;
  dash.AddBox(kInteriorTrim, {d.width * 0.86f, 0.18f, 0.34f}, {0, dashY, s.zCowl - 0.2f});
  Vec3 wheel{-seatX, dashY + 0.04f, s.zCowl - 0.42f};
  MeshAssembler ring;
  // The profile ends on its first point, which closes the rim's cross-section.
  AddLathe(ring, 0, {{-0.015f, 0.17f}, {-0.015f, 0.19f}, {0.015f, 0.19f}, {0.015f, 0.17f}, {-0.015f, 0.17f}}, 20);
  auto ringMesh = ring.Finish("SteeringWheel");
  // The right-hand turn applies first and brings the lathe's axis from x to z; the other then
  // tilts the wheel.
  dash.Append(*ringMesh, kInteriorTrim, wheel, Quat::Euler(-25, 0, 0) * Quat::Euler(0, 90, 0));
  dash.AddBox(kInteriorChrome, {0.05f, 0.05f, 0.3f}, wheel + Vec3{0, -0.05f, 0.14f}, Quat::Euler(-25, 0, 0));
  g.dashboard = dash.Finish("Dashboard");

  // A dealer's tag on the mirror of a car on offer; the test drive takes it off.
  MeshAssembler tag(kInteriorSubMeshCount);
  Vec3 mirror{0, d.height - 0.1f, s.zRF - 0.08f};
  tag.AddBox(kInteriorTrim, {0.2f, 0.05f, 0.03f}, mirror);
  // The string ends 14 cm below the mirror and the card begins at 13.5 cm, so they overlap and
  // look joined.
  tag.AddBox(kInteriorChrome, {0.005f, 0.12f, 0.005f}, mirror + Vec3{0, -0.08f, 0});
  tag.AddBox(kInteriorSkin, {0.09f, 0.13f, 0.005f}, mirror + Vec3{0, -0.2f, 0});
  g.tag = tag.Finish("Tag");
  // Needs g.seat, set at the top of this function.
  g.driver = BuildFigure("Driver", g.seat, 1);
}

}  // namespace

float CarBodyGeometry::hoodHeightAt(float z) const { return HoodY(*this, z); }

// Fills in just the four fields HoodY reads, which gives the same curve as a finished body without
// building any mesh.
float HoodHeightAt(const CarDesign& d, float z) {
  CarBodyGeometry g;
  g.frontZ = d.FrontZ();
  g.cowlZ = d.ZAt(d.cowl);
  g.noseHeight = d.noseHeight;
  g.cowlHeight = d.cowlHeight;
  return HoodY(g, z);
}

CarBodyGeometry BuildCarBody(const CarDesign& d, std::string_view carId) {
  const Stations s = StationsOf(d);
  CarBodyGeometry g;
  // These come before the helpers because AddStyleExtras places hood parts through HoodY; with the
  // fields still at zero those parts would land at ground level.
  g.frontZ = s.zf;
  g.rearZ = s.zr;
  g.cowlZ = s.zCowl;
  g.cabinRearZ = s.zCR;
  g.deckHeight = d.deckHeight;
  g.tailHeight = d.tailHeight;
  g.noseHeight = d.noseHeight;
  g.cowlHeight = d.cowlHeight;
  g.halfWidth = s.halfW;

  MeshAssembler out(kBodySubMeshCount);

  ProfileSolid lower;
  lower.profile = LowerProfile(d, s);
  lower.halfWidthBottom = lower.halfWidthTop = s.halfW;
  lower.yBottom = s.ys;
  lower.yTop = d.beltHeight;
  lower.bevel = 0.05f;
  lower.sideSubMesh = kBodyPaint;
  const float hoodRear = s.zCowl, hoodFront = s.zf - 0.04f;
  // Chooses a material per face from its midpoint and normal. The hood needs both an upward normal
  // and a place between cowl and nose, otherwise the deck would take the hood's material too.
  lower.classify = [=](Vec2 mid, Vec2 n) {
    if (n.y < -0.3f) return static_cast<int>(kBodyTrim);  // underside and wheel wells
    if (n.y > 0.45f && mid.x > hoodRear && mid.x < hoodFront) return static_cast<int>(kBodyHood);
    return static_cast<int>(kBodyPaint);
  };
  AddProfileSolid(out, lower);

  Greenhouse gh = GreenhouseProfile(d, s);
  ProfileSolid glass;
  glass.profile = gh.profile;
  // The glass stands 7 cm inside the body at its foot and narrows towards the roof.
  // AddWindowFrames asks this solid for its widths, so it must be complete before that call.
  glass.halfWidthBottom = s.halfW - 0.07f;
  glass.halfWidthTop = s.halfW * d.roofWidthShare;
  glass.yBottom = gh.base;
  glass.yTop = d.height;
  glass.bevel = 0.03f;
  glass.sideSubMesh = kBodySideWindows;
  glass.classify = [](Vec2, Vec2 n) {
    if (n.y > 0.8f) return static_cast<int>(kBodyRoof);
    // Of the remaining faces, those looking forward are windscreen; the rear window shares the
    // side windows' material.
    return static_cast<int>(n.x > 0 ? kBodyWindscreen : kBodySideWindows);
  };
  AddProfileSolid(out, glass);
  AddWindowFrames(out, d, s, gh, glass);

  AddLamps(out, d, s, g);
  AddFrontAndRear(out, d, s);
  AddSides(out, d, s, g, gh);
  AddStyleExtras(out, d, s, g);
  std::string name = std::string(carId) + "_Body";
  g.body = out.Finish(name);
  // The display model is the same shell: its interior is not shown in the photo booth.
  g.simpleBody = g.body;

  // Must run before the exit point is set, which reads g.seat.
  BuildInterior(d, s, g);
  float hoodMid = (s.zf + s.zCowl) * 0.5f;
  g.hoodCamera = {0, g.hoodHeightAt(hoodMid) + 0.28f, s.zCowl + 0.35f};
  g.exitPoint = {-(s.halfW + 0.9f), 0, g.seat.z};
  g.chaseTarget = {0, d.height * 0.75f, 0};
  // The lower box spans from 4 cm above the sill to the belt, and the cabin box continues from
  // there to the roof. A sill at 0.2 and a belt at 0.95 give a height of 0.71 centred at 0.595.
  g.lowerCentre = {0, (s.ys + 0.04f + d.beltHeight) * 0.5f, (s.zf + s.zr) * 0.5f};
  g.lowerSize = {d.width, d.beltHeight - s.ys - 0.04f, d.length};
  g.cabinCentre = {0, (d.beltHeight + d.height) * 0.5f, (s.zCowl + s.zCR) * 0.5f};
  g.cabinSize = {d.width * d.roofWidthShare, d.height - d.beltHeight, std::max(0.5f, s.zCowl - s.zCR)};
  return g;
}

}  // namespace cw::content
