#pragma once

#include "content/story/story_showroom.h"

namespace cw {
class Engine;
class Scene;
}  // namespace cw

namespace cw::content::story {

// Adds the story to a world that has the driving scene's named objects ("CarStart", …): the
// Cutscene, the showroom and its people, the driving rig (which builds the test-drive car), the
// dialogue screens, the route arrow and the StoryWiring.
void AddStory(Scene& scene, ShowroomPlace place);

// "Freeroam2 2": the open world with its traffic and the story, the showroom off the western ring road.
void RegisterStoryScene(Engine& engine);

}  // namespace cw::content::story
