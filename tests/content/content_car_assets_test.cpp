// The car assets every build and garage screen loads by path: models that look like their own
// cars, rims, tyres, vinyls, add-on parts, materials and effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/cars/body_parts.h"
#include "content/cars/car_body.h"
#include "content/cars/car_design.h"
#include "content/cars/vinyl_textures.h"
#include "content_car_fixture.h"
#include "game/car/car_assembly.h"
#include "game/car/car_asset_paths.h"
#include "game/car/car_material_paths.h"
#include "game/car/part_properties.h"
#include "game/car/stock_car_properties.h"
#include "game/core/stored_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/vehicle/chase_camera.h"

namespace cw::content {
namespace {

// Loads car assets by the paths the game uses and checks what the loaded objects hold: part
// numbers, prices and purchase names, texture coverage, material properties and mesh geometry. The
// catalogue drives the per-car tests: its IDs become paths, and the record on the loaded model
// leads on to rims, vinyls and paint. Names that mark purchases are gathered in sets across cars,
// since they share one key space with the game's stored keys. No car is built or driven here; the
// tests read the shared templates.
class CarAssets : public cw::testing::CarContentFixture {
 protected:
  Resources& res() { return engine->resources(); }
  // Reads the record from the loaded model template. Null means either that there is no model at
  // the path or that the model has no record; the caller can't tell which.
  game::StockCarProperties* Record(std::string_view id) {
    GameObject* model = res().Load(game::CarPrefabPath(id));
    return model ? model->GetComponent<game::StockCarProperties>() : nullptr;
  }
  // Collects the game's own keys. A part or vinyl named like one of them would make a purchase
  // overwrite that stored value.
  std::set<std::string_view> StoredKeyNames() const {
    std::set<std::string_view> names;
    for (const game::StoredKeyInfo& k : game::kStoredKeys) names.insert(k.name);
    return names;
  }
};

// Mean opacity from 0 to 1: alpha over 255, averaged over the pixels. Half the pixels at 255 and
// half at 0 give 0.5. A texture without pixels gives 0/0, which fails every comparison the tests
// make.
float Coverage(const Texture& t) {
  double sum = 0;
  for (const Color32& p : t.pixels()) sum += p.a / 255.0;
  return static_cast<float>(sum / static_cast<double>(t.pixels().size()));
}

TEST_F(CarAssets, EveryCarOffersFiveRimsWithTheirOwnNumbersPricesAndMarkers) {
  const auto keys = StoredKeyNames();
  std::map<std::string, std::string> markerOfPart;  // one design, one marker, on every car
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    SCOPED_TRACE(std::string(car.carID));
    game::StockCarProperties* record = Record(car.carID);
    ASSERT_NE(record, nullptr);
    ASSERT_GE(record->rims.size(), 5u);
    std::set<std::string> numbers;
    bool stockOffered = false;
    for (const Ref<GameObject>& rim : record->rims) {
      ASSERT_TRUE(rim);
      auto* part = rim->GetComponent<game::PartProperties>();
      ASSERT_NE(part, nullptr);
      EXPECT_TRUE(numbers.insert(part->partNo).second) << part->partNo << " twice";
      EXPECT_GT(part->price, 0);
      EXPECT_FALSE(part->name.empty());
      EXPECT_FALSE(keys.count(part->name)) << part->name << " is a stored key";
      // emplace adds the marker only when the part number is new. Otherwise the iterator points at
      // the marker an earlier car gave, and the next line compares the two, so a rim carries the
      // same purchase name on every car.
      auto [it, fresh] = markerOfPart.emplace(part->partNo, part->name);
      EXPECT_EQ(it->second, part->name);
      // The record names its stock rim by number alone, so one of the offered parts has to carry
      // that number.
      stockOffered |= part->partNo == record->stockRimID;
      EXPECT_NE(rim->GetComponent<MeshFilter>(), nullptr);
    }
    EXPECT_TRUE(stockOffered) << "stock rim " << record->stockRimID;
  }
  std::set<std::string> markers;
  // The other direction: if two part numbers shared a marker, buying one rim would mark the other
  // as bought too.
  for (auto& [part, marker] : markerOfPart) EXPECT_TRUE(markers.insert(marker).second) << marker;
}

TEST_F(CarAssets, TyresComeInEverySizeInOrder) {
  std::vector<GameObject*> tyres = res().LoadAll(game::TireFolder("Standard"));
  // The counts must agree before the loop uses one index for both lists.
  ASSERT_EQ(tyres.size(), kTireSizeIDs.size());
  for (size_t i = 0; i < tyres.size(); ++i) {
    auto* part = tyres[i]->GetComponent<game::PartProperties>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->partNo, kTireSizeIDs[i]);
    // The pointers are equal, so loading the folder and loading the single path give one shared
    // template, not two copies.
    EXPECT_EQ(tyres[i], res().Load(game::TirePath("Standard", kTireSizeIDs[i])));
    // The same outside for every size; the bore follows the rim.
    const Bounds& b = tyres[i]->GetComponent<MeshFilter>()->sharedMesh->bounds();
    // extents is half the box, so its y is the tyre's outer radius.
    EXPECT_NEAR(b.extents.y, kStandardWheelRadius, 0.002f);
  }
}

