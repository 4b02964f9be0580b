#include "content/worlds/freeroam_objects.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace cw::content {

void AddFreeroamObjects(Engine& engine, Scene& scene, const RoadGraph& graph, const WorldPalette& palette) {
  (void)engine;
  (void)graph;
  (void)palette;
  scene.CreateObject("CarStart")->transform().SetPosition(freeroam::kCarStart);
  scene.CreateObject("EventsParent");
  scene.CreateObject("Traffic");
}

}  // namespace cw::content
