#pragma once
#include <memory>

#include "content/worlds/challenge_catalogue.h"
#include "content/worlds/road_graph.h"
#include "platform/core/game_object.h"

namespace cw {
class Engine;
}

namespace cw::content {

// Registers "Events/EventStarters/{L}/{kind}/{i}" and the layouts "Events/{L}/{folder}/{i}_{kind}"
// of every Freeroam2 challenge for levels 0..4.
void RegisterFreeroamChallenges(Engine& engine, std::shared_ptr<const RoadGraph> graph);

// A start: root "<Kind>Start<i>" at the placement point; "Trigger" (tag "event", or
// "speedCamera" with its SpeedCameraKeeper and child 0 "IconRotator") with the EventProperties,
// its box 6 m behind the origin; "InfoTrigger" (tag "eventInfoTrigger"); "Model".
std::unique_ptr<GameObject> BuildStarter(const ChallengeKind& kind, int index, int level, const ChallengePlan& plan,
                                         float roadWidth);
// A layout: root "<i>_<Kind>" with a CheckPointKeeper over children "Checkpoint<k>", plus the
// parkour course (unless the world has its own, as "Stunt") or the smash-show boxes.
std::unique_ptr<GameObject> BuildLayout(const ChallengeKind& kind, int index, int level, const ChallengePlan& plan,
                                        bool buildParkourCourse = true);

}  // namespace cw::content