TEST_F(CarAssets, VinylFamiliesStartClearAndHoldSixEach) {
  for (std::string_view folder : {"Vinyls/Plain/", "Vinyls/Colorful/"}) {
    SCOPED_TRACE(std::string(folder));
    auto textures = res().LoadAllAssets<Texture>(folder);
    ASSERT_GE(textures.size(), 6u);
    // Fully clear means alpha 0 in every pixel. Code that treats index 0 as "no vinyl" depends on
    // this entry coming first, and the name order checked below is what keeps it there.
    EXPECT_FLOAT_EQ(Coverage(*textures[0]), 0) << "entry 0 is no vinyl";
    std::set<std::string> names;
    for (size_t i = 0; i < textures.size(); ++i) {
      EXPECT_TRUE(names.insert(textures[i]->name()).second);
      if (i > 0) {
        EXPECT_GT(Coverage(*textures[i]), 0.03f) << textures[i]->name();
      }
    }
    EXPECT_TRUE(
        std::is_sorted(textures.begin(), textures.end(), [](auto& a, auto& b) { return a->name() < b->name(); }));
  }
}

TEST_F(CarAssets, EveryCarHasItsOwnCamouflageListStartingWithItsStockVinyl) {
  const auto keys = StoredKeyNames();
  std::set<std::string> names;
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    SCOPED_TRACE(std::string(car.carID));
    game::StockCarProperties* record = Record(car.carID);
    ASSERT_GE(record->texture.size(), 4u);
    EXPECT_EQ(record->texture[0]->name(), VinylTextureName(car.carID, 0));
    EXPECT_EQ(record->mat->mainTexture(), record->texture[0]) << "the paint starts with the stock vinyl";
    for (size_t i = 0; i < record->texture.size(); ++i) {
      ASSERT_TRUE(record->texture[i]);
      // The set outlives the car loop, so a name is compared with those of all earlier cars and
      // not just with its neighbours in this list.
      EXPECT_TRUE(names.insert(record->texture[i]->name()).second) << "a purchase key shared between cars";
      EXPECT_FALSE(keys.count(record->texture[i]->name()));
      if (i > 0) {
        // A coverage of 1 needs full alpha practically everywhere. Entry 0 is left out because it
        // is the stock vinyl.
        EXPECT_FLOAT_EQ(Coverage(*record->texture[i]), 1) << "camouflage covers the whole body";
      }
    }
  }
}

