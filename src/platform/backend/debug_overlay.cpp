/*
 * Shows three ImGui windows for looking into a running game: frame timings and render counts, the
 * tree of game objects, and chosen keys of the profile store. RecordFrame feeds a ring of timings
 * whether or not the overlay is visible, so the graph has history when it opens. Draw must run
 * inside an ImGui frame and reads the engine's state afresh each time. Only the quality slider
 * changes the game; the watched keys belong to the overlay.
 */
#include "platform/backend/debug_overlay.h"

#include <imgui.h>

#include <algorithm>
#include <numeric>

#include "platform/backend/scene_renderer.h"
#include "platform/core/engine.h"
#include "platform/render/render_system.h"
#include "platform/store/key_value_store.h"

namespace cw {

void DebugOverlay::RecordFrame(float frameSeconds, float engineSeconds) {
  frameMs_[static_cast<size_t>(next_)] = frameSeconds * 1000;
  engineMs_[static_cast<size_t>(next_)] = engineSeconds * 1000;
  // After the step next_ points at the oldest entry, the one to be overwritten next.
  next_ = (next_ + 1) % kHistory;
}

void DebugOverlay::Draw(Engine& engine, const RenderStats& stats, const WindowInfo& window) {
  if (!visible) return;
  DrawFrameWindow(engine, stats, window);
  DrawObjectWindow(engine);
  DrawProfileWindow(engine);
}

void DebugOverlay::DrawFrameWindow(Engine& engine, const RenderStats& stats, const WindowInfo& window) {
  // Applies only while ImGui has no stored placement for the window, so one the user has moved
  // stays put.
  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({340, 330}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Frame")) {
    float sum = std::accumulate(frameMs_.begin(), frameMs_.end(), 0.0f);
    float worst = *std::max_element(frameMs_.begin(), frameMs_.end());
    float average = sum / kHistory;
    float engineAverage = std::accumulate(engineMs_.begin(), engineMs_.end(), 0.0f) / kHistory;
    // The rate comes from the mean frame time, not from a mean of rates: frames of 10 and 30 ms
    // give 20 ms and 50 fps.
    ImGui::Text("%.2f ms (%.0f fps), worst %.2f ms", average, average > 0 ? 1000 / average : 0.0f, worst);
    ImGui::Text("engine frame %.2f ms", engineAverage);
    // Starting at next_ puts the oldest frame on the left and the newest on the right. The scale
    // stays at 33.4 ms until a slower frame stretches it.
    ImGui::PlotLines("##frames", frameMs_.data(), kHistory, next_, nullptr, 0, std::max(33.4f, worst), {-1, 60});
    ImGui::Separator();
    ImGui::Text("cameras %d  draws %d  triangles %d", stats.cameras, stats.drawCalls, stats.triangles);
    ImGui::Text("culled %d  shadow casters %d", stats.culled, stats.shadowCasters);
    ImGui::Text("lights %d  particles %d", stats.lights, stats.particles);
    ImGui::Separator();
    ImGui::Text("%d x %d px, %s, vsync %s", window.pixelWidth, window.pixelHeight, window.videoDriver.c_str(),
                window.vsync ? "on" : "off");
    ImGui::TextWrapped("%s", window.glRenderer.c_str());
    ImGui::Text("audio %s, controllers %d", window.audioDriver.c_str(), window.controllers);
    ImGui::Text("scene %s, time scale %.2f", engine.activeSceneName().c_str(), engine.time().timeScale);
    if (auto* render = engine.GetSystem<RenderSystem>()) {
      int level = render->quality.level();
      if (ImGui::SliderInt("quality", &level, 0, QualitySettings::kLevelCount - 1)) render->quality.SetLevel(level);
    }
  }
  // ImGui wants End for every Begin, even when Begin returns false for a collapsed window.
  ImGui::End();
}

// Draws one object and, while its node is open, its children by recursion; closed branches cost
// nothing further.
void DebugOverlay::DrawObject(GameObject& object) {
  ImGuiTreeNodeFlags flags = object.children().empty() ? ImGuiTreeNodeFlags_Leaf : 0;
  if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, {0.55f, 0.55f, 0.55f, 1});
  // The node is identified by the object's id, since siblings may share a name and would then open
  // and close together.
  bool open = ImGui::TreeNodeEx(reinterpret_cast<void*>(static_cast<uintptr_t>(object.Id().Packed())), flags, "%s",
                                object.name().c_str());
  if (!object.activeInHierarchy()) ImGui::PopStyleColor();
  if (ImGui::IsItemHovered()) {
    ImGui::BeginTooltip();
    Vec3 p = object.transform().position();
    // This is the object's own flag, so a greyed object can read "active" when a parent is
    // switched off.
    ImGui::Text("tag %s, layer %d, %s", object.tag().c_str(), object.layer(),
                object.activeSelf() ? "active" : "inactive");
    ImGui::Text("position %.2f %.2f %.2f", p.x, p.y, p.z);
    for (auto& c : object.components())
      ImGui::BulletText("%.*s%s", static_cast<int>(c->TypeName().size()), c->TypeName().data(),
                        c->enabled() ? "" : " (off)");
    ImGui::EndTooltip();
  }
  if (open) {
    for (auto& child : object.children()) DrawObject(*child);
    // Needed for each node that returned open, leaves included, or the indentation and id stack
    // would run on into the next object.
    ImGui::TreePop();
  }
}

