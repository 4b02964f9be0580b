/*
 * Registers the textures and materials of the cars as factories under fixed paths, so that cars
 * asking for the same path use the same look. Small helpers set the properties common to painted,
 * glowing and transparent surfaces, and the textures are computed pixel by pixel. Materials load
 * their textures by path inside their factories, so the textures must be registered before such a
 * material is first built, though not before the register calls here. Most materials are common to
 * all cars; the body paint and the brake light are registered once per car because their paths
 * contain its id.
 */
#include "content/cars/car_materials.h"

#include <cmath>
#include <functional>

#include "content/cars/vinyl_textures.h"
#include "content/catalogue/car_catalogue.h"
#include "game/car/car_asset_paths.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {

using MaterialFactory = std::function<std::shared_ptr<Material>()>;

// Fixes the asset type to Material so that the long list of registrations below stays short.
void Register(Resources& resources, std::string path, MaterialFactory make) {
  resources.RegisterAsset<Material>(std::move(path), std::move(make));
}

// One gloss value feeds both the direct highlight and the reflection, which keeps the two equally
// sharp. The shader defaults to the car paint; lamps, glass and the plate pass their own.
std::shared_ptr<Material> Lit(std::string name, Color color, float gloss, float metallic,
                              std::string shader = "Car/Paint") {
  auto m = std::make_shared<Material>(std::move(name), std::move(shader));
  m->SetColor(color);
  m->SetFloat("_Glossiness", gloss);
  m->SetFloat("_ReflectionGlossiness", gloss);
  m->SetFloat("_Metallic", metallic);
  return m;
}

std::shared_ptr<Material> Lamp(std::string name, Color color, float intensity) {
  auto m = Lit(std::move(name), color, 0.9f, 0, "Car/Lamp");
  m->SetFloat("_Intensity", intensity);
  return m;
}

// The tint's alpha is the opacity: 0.35 leaves the glass mostly clear. The queue of 3000 lies
// above the shadow plane's 2500; keep that order when changing either.
std::shared_ptr<Material> Glass(std::string name, Color tint) {
  auto m = Lit(std::move(name), tint, 0.95f, 0, "Car/Glass Transparent");
  m->renderQueue = 3000;
  return m;
}

// Calls shade with the distance from the centre, where 1 is the middle of an edge. The corners lie
// further out, up to about 1.39 at size 64, so shade has to cope with r above 1.
std::shared_ptr<Texture> RadialTexture(std::string name, int size, std::function<Color(float r)> shade) {
  auto t = std::make_shared<Texture>(std::move(name), size, size);
  t->wrapMode = TextureWrap::Clamp;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Adding 0.5 samples the pixel's centre, which keeps the picture symmetric: at size 64 the
      // first column is at -0.984 and the last at +0.984.
      float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
      float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
      t->SetPixel(x, y, shade(std::sqrt(u * u + v * v)));
    }
  t->Apply();
  return t;
}

}  // namespace

// Registration and the model builder both go through this function, so the path is spelled in one
// place; "010" gives "CarPaint/010".
std::string CarPaintPath(std::string_view carId) { return "CarPaint/" + std::string(carId); }