TEST_F(CarAssets, EveryCarHasThreeSpoilersAndThreeHoods) {
  const auto keys = StoredKeyNames();
  std::set<std::string> markers;
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    SCOPED_TRACE(std::string(car.carID));
    // Spoilers and hoods share one marker set, so a spoiler and a hood can't have the same
    // purchase name, even on different cars.
    for (const std::string& folder : {game::CarSpoilersFolder(car.carID), game::CarHoodsFolder(car.carID)}) {
      std::vector<GameObject*> parts = res().LoadAll(folder);
      ASSERT_GE(parts.size(), 3u) << folder;
      for (GameObject* p : parts) {
        auto* props = p->GetComponent<game::PartProperties>();
        ASSERT_NE(props, nullptr);
        EXPECT_TRUE(markers.insert(props->name).second) << props->name;
        EXPECT_FALSE(keys.count(props->name));
        // A mesh without triangles would load and pass the checks above, yet show nothing on the
        // car.
        EXPECT_GT(p->GetComponent<MeshFilter>()->sharedMesh->triangleCount(), 0);
      }
    }
    // The stock spoiler's number is the new-car default.
    EXPECT_EQ(res().LoadAll(game::CarSpoilersFolder(car.carID))[0]->GetComponent<game::PartProperties>()->partNo,
              "010");
  }
}

TEST_F(CarAssets, SharedMaterialsAndEffectsExist) {
  for (std::string_view path :
       {game::car_materials::kRim, game::car_materials::kTireSide, game::car_materials::kDisk,
        game::car_materials::kDiskDiffuse, game::car_materials::kWheelsLOD, game::car_materials::kCarLed,
        game::car_materials::kHood, game::car_materials::kRoof, game::car_materials::kSpoiler,
        game::car_materials::kCaliper, game::car_materials::kWindow, game::car_materials::kSideBackWindow,
        game::car_materials::kSkidMat})
    EXPECT_TRUE(res().LoadAsset<Material>(path)) << path;
  // These two materials belong to one car each: the brake light is found by a path made from the
  // car's ID, the paint through the model's record.
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    auto brake = res().LoadAsset<Material>(game::BrakeLightMaterialPath(car.carID));
    ASSERT_TRUE(brake) << car.carID;
    EXPECT_TRUE(brake->HasProperty("_Intensity"));
    auto* paint = Record(car.carID)->mat.get();
    // Properties are looked up by string, so a misspelt or dropped name shows here and not as a
    // paint setting without effect.
    for (std::string_view property :
         {"_Color", "_MainTex", "_OverlayColor", "_Glossiness", "_ReflectionGlossiness", "_Metallic"})
      EXPECT_TRUE(paint->HasProperty(property)) << car.carID << " " << property;
  }
  GameObject* nos = res().Load("Misc/NosLightEffect");
  ASSERT_NE(nos, nullptr);
  // The argument true includes inactive children, so an effect that is switched off in the
  // template is found as well.
  EXPECT_NE(nos->GetComponentInChildren<ParticleSystem>(true), nullptr);
  GameObject* lamp = res().Load("Misc/HeadLight");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->GetComponent<Light>()->type, LightType::Spot);
  GameObject* shots = res().Load("Misc/CinematicCameraPositions");
  ASSERT_NE(shots, nullptr);
  EXPECT_GE(shots->transform().childCount(), 2);
  GameObject* gravel = res().Load("Misc/OffroadSound");
  ASSERT_NE(gravel, nullptr);
  ASSERT_NE(gravel->GetComponent<AudioSource>(), nullptr);
  EXPECT_GT(gravel->GetComponent<AudioSource>()->clip->length(), 0);
  GameObject* rig = res().Load(game::CarAssembly::kChaseCameraPath);
  ASSERT_NE(rig, nullptr);
  EXPECT_NE(rig->GetComponent<ChaseCamera>(), nullptr);
  EXPECT_NE(rig->GetComponentInChildren<Camera>(true), nullptr);
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    EXPECT_NE(res().Load(game::CarPartsSimplePath(car.carID)), nullptr) << car.carID;
    EXPECT_NE(res().Load(game::CarShadowPath(car.carID)), nullptr) << car.carID;
  }
}

