#pragma once
// Small helpers shared by the MenuController's files; not for use elsewhere.
#include <memory>
#include <string_view>

#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"

namespace cw::game::menu_parts {

using M = TheManager;

inline constexpr std::string_view kGeneralClickPath = "Audios/GeneralClick";
inline constexpr std::string_view kCrashHumanFolder = "Audios/CrashHuman/";
inline constexpr std::string_view kSmallCrashPath = "Audios/SmallCrash";
inline constexpr std::string_view kTpsMode = "TPS";
inline constexpr int kReverseGearShown = -1;
inline constexpr float kLeaveFadeSeconds = 0.3f;  // real time the fade plays before the load

// A screen-sized target with a 24-bit depth buffer for the gameplay camera.
inline std::shared_ptr<RenderTexture> NewScreenTexture(const Camera& camera) {
  return std::make_shared<RenderTexture>("GameplayFrame", camera.pixelWidth(), camera.pixelHeight(), 24);
}

}  // namespace cw::game::menu_parts
