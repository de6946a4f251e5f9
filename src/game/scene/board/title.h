// A role's title, shown as its animated effect.
#pragma once

#include "engine/widgets/x_layout.h"

namespace tavo {

// The view stays in its parent when the title is deleted.
class Title {
 public:
  Title();

  const std::shared_ptr<XLayout>& GetView() const { return view_; }
  void SetVisible(bool visible) { view_->setVisible(visible); }
  void SetPosition(Vec2 position) { view_->setPosition(position); }
  void SetScale(float scale) { view_->setScale(scale); }

  // An id below 0 hides it. A customised title looks as `role_id` has it, or else as the main role does.
  void SetTitleId(int title_id, std::optional<uint32_t> role_id = {});
  int GetTitleId() const { return title_id_; }
  void CreateTitleEffect(int effect_id);
  // Greys what is shown now; the next title is in colour again.
  void MakeGray(bool grey);
  void RemoveAll();

 private:
  std::shared_ptr<XLayout> view_;
  int title_id_ = -1;
  std::optional<uint32_t> role_id_;
};

}  // namespace tavo
