// The appraisal messages, the one appraisal request, and the appraisal page, its tips and the re-roll window.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/authenticate/authenticate_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class AuthenticateView;
class AuthenticateTipView;
class PreviewAttrTip;
class XilianView;

class AuthenticateCtrl : public BaseController, public Singleton<AuthenticateCtrl> {
 public:
  AuthenticateCtrl();
  ~AuthenticateCtrl();

  // `equip_index` is the base slot. A re-roll has no lock flags.
  static void SendAuthenticateReq(int jd_event, int equip_index, int jd_type, std::optional<int> attr_index,
                                  std::optional<int> jl_index, std::optional<std::vector<int>> lock_list);
  void OpenTip(const ItemDataWrapper& equip);
  // The kind 1 to 4, the piece as base slot + 1, and the line.
  static void OpenXilian(int kind, int equip_index, int line);

 private:
  AuthenticateData data_;
  std::unique_ptr<AuthenticateView> view_;
  std::unique_ptr<AuthenticateTipView> tip_;
  std::unique_ptr<XilianView> xilian_;
  std::unique_ptr<PreviewAttrTip> preview_;
};

}  // namespace tavo
