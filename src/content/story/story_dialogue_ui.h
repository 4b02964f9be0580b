#pragma once

namespace cw {
class Scene;
}

namespace cw::game {
class Cutscene;
}

namespace cw::content::story {

// The story's screen parts on a canvas of their own, under the driving HUD: the opening speech
// bubble `dilgoue` (its label types with TypeWriterEffect1), the conversation panel
// `secondDilogues` (`icon` portrait and `type` line), the painted portraits `playerImage` and
// `dealerImage`, the test-drive `timer` group holding `texttime`, the route arrow group
// `arrowcanvas` (pivot, arrow, flag, distance) and the full-screen black `fadeimage`.
// Everything but the opening bubble starts hidden.
void BuildDialogueUi(Scene& scene, game::Cutscene& cutscene);

}  // namespace cw::content::story
