// The lucky card flip (act 93): a deck that shakes while deals are left; a tap deals three cards face down onto an
// ellipse, each turned by the server for the gold of its turn; a reset gathers them and ends the deal. The turns of
// all players are listed newest first.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/draw/act_brand_render.h"

namespace tavo {

class Alert;
class XButton;
class XImage;
class XRichText;

// The deck card, the three cards, the deals left, the hint and the reset button, over the card area.
class BrandGroup {
 public:
  static constexpr int kCards = 3;

  // Centred on `at`.
  BrandGroup(const NodePtr& parent, Vec2 at, Size size, const LayoutPtr& card, int zorder);
  ~BrandGroup();

  // Where card i (1 to 3) lands: on an ellipse about the middle, card 1 on top.
  static Vec2 DealtPosition(Vec2 middle, int i);

  void ShowStartBrand();
  void DealBrand(bool animate, std::function<void()> done = {});
  void PackUpBrand(bool animate, std::function<void()> done = {});
  void ReadyAllBrands(const std::vector<BrandCard>& list);
  void FlushAllBrands();
  BrandRender& GetStartBrand() { return *start_; }
  BrandRender* GetBrand(int position);
  void SetClickEvent(std::function<void(BrandRender&)> handler) { on_card_ = std::move(handler); }
  void TurnOneBrand(int position, const BrandCard& row);
  void TurnCloseAllBrand(const std::vector<BrandCard>& list);
  void Clear();

  const std::shared_ptr<XRichText>& TimesText() const { return times_; }
  const std::shared_ptr<XImage>& Hint() const { return hint_; }
  const std::shared_ptr<XButton>& ResetButton() const { return reset_; }

 private:
  NodePtr layout_;
  Vec2 middle_;
  std::unique_ptr<ActBrandRender> start_;
  std::vector<std::unique_ptr<ActBrandRender>> cards_;
  std::shared_ptr<XRichText> times_;
  std::shared_ptr<XImage> hint_;
  std::shared_ptr<XButton> reset_;
  std::function<void(BrandRender&)> on_card_;
};

class ActFlipCardView : public ActBaseView {
 public:
  ActFlipCardView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActFlipCardView() override;

  BrandGroup* Group() const { return group_.get(); }
  Alert* TurnAlert() const { return alert_.get(); }
  // The rows that the record list shows: the newest first, at most 1000.
  static std::vector<BrandRecord> ShownRecords();

  void OnClickStartBrand();
  void OnClickResetBrand();
  void OnClickBrand(BrandRender& card);

 private:
  struct Ui;

  void InitView() override;
  void AddActCommonClickEventListener() override;
  void ShowIndexView() override;
  void SwitchIndexView() override;
  void RefreshView(const Value& params) override;
  void OnFlushTopView(int64_t beg_time, int64_t end_time, const std::vector<std::string>& desc) override;
  bool UpdateSpareTime(int64_t end_time) override;

  void FlushBrand();
  void FlushRecord();
  void OpenBrand();
  void ResetBrand();
  void SendTurn(int position);

  std::unique_ptr<Ui> ui_;
  std::unique_ptr<BrandGroup> group_;
  std::unique_ptr<Alert> alert_;
};

}  // namespace tavo
