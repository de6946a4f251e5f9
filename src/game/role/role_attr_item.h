// A row of the role window's attribute list: one attribute, a pair such as current and maximum HP with a bar, or a
// range such as the lowest and highest attack.
#pragma once

#include <optional>

#include "gameui/widgets/base_render.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {

class XImage;
class XLoadingBar;
class XText;

struct RoleAttrKeys {
  OBJ_ATTR first{};
  std::optional<OBJ_ATTR> second;  // a pair's maximum
  bool operator==(const RoleAttrKeys&) const = default;
};

class RoleAttrItem : public Render<RoleAttrKeys> {
 public:
  static constexpr Size kSize{366, 24};

  RoleAttrItem();

  // The per-second refresh of the die-refresh cool-down.
  void UpdateBtnCd();

  // A pair shown with a bar: current and maximum HP, MP or inner power.
  static bool IsBarPair(const RoleAttrKeys& keys);

 protected:
  void OnFlush(const RoleAttrKeys& keys) override;
  // Rows never show a selected state.
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  std::shared_ptr<XText> name_;
  std::shared_ptr<XText> value_;
  std::shared_ptr<XImage> bg_;
  std::shared_ptr<XLoadingBar> bar_;
  Handle cd_timer;
};

}  // namespace tavo
