// A quick-time event: three circles at random places, all to be pressed before the server's deadline.
#pragma once

#include "base/singleton.h"
#include "game/common/xui_base_view.h"
#include "game/sysmsg/qte_data.h"

namespace tavo {

class QteView : public XuiBaseView, public Singleton<QteView> {
 public:
  static constexpr float BUTTON_WIDTH = 104;
  static constexpr float BUTTON_GAP = 104;

  QteView();

  // Right after Open. A deadline that has passed closes the view without an answer.
  void SetQteData(const QteData& data);
  void SetCurrentQteType(QteType type) { cur_qte_type_ = type; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void ClickCircle(Node& button);
  void Answer(bool success);

  QteType cur_qte_type_ = QteType::QTE_TYPE_INVALID;
  HandleRef delay_timer_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