void RegisterCarTextures(Resources& resources) {
  resources.RegisterAsset<Texture>("Textures/CarShadow", [] {
    // A soft rounded blob: dark in the middle, fading out well inside the edge.
    auto t = std::make_shared<Texture>("CarShadow", 64, 64);
    t->wrapMode = TextureWrap::Clamp;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // Distance from the centre line, 0 to about 0.98; the sign is dropped because the blob is
        // the same in all four quarters.
        float u = std::fabs((static_cast<float>(x) + 0.5f) / 32 - 1),
              v = std::fabs((static_cast<float>(y) + 0.5f) / 32 - 1);
        float d = std::pow(std::pow(u, 4.0f) + std::pow(v, 4.0f), 0.25f);  // a rounded square
        // Full strength up to d = 0.65, half at 0.8 and nothing from 0.95 on. The outermost
        // pixels, at 0.98, are therefore clear, and with the clamped wrap nothing smears beyond
        // the texture's border.
        float a = Clamp01((0.95f - d) / 0.3f);
        t->SetPixel(x, y, {0, 0, 0, a * 0.85f});
      }
    t->Apply();
    return t;
  });
  resources.RegisterAsset<Texture>("Textures/CarShadowPlane", [] {
    // The same blob for a multiplied quad: white leaves the floor as it is.
    auto t = std::make_shared<Texture>("CarShadowPlane", 64, 64);
    t->wrapMode = TextureWrap::Clamp;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        float u = std::fabs((static_cast<float>(x) + 0.5f) / 32 - 1),
              v = std::fabs((static_cast<float>(y) + 0.5f) / 32 - 1);
        float d = std::pow(std::pow(u, 4.0f) + std::pow(v, 4.0f), 0.25f);
        // Runs from 0.4 in the middle (d up to 0.3) through 0.7 at d = 0.6 to 1 from d = 0.9. The
        // border has to reach pure white, or the quad's outline would show on the floor as a faint
        // rectangle.
        float shade = 1 - Clamp01((0.9f - d) / 0.6f) * 0.6f;
        t->SetPixel(x, y, {shade, shade, shade, 1});
      }
    t->Apply();
    return t;
  });
  resources.RegisterAsset<Texture>("Textures/CarLed", [] {
    // Squaring the falloff gives a soft glow with a small bright centre: 1 at the middle, 0.25
    // halfway out. The clamp keeps the corners, where 1 - r is negative, from turning bright again
    // when squared.
    return RadialTexture("CarLed", 64, [](float r) { return Color{1, 1, 1, Clamp01(1 - r) * Clamp01(1 - r)}; });
  });
  resources.RegisterAsset<Texture>("Textures/CarbonWeave", [] {
    // Twill: diagonal over-under steps of dark and less dark tows.
    auto t = std::make_shared<Texture>("CarbonWeave", 32, 32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // Blocks of 4 by 4 pixels alternate like a chessboard. The texture is 8 blocks wide, an
        // even number, so the pattern carries on without a seam when it repeats.
        bool warp = ((x / 4 + y / 4) % 2) == 0;
        // Each block brightens along its own tow: 0.18 to 0.225 across x for one direction, 0.1 to
        // 0.145 across y for the other. That small ramp makes the strands look rounded.
        float shade =
            warp ? 0.18f + 0.06f * static_cast<float>((x % 4)) / 4 : 0.1f + 0.06f * static_cast<float>((y % 4)) / 4;
        t->SetPixel(x, y, {shade, shade, shade * 1.05f, 1});
      }
    t->Apply();
    return t;
  });
  resources.RegisterAsset<Texture>("Textures/LensFlare", [] {
    return RadialTexture("LensFlare", 64, [](float r) {
      // A narrow bright core plus a wide faint halo. At r = 0.2 they add up to 0.49 + 0.28 = 0.77;
      // in the centre the sum is 1.35 and is clamped to 1.
      float core = std::exp(-r * r * 18), halo = Clamp01(1 - r) * 0.35f;
      return Color{1, 1, 1, Clamp01(core + halo)};
    });
  });
}

