// The raw-stone appraisal of act 96, a page of the activity windows (the appraisal window is AuthenticateView): a
// set of up to eight stones, each appraised alone or all together for a free appraisal, an appraisal item or, when
// the items run short, a currency; a new set for a price, or free once all eight are open. Free appraisals accrue
// with time online. The appraisals made unlock gift boxes along a bar, and a record lists what players appraised.
#pragma once

#include <map>
#include <memory>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class ActBaseCell;
class Alert;

class ActAuthenticateView : public ActBaseView {
 public:
  static constexpr int kStones = 8;

  class YSDrawRecordRender : public Render<ActRecord> {
   public:
    static constexpr Size kMinSize{310, 48};
    // The line of a record {name, item name}.
    static std::string LineOf(const ActRecord& row);
    void SetMaxCount(int count) { max_count_ = count; }

   private:
    void CreateChildCallBack() override;
    void OnFlush(const ActRecord& row) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
    std::shared_ptr<XRichText> rich_;
    int max_count_ = 0;
  };

  class BoxItemRender : public Render<AppraisalBox> {
   private:
    void CreateChildCallBack() override;
    void OnFlush(const AppraisalBox& box) override;
    NodePtr CreateSelectEffect() override { return nullptr; }
  };

  ActAuthenticateView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActAuthenticateView() override;

  // The page, from 1, of the first box not claimed; the last page when every box is.
  static int PageToShow(const std::vector<AppraisalBox>& boxes, int per_page);
  // The confirmation of appraising every unopened stone; none when the request goes at once.
  static std::optional<std::string> AppraiseAllText();
  // The same for one stone.
  static std::optional<std::string> AppraiseOneText();
  static void OnClickRewardListener(const AppraisalBox& box);
  void OnClickOneListener(int n);
  void OnClickAuthAllBtn();
  Alert* Confirm() const { return alert_.get(); }
  int CurrentPage() const;
  bool HasBoxGrid() const;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  bool UpdateSpareTime(int64_t end_time) override;
  void Ask(const std::string& text, int index, int tag);
  void CreateBoxGridScroll();

  std::unique_ptr<Ui> ui_;
  std::unique_ptr<Alert> alert_;
};

}  // namespace tavo
