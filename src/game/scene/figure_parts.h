// What roles, humanoid monsters and humanoid NPCs share in drawing the parts around a body.
#pragma once

#include <optional>
#include <string_view>

namespace tavo {

class DrawObj;
struct LayerAnim;

// A part that changes layer as the figure turns, and leaves nothing behind on the layer before.
class FigurePart {
 public:
  void Draw(DrawObj& model, int layer, const LayerAnim& request);
  void Clear(DrawObj& model);

 private:
  std::optional<int> last_layer_;
};

// Over or under the body. A weapon goes by the facing, wings by the drawing that shows it.
int GetWuqiLayer(int prof, std::string_view action, int dir);
int GetChibangLayer(int res_dir);
// Whether that drawing shows a figure from behind.
bool IsBackView(int res_dir);
// The body that is drawn while clothes are hidden.
int GetPlainBodyResId(int sex);

}  // namespace tavo
