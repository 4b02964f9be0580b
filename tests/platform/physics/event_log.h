/*
 * Turns the physics callbacks an object receives into text lines and calls to a handler, so tests
 * can compare which events came and in what order. Enters and exits are written to the list and
 * then passed to the handler; stays reach the handler only.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace cw::testing {

// Records the physics callbacks its object receives as "Self.Kind(Other)".
class EventLog : public Behaviour<EventLog> {
 public:
  static constexpr std::string_view kTypeName = "EventLog";
  // Not owned, and may be shared by several logs to get one common order; null records nothing.
  std::vector<std::string>* lines = nullptr;
  std::function<void(const std::string& kind, GameObject& other)> onEvent;
  Collision lastCollision;

  void OnTriggerEnter(GameObject& o) override { Add("TriggerEnter", o); }
  void OnTriggerStay(GameObject& o) override { Add("TriggerStay", o, false); }
  void OnTriggerExit(GameObject& o) override { Add("TriggerExit", o); }
  void OnCollisionEnter(const Collision& c) override { Hit("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override {
    lastCollision = c;
    if (onEvent) onEvent("CollisionStay", *c.other);
  }
  void OnCollisionExit(const Collision& c) override { Hit("CollisionExit", c); }

 private:
  void Hit(const char* kind, const Collision& c) {
    // Stored before Add runs, so a handler can already read this contact.
    lastCollision = c;
    Add(kind, *c.other);
  }
  // Stays are many; they are only counted through onEvent.
  void Add(const std::string& kind, GameObject& other, bool record = true) {
    if (record && lines) lines->push_back(gameObject().name() + "." + kind + "(" + other.name() + ")");
    if (onEvent) onEvent(kind, other);
  }
};

}  // namespace cw::testing
