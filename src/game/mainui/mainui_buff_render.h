// A cell of the HUD's buff panel: the icon of one group of the main role's buffs.
#pragma once

#include <vector>

#include "gameui/widgets/base_render.h"
#include "protocolcommon/buff_record.h"

namespace tavo {

class XImage;

class MainuiBuffRender : public BaseRender {
 public:
  static constexpr float Size = 44;
  static constexpr int ColCount = 4;

  MainuiBuffRender();
  void SetData(std::vector<BuffInfo> group);
  const std::vector<BuffInfo>& GetData() const { return data_; }

 private:
  std::vector<BuffInfo> data_;
  std::shared_ptr<XImage> icon_;
};

}  // namespace tavo
