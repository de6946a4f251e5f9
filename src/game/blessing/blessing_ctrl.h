// The controller of the blessing and fortune: it keeps BlessingData current from the server's three messages, sends
// the prayers and the fortune requests, and owns the blessing window, its prayer page and the share list.
#pragma once

#include <cstdint>
#include <memory>

#include "game/blessing/blessing_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class BlessingView;
class MakeVowView;
class SharelistView;

class BlessingCtrl : public BaseController, public Singleton<BlessingCtrl> {
 public:
  BlessingCtrl();
  ~BlessingCtrl();

  // 2 prays kind 1, 3 kind 2.
  static void SendBlessData(int msg_id);
  // 1 draws a new fortune, 2 shares it with the friend `role_id`, 3 accepts the share `fx_index`, 4 tells that the
  // share list closed.
  static void SendFortune(int fortune_type, int64_t role_id = 0, int fx_index = 0);

  SharelistView& GetSharelistView() { return *share_view_; }

 private:
  void OnIssuePrayData(const SCIssuePrayData& message) { data_.SetMakeVowData(message); }
  void OnFortuneData(const SCFortuneData& message) { data_.SetFortuneData(message); }
  void OnShareData(const SCFortuneShareData& message);

  BlessingData data_;
  std::unique_ptr<SharelistView> share_view_;
  std::unique_ptr<BlessingView> view_;
  std::unique_ptr<MakeVowView> vow_view_;
};

}  // namespace tavo
