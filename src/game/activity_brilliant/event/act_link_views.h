// The pages that lead elsewhere: the king-city contest's showcase, the treasure-hunt, fashion, boss-showcase and
// server-wide boss links, and the double-experience and teleport pages. None sends a request of its own; their
// refreshes change nothing.
#pragma once

#include <memory>
#include <optional>

#include "game/activity_brilliant/act_base_view.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/showcase.h"
#include "gameui/widgets/model_animate.h"

namespace tavo {

// The king-city contest: two reward lists and the role's figure in the contest's look, with a title effect above.
class WCZBView : public ActBaseView {
 public:
  WCZBView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~WCZBView() override;

  // The look for a sex: body, weapon and the title effect (1 when absent).
  struct Look {
    int body = 0;
    int weapon = 0;
    int title_eff = 1;
  };
  static Look LookOf(const Value& config, int sex);
  const Showcase& Figure() const { return figure_; }
  const Showcase& Title() const { return title_; }
  AwardList& Awards(int i) { return awards_[static_cast<size_t>(i == 2)]; }

 private:
  void InitView() override;

  std::array<AwardList, 2> awards_;
  Showcase figure_;
  Showcase title_;
};

// The treasure-hunt link: its time left, and a way to the recharge page.
class ActExploreView : public ActBaseView {
 public:
  ActExploreView(ActivityBrilliantView& window, NodePtr panel, int act_id);

 private:
  void InitView() override;
  bool UpdateSpareTime(int64_t end_time) override;
};

// The fashion link: to the recharge page or the noble page.
class FashionDrawView : public ActBaseView {
 public:
  FashionDrawView(ActivityBrilliantView& window, NodePtr panel, int act_id);

 private:
  void InitView() override;
};

// The boss showcase: the rewards, the boss and a way to the boss hall.
class Act_53_View : public ActBaseView {
 public:
  Act_53_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_53_View() override;

  const std::optional<ModelAnimate>& Boss() const { return boss_; }
  AwardList& Awards() { return awards_; }

 private:
  void InitView() override;

  AwardList awards_;
  std::optional<ModelAnimate> boss_;
};

// The server-wide boss: the boss, its time left and a way to the wild bosses, the window staying open.
class WholeNationView : public ActBaseView {
 public:
  WholeNationView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~WholeNationView() override;

  const std::optional<ModelAnimate>& Boss() const { return boss_; }

 private:
  void InitView() override;
  bool UpdateSpareTime(int64_t end_time) override;

  std::optional<ModelAnimate> boss_;
};

// One button that takes the player where the activity takes place, closing the window.
class DoubleEXPView : public ActBaseView {
 public:
  DoubleEXPView(ActivityBrilliantView& window, NodePtr panel, int act_id);

 private:
  void InitView() override;
};

class ActQMCLView : public ActBaseView {
 public:
  static constexpr int kTransportPoint = 48;
  ActQMCLView(ActivityBrilliantView& window, NodePtr panel, int act_id);

 private:
  void InitView() override;
};

class ActQMYBView : public ActBaseView {
 public:
  static constexpr int kTransportPoint = 20;
  ActQMYBView(ActivityBrilliantView& window, NodePtr panel, int act_id);

 private:
  void InitView() override;
};

}  // namespace tavo
