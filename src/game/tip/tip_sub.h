// One section of an item tip. It builds its nodes once, fills them again for each item, and tells its height.
#pragma once

#include <memory>

#include "base/geometry.h"
#include "base/listener.h"
#include "game/common/tip_def.h"
#include "game/common/tip_lines.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class BaseTip;
class XLayout;
class XRichText;
struct ItemConfig;

inline constexpr float kTipWidth = 470;

// The origin of a part is its lower-left corner. It lives until its window is released.
class TipSub : public Listener {
 public:
  virtual ~TipSub();

  void SetRootObj(BaseTip* window) { root_obj_ = window; }
  const std::shared_ptr<XLayout>& GetView() const { return view_; }

  // Fills the part at once, so that its height is known.
  void SetData(const ItemDataWrapper& data, EquipTip from, const TipParams& params);
  void Flush();

  float ContentHeight() const { return content_height_; }
  // A part that takes no room in the column places itself.
  bool IsIgnoreHeight() const { return is_ignore_height_; }
  virtual void AlignSelf() {}

  // Its window has closed.
  virtual void CloseCallBack() {}

 protected:
  TipSub();

  virtual void CreateChild() {}
  virtual void OnFlush() = 0;

  // Closes its window.
  void Close();
  // A hidden part leaves no gap.
  void SetShown(bool shown);
  std::shared_ptr<XRichText> AddRichText(Vec2 top_left, float width = 0);
  const ItemConfig& item_cfg() const;

  ItemDataWrapper data_;
  EquipTip from_view_ = EquipTip::FROM_NORMAL;
  TipParams handle_param_t_;

  std::shared_ptr<XLayout> view_;
  float content_height_ = 0;
  bool is_ignore_height_ = false;

 private:
  BaseTip* root_obj_ = nullptr;
  bool is_created_ = false;
};

}  // namespace tavo
