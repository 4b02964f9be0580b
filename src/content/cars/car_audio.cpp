/*
 * Copies the vehicle controller's engine pitch, engine volume and scaled skid volume to its sound
 * sources on each Update, and skips a controller or source that is absent.
 */
#include "content/cars/car_audio.h"

#include "platform/audio/audio_source.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::content {

void CarAudio::Update() {
  auto* controller = gameObject().GetComponent<VehicleController>();
  if (!controller) return;
  if (AudioSource* engine = controller->engineSound.Get()) {
    engine->pitch = controller->EngineSoundPitch();
    engine->volume = controller->EngineSoundVolume();
  }
  if (AudioSource* skid = controller->skidSound.Get()) skid->volume = controller->SkidVolume() * skidVolume;
}

}  // namespace cw::content