void DebugOverlay::DrawObjectWindow(Engine& engine) {
  ImGui::SetNextWindowPos({360, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({320, 420}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Objects")) {
    if (Scene* scene = engine.activeScene();
        scene && ImGui::CollapsingHeader(scene->name().c_str(), ImGuiTreeNodeFlags_DefaultOpen))
      for (auto& root : scene->roots()) DrawObject(*root);
    if (ImGui::CollapsingHeader("kept between scenes"))
      for (auto& root : engine.persistentScene().roots()) DrawObject(*root);
  }
  ImGui::End();
}

void DebugOverlay::DrawProfileWindow(Engine& engine) {
  ImGui::SetNextWindowPos({690, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({300, 260}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Profile")) {
    KeyValueStore* store = engine.services().store;
    if (!store) {
      ImGui::TextUnformatted("no profile in this run");
    } else {
      // Enter adds the key; empty text and keys already watched are not added.
      if (ImGui::InputText("key", keyBuffer_, sizeof keyBuffer_, ImGuiInputTextFlags_EnterReturnsTrue) &&
          keyBuffer_[0]) {
        std::string key = keyBuffer_;
        if (std::find(watchedKeys_.begin(), watchedKeys_.end(), key) == watchedKeys_.end()) watchedKeys_.push_back(key);
        keyBuffer_[0] = 0;
      }
      ImGui::TextDisabled("type a key and press Enter to watch it");
      for (size_t i = 0; i < watchedKeys_.size(); ++i) {
        const std::string& key = watchedKeys_[i];
        // Each row's button has the same label, so the row index keeps their ids apart.
        ImGui::PushID(static_cast<int>(i));
        bool remove = ImGui::SmallButton("x");
        ImGui::SameLine();
        if (!store->HasKey(key)) {
          ImGui::Text("%s: (not set)", key.c_str());
        } else {
          // The store does not say a key's kind: show every reading.
          ImGui::Text("%s: int %d, float %g, \"%s\"", key.c_str(), store->GetInt(key), store->GetFloat(key),
                      store->GetString(key).c_str());
        }
        ImGui::PopID();
        // Erasing waits until the row is finished, because key refers into the vector. The loop
        // then stops as the indices have shifted; the rows after it are missing for this one
        // frame.
        if (remove) {
          watchedKeys_.erase(watchedKeys_.begin() + static_cast<long>(i));
          break;
        }
      }
    }
  }
  ImGui::End();
}

}  // namespace cw
