// The egg smashing of act 34: nine ordinary eggs and three super eggs, one smash for every charge threshold of the
// day reached. A whole egg shakes and the hammer swings at it before the smash is asked; a smashed egg shows its
// prize. Beside them the smashes left, the money to charge for the next one and a showcase of the prizes.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"

namespace tavo {

class ActBaseCell;
class XImage;

class Act_34_View : public ActBaseView {
 public:
  static constexpr int kEggs = 12;
  static constexpr int kFirstSuper = 10;

  Act_34_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_34_View() override;

  // The prize of a smashed egg at `position`: {id, count}, or none when its entry is missing.
  static std::optional<Value> PrizeOf(int position, const EggRow& row);
  // Thresholds reached today less the eggs smashed, never below 0.
  static int SmashesLeft();
  // The digit pictures of the money still to charge.
  static std::vector<std::string> GoldPictures(int64_t money);
  int AllDrawNum() const { return all_draw_num_; }
  const std::shared_ptr<XImage>& Hammer() const { return hammer_; }
  void OnClickEgg(int position);

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void PayHammer(float x, float y);

  std::unique_ptr<Ui> ui_;
  int all_draw_num_ = 0;
  std::shared_ptr<XImage> hammer_;
};

}  // namespace tavo