// Styles are counted and bodies are also measured, because two cars of different styles could
// still come out at the same size.
TEST_F(CarAssets, EveryCarHasAShapeOfItsOwn) {
  std::set<BodyStyle> styles;
  std::vector<std::pair<std::string, Vec3>> sizes;
  int index = 0;
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    // The design takes the car's place in the catalogue as well as its ID, so index has to advance
    // once per car, in catalogue order.
    CarDesign d = DesignForCar(car.carID, index++);
    styles.insert(d.style);
    GameObject* model = res().Load(game::CarPrefabPath(car.carID));
    Transform* body = model->transform().Find("Chassis/Body");
    ASSERT_NE(body, nullptr);
    sizes.push_back(
        {std::string(car.carID), body->gameObject().GetComponent<MeshFilter>()->sharedMesh->bounds().size()});
  }
  EXPECT_GE(styles.size(), 8u) << "coupé, saloon, hatchback, estate, pick-up, off-roader, sports car, supercar";
  // Compares each pair once by the length of the size difference. Being 0.04 longer and 0.04 lower
  // gives about 0.057 and passes; 0.03 on one axis alone fails.
  for (size_t i = 0; i < sizes.size(); ++i)
    for (size_t j = i + 1; j < sizes.size(); ++j)
      EXPECT_GT((sizes[i].second - sizes[j].second).Length(), 0.05f) << sizes[i].first << " and " << sizes[j].first;
}

// Every triangle of a car's meshes faces the way its normals say, so nothing shows inside out.
TEST_F(CarAssets, CarMeshesFaceOutwards) {
  std::vector<std::shared_ptr<Mesh>> meshes;
  for (const CarCatalogueEntry& car : CarCatalogue()) {
    for (std::string path :
         {game::CarPrefabPath(car.carID), game::CarSpoilersFolder(car.carID), game::CarHoodsFolder(car.carID)}) {
      // A path ending in a slash is a folder and gives all its templates. Any other names a single
      // model, put into a list so that one loop serves both.
      std::vector<GameObject*> roots =
          path.back() == '/' ? res().LoadAll(path) : std::vector<GameObject*>{res().Load(path)};
      for (GameObject* root : roots)
        for (MeshFilter* f : root->GetComponentsInChildren<MeshFilter>(true)) meshes.push_back(f->sharedMesh);
    }
  }
  for (GameObject* wheel : res().LoadAll("Wheels/Rims/"))
    meshes.push_back(wheel->GetComponent<MeshFilter>()->sharedMesh);
  for (GameObject* tyre : res().LoadAll(game::TireFolder("Standard")))
    meshes.push_back(tyre->GetComponent<MeshFilter>()->sharedMesh);
  // Without this, a gathering that found next to nothing would let the loop below pass unchecked.
  ASSERT_GT(meshes.size(), 50u);
  for (const auto& mesh : meshes) {
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& idx = mesh->indices();
    // Normals are read below with vertex indices, so there has to be one for each vertex.
    ASSERT_EQ(n.size(), v.size()) << mesh->name();
    int wrong = 0;
    Vec3 firstWrong;
    // Three indices make a triangle; the condition on t + 2 stops before an incomplete one at the
    // end.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
      Vec3 a = v[idx[t]], b = v[idx[t + 1]], c = v[idx[t + 2]];
      // The winding gives the face direction: a = (0,0,0), b = (1,0,0), c = (0,1,0) gives (0,0,1).
      // Normals along +z agree with it; with b and c swapped the triangle would count as wrong.
      Vec3 face = Cross(b - a, c - a);
      // The cross product is as long as twice the area. A triangle collapsed to a line or a point
      // has no usable direction and is skipped.
      if (face.Length() < 1e-9f) continue;
      // The sum points the same way as the average normal, and only the sign of the dot product is
      // used, so it needn't be divided or normalised.
      Vec3 normal = n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]];
      // The counter is reached only for a wrong triangle, so wrong++ == 0 holds once and keeps the
      // centre of the first one for the message.
      if (Dot(face, normal) < 0 && wrong++ == 0) firstWrong = (a + b + c) / 3;
    }
    EXPECT_EQ(wrong, 0) << mesh->name() << ": " << wrong << " of " << idx.size() / 3
                        << " triangles face inwards, one at (" << firstWrong.x << ", " << firstWrong.y << ", "
                        << firstWrong.z << ")";
    // NaN compares false with everything, so a broken vertex would slip through the direction test
    // above and needs a check of its own.
    for (Vec3 p : v) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << mesh->name();
  }
}

}  // namespace
}  // namespace cw::content