void RegisterCarMaterials(Resources& resources) {
  Register(resources, "CarMaterials/rim", [] { return Lit("rim", {0.75f, 0.75f, 0.77f, 1}, 0.8f, 0.6f); });
  Register(resources, "CarMaterials/tire_side", [] { return Lit("tire_side", {0.07f, 0.07f, 0.075f, 1}, 0.25f, 0); });
  Register(resources, "CarMaterials/tire", [] { return Lit("tire", {0.045f, 0.045f, 0.05f, 1}, 0.12f, 0); });
  Register(resources, "CarMaterials/disk", [] { return Lit("disk", {0.55f, 0.55f, 0.56f, 1}, 0.6f, 0.9f); });
  Register(resources, "CarMaterials/diskDiffuse", [] {
    return Lit("diskDiffuse", {0.2f, 0.2f, 0.21f, 1}, 0.3f, 0.3f);
  });
  Register(resources, "CarMaterials/WheelsLOD", [] { return Lit("WheelsLOD", {0.1f, 0.1f, 0.1f, 1}, 0.2f, 0); });
  // Factories that need a texture capture the resources by reference and load it when they run.
  // Materials without a texture need no capture.
  Register(resources, "CarMaterials/carled", [&resources] {
    auto m = std::make_shared<Material>("carled", "Projector/Additive");
    m->SetColor({0.1f, 0.6f, 1, 1});
    m->SetMainTexture(resources.LoadAsset<Texture>("Textures/CarLed"));
    return m;
  });
  Register(resources, "CarMaterials/shadow", [&resources] {
    auto m = std::make_shared<Material>("shadow", "Projector/Shadow");
    m->SetColor({0, 0, 0, 1});
    m->SetFloat("_Alpha", 0.8f);
    m->SetMainTexture(resources.LoadAsset<Texture>("Textures/CarShadow"));
    return m;
  });
  Register(resources, "CarMaterials/shadowPlane", [&resources] {
    auto m = std::make_shared<Material>("shadowPlane", "Unlit/Multiply");
    m->SetColor({1, 1, 1, 1});
    m->SetMainTexture(resources.LoadAsset<Texture>("Textures/CarShadowPlane"));
    // Below the glass queue of 3000, which keeps the ground shadow ahead of the transparent
    // windows in queue order.
    m->renderQueue = 2500;
    return m;
  });
  // The parts the paint screens colour; the garage puts each car's stored colours on them.
  Register(resources, "CarMaterials/hood", [] { return Lit("hood", {0.8f, 0.8f, 0.8f, 1}, 0.85f, 0.3f); });
  Register(resources, "CarMaterials/roof", [] { return Lit("roof", {0.8f, 0.8f, 0.8f, 1}, 0.85f, 0.3f); });
  Register(resources, "CarMaterials/spoiler", [] { return Lit("spoiler", {0.8f, 0.8f, 0.8f, 1}, 0.85f, 0.3f); });
  Register(resources, "CarMaterials/caliper", [] { return Lit("caliper", {0.8f, 0.1f, 0.1f, 1}, 0.7f, 0.2f); });
  Register(resources, "CarMaterials/window", [] { return Glass("window", {0.05f, 0.07f, 0.08f, 0.35f}); });
  // Slightly more opaque than the windscreen's "window" (0.45 against 0.35), and a separate
  // material so that it can be tinted on its own.
  Register(resources, "CarMaterials/sideBackWindow", [] {
    return Glass("sideBackWindow", {0.05f, 0.07f, 0.08f, 0.45f});
  });

  Register(resources, "CarMaterials/carbon", [&resources] {
    auto m = Lit("carbon", {0.35f, 0.35f, 0.37f, 1}, 0.9f, 0.2f);
    m->SetMainTexture(resources.LoadAsset<Texture>("Textures/CarbonWeave"));
    // The weave repeats 12 times per unit of texture coordinates, which is 12 * 8 = 96 blocks;
    // without this the strands would look far too coarse on a car part.
    m->SetTextureScale(Material::kMainTexture, {12, 12});
    return m;
  });
  Register(resources, "CarMaterials/trim", [] { return Lit("trim", {0.05f, 0.05f, 0.055f, 1}, 0.3f, 0); });
  Register(resources, "CarMaterials/chrome", [] { return Lit("chrome", {0.85f, 0.86f, 0.88f, 1}, 0.95f, 1); });
  Register(resources, "CarMaterials/headlamp", [] { return Lamp("headlamp", {0.95f, 0.95f, 0.9f, 1}, 0.6f); });
  Register(resources, "CarMaterials/indicator", [] { return Lamp("indicator", {1, 0.55f, 0.05f, 1}, 0.3f); });
  Register(resources, "CarMaterials/reverse", [] { return Lamp("reverse", {0.9f, 0.9f, 0.9f, 1}, 0.15f); });
  Register(resources, "CarMaterials/plate", [] {
    return Lit("plate", {0.92f, 0.92f, 0.88f, 1}, 0.4f, 0, "Car/Plate");
  });
  Register(resources, "CarMaterials/seat", [] { return Lit("seat", {0.16f, 0.15f, 0.14f, 1}, 0.2f, 0); });
  Register(resources, "CarMaterials/skin", [] { return Lit("skin", {0.85f, 0.65f, 0.5f, 1}, 0.3f, 0); });
  Register(resources, "Misc/SkidMat", [] {
    auto m = std::make_shared<Material>("SkidMat", "Particles/Multiply");
    m->SetColor({0.1f, 0.1f, 0.1f, 0.6f});
    return m;
  });
}

// Call once per car, in addition to the shared materials. The id and the stock colour are copied
// into the factories, because those can run after the catalogue entry passed in here is gone.
void RegisterCarOwnMaterials(Resources& resources, const CarCatalogueEntry& car) {
  std::string id(car.carID);
  Register(resources, game::BrakeLightMaterialPath(id), [id] {
    auto m = Lamp("BrakeLight_" + id, {0.85f, 0.03f, 0.02f, 1}, 1.0f);
    return m;
  });
  Color stock = car.stockColor;
  Register(resources, CarPaintPath(id), [&resources, id, stock] {
    auto m = Lit("Paint_" + id, stock, 0.8f, 0.35f);
    // White is the neutral value for a colour that multiplies, so the stock look starts without a
    // tint on the overlay.
    m->SetColor("_OverlayColor", {1, 1, 1, 1});
    // Always a vinyl texture, the stock one (clear) at first: the paint shader lays the texture
    // over the colour by its alpha.
    m->SetMainTexture(resources.LoadAsset<Texture>(CamouflageVinylPath(id, 0)));
    return m;
  });
}

}  // namespace cw::content
