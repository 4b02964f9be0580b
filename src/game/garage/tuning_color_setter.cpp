/*
 * Writes the current choice straight onto shared materials, with paintingType picking the branch.
 * The picker's events arrive through SetHue and SetSaturationBrightness, which ignore their
 * argument and run ApplyColor, so the colour is read afresh from the picker. A paintingType that
 * matches no branch writes no material, yet OnColorChange is still broadcast.
 */
#include "game/garage/tuning_color_setter.h"

#include "game/core/the_manager.h"
#include "platform/render/material.h"
#include "platform/ui/color_picker.h"

namespace cw::game {

namespace {
using M = TheManager;

void WriteFinish(Material& m, Color c, float softness, float metallic) {
  m.SetColor(c);
  // Only this property takes the shared multiplier; _ReflectionGlossiness gets the plain softness.
  m.SetFloat("_Glossiness", softness * M::softnessMultiplier);
  m.SetFloat("_ReflectionGlossiness", softness);
  m.SetFloat("_Metallic", metallic);
}
}  // namespace

ColorPicker* TuningColorSetter::Picker() const {
  if (ColorPicker* p = color.Get()) return p;
  return gameObject().GetComponent<ColorPicker>();
}

Color TuningColorSetter::PickerColor() const {
  ColorPicker* p = Picker();
  return p ? p->color() : Color::White();
}

void TuningColorSetter::ShowOnPicker(Color c) {
  if (ColorPicker* p = Picker()) p->SetColor(c);
}

void TuningColorSetter::ApplyColor() {
  const Color picked = PickerColor();
  // A material that is not there (a scene without the car's materials) is skipped, not written.
  Material* body = M::carMainMaterial.get();
  Material* part = materialToSet.get();
  // Touches the body alone and leaves its _ReflectionGlossiness as it was, unlike the branches
  // that use WriteFinish.
  if (paintingType == kFullBody) {
    if (body) {
      body->SetColor(picked);
      body->SetFloat("_Glossiness", M::softnessMultiplier * softness);
      body->SetFloat("_Metallic", metallic);
    }
  } else if (paintingType == kSinglePart) {
    if (part) WriteFinish(*part, picked, softness, metallic);
  } else if (paintingType == kMetallicFull) {
    // Metallic types take colorToSet, so moving the picker does not change their colour.
    for (Material* m : {body, M::hoodMat.get(), M::roofMat.get(), M::spoilerMat.get()})
      if (m) WriteFinish(*m, colorToSet, softness, metallic);
  } else if (paintingType == kMetallicSingle) {
    if (part) WriteFinish(*part, colorToSet, softness, metallic);
  } else if (paintingType == kWindows) {
    for (Material* m : {M::windowMat.get(), M::sideBackWindowMat.get()})
      if (m) m->SetColor(picked);
  } else if (paintingType == kVinyl) {
    // A separate colour property, so tinting the vinyl leaves the body's own paint colour intact.
    if (body) body->SetColor("_OverlayColor", picked);
  } else if (paintingType == kCarLed) {
    if (part) part->SetColor(picked);
  }
  // Nothing needs to hear it: a swatch or a read-out may follow the colour.
  ColorPicker* p = Picker();
  // Without a picker the message still goes out, carrying a null object.
  OpArg picker = p ? &p->gameObject() : static_cast<GameObject*>(nullptr);
  if (GameObject* parent = gameObject().parentObject()) parent->BroadcastMessageOptional("OnColorChange", picker);
}

void TuningColorSetter::SetHue(float /*hue*/) { ApplyColor(); }
void TuningColorSetter::SetSaturationBrightness(std::string /*point*/) { ApplyColor(); }

}  // namespace cw::game
