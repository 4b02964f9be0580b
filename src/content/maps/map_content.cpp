#include "content/maps/map_content.h"

#include <memory>
#include <string>

#include "content/driving/driving_map_view.h"
#include "content/maps/map_pictures.h"
#include "content/race/race_scene.h"
#include "content/worlds/freeroam_world.h"
#include "content/worlds/stunt_world.h"
#include "game/core/scene_names.h"
#include "game/garage/map_keeper.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {

struct MapEntry {
  const char* id;
  const char* title;
  int price;
  std::string_view scene;
  void (*picture)(Scene&);  // builds what the picture shows
};

void FreeroamPicture(Scene& scene) { BuildFreeroamWorld(scene.engine(), scene); }
void StuntPicture(Scene& scene) { BuildStuntWorld(scene.engine(), scene); }
void RacePicture(Scene& scene) { race::BuildRaceWorld(scene, 0, false, ""); }

// In name order, which is the carousel's: the city first and free.
constexpr MapEntry kMaps[] = {
    {"010", "CITY", 0, game::scenes::kFreeroam, FreeroamPicture},
    {"020", "STORY", 10000, game::scenes::kStoryFreeroam, FreeroamPicture},
    {"030", "RACE", 25000, race::kRaceSceneName, RacePicture},
    {"040", "STUNT PARK", 15000, game::scenes::kStunt, StuntPicture},
};

constexpr struct { int x, y; } kMapViewSize{720, 720};  // pixels: shown at 820 × 820 canvas units

}  // namespace

void RegisterMapContent(Engine& engine) {
  Resources& resources = engine.resources();
  for (const MapEntry& map : kMaps) {
    resources.RegisterTemplate(std::string("MapObjects/") + map.id, [map] {
      auto root = std::make_unique<GameObject>(map.id);
      auto* keeper = root->AddComponent<game::MapKeeper>();
      keeper->mapID = map.id;
      keeper->mapTitle = map.title;
      keeper->mapPrice = map.price;
      keeper->mapSceneName = std::string(map.scene);
      return root;
    });
    // Drawn once per run: a release by the resources hands the same picture back next time.
    auto cached = std::make_shared<std::shared_ptr<Texture>>();
    resources.RegisterAsset<Texture>(std::string("MapTextures/") + map.id, [&engine, map, cached] {
      if (!*cached) *cached = RenderMapPicture(engine, std::string("MapTextures/") + map.id, map.picture);
      return *cached;
    });
  }
  // The open world's own map view: a larger picture of the city and how it is framed.
  const MapEntry& city = kMaps[0];
  const std::string view = std::string(kMapViewsFolder) + city.id;
  auto frame = std::make_shared<MapPictureFrame>(view + "Frame");
  auto picture = std::make_shared<std::shared_ptr<Texture>>();
  resources.RegisterAsset<Texture>(view, [&engine, city, view, frame, picture] {
    if (!*picture) *picture = RenderMapPicture(engine, view, city.picture, kMapViewSize.x, kMapViewSize.y, frame);
    return *picture;
  });
  resources.RegisterAsset<MapPictureFrame>(view + "Frame", [frame] { return frame; });
}

}  // namespace cw::content
