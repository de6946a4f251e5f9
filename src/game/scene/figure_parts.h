// What roles, humanoid monsters and humanoid NPCs share in drawing the parts around a body.
#pragma once

#include <optional>
#include <string_view>

namespace tavo {

class DrawObj;
struct LayerAnim;
namespace GameMath {
struct ResDirection;
}

// A part that changes layer as the figure turns, and leaves nothing behind on the layer before.
class FigurePart {
 public:
  void Draw(DrawObj& model, int layer, const LayerAnim& request);
  void Clear(DrawObj& model);

 private:
  std::optional<int> last_layer_;
};

// The drawing of a diamond pet, which starts over only when the drawing or its mirroring changes.
class PetFigure {
 public:
  // A UI effect, or 0 for no pet.
  void Draw(DrawObj& model, int effect_id, LayerAnim request);

 private:
  int effect_id_ = 0;
  bool flip_ = false;
};
bool IsPetFlipped(GameMath::ResDirection facing);

// The ring under a selected figure.
void ShowSelectRing(DrawObj& model, int effect_id);

// Over or under the body. A weapon goes by the facing, wings by the drawing that shows it.
int GetWuqiLayer(int prof, std::string_view action, int dir);
int GetChibangLayer(int res_dir);
// Whether that drawing shows a figure from behind.
bool IsBackView(int res_dir);
// The body that is drawn while clothes are hidden.
int GetPlainBodyResId(int sex);

}  // namespace tavo
