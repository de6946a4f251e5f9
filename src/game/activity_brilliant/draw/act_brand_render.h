// The cards of the lucky card flip: a card that turns face up and back, shakes while a deal can be started, flies
// out to its place and back to the pack; the activity's card, whose face names its prize; and a line of the flip
// records, whose player name is plain text.
#pragma once

#include <functional>
#include <memory>

#include "engine/action.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/flip_card.h"

namespace tavo {

class AnimateSprite;
class XImage;
class XRichText;

class BrandRender : public Render<BrandCard> {
 public:
  enum class State { NONE = -1, CLOSE = 0, OPEN = 1, START = 2, PACK_UP = 3, DEAL = 4 };
  static constexpr double kMoveSeconds = 0.6;

  BrandRender();
  ~BrandRender() override;

  State GetState() const { return brand_state_; }
  void SetMoveStartPos(float x, float y) { start_pos_ = {x, y}; }
  void SetMoveEndPos(float x, float y) { end_pos_ = {x, y}; }
  void SetIsStartBrand();
  // With a row: face up or down as it says, and the row becomes the card's; without: face down.
  void ReadyBrand(std::optional<BrandCard> row = std::nullopt);
  bool CanRunAction() const { return brand_state_ != State::DEAL && brand_state_ != State::PACK_UP; }
  // Flies to the dealt place or back to the pack; false, changing nothing, during a move. Without animation the
  // card is placed at once, face down.
  bool DealBrand(bool animated);
  bool PackUp(bool animated);
  // The start card's call to deal; stopping it leaves a move under way alone.
  void RunShakeAction();
  void StopShakeAction();
  bool IsShaking() const { return shake_.has_value(); }
  // An id of 0 or less hides the effect. Null while none was ever made.
  std::shared_ptr<AnimateSprite> SetEffect(int effect_id);
  bool CanTurnOpen() const { return !IsTurning() && brand_state_ == State::CLOSE; }
  bool IsTurning() const { return card_.IsTurning(); }
  void TurnToOpen(std::optional<BrandCard> row = std::nullopt);
  void TurnToClose(std::optional<BrandCard> row = std::nullopt);
  // Called at the end of every turn, before the card leaves its turning mode.
  void SetTurnEndCallback(std::function<void()> callback) { turn_end_callback_ = std::move(callback); }
  void FlushByState();
  // The first half of a turn shows the back when set, else the face; the second half the face when set.
  void TurnStart(bool back) { ShowSide(!back); }
  void TurnShowChange(bool face) { ShowSide(face); }

 protected:
  void CreateChildCallBack() override;
  void OnFlush(const BrandCard& card) override;
  // The card's picture on its face.
  void ShowPicture(const BrandCard& card);

  std::shared_ptr<XRichText> rich_attrs_;

 private:
  bool Move(State moving, Vec2 to, bool animated);
  void ShowSide(bool face);
  void Turn(FlipCard::Side to, State state, std::optional<BrandCard> row);

  State brand_state_ = State::NONE;
  Vec2 start_pos_;
  Vec2 end_pos_;
  std::function<void()> turn_end_callback_;
  FlipCard card_;
  NodePtr face_;
  NodePtr back_;
  std::shared_ptr<XImage> card_img_;
  std::shared_ptr<AnimateSprite> eff_node_;
  std::optional<ActionId> shake_;
};

// The activity's card: the face names the prize in its colour.
class ActBrandRender : public BrandRender {
 private:
  void OnFlush(const BrandCard& card) override;
};

class BrandRecordRender : public Render<BrandRecord> {
 public:
  static constexpr float kWidth = 268;
  static constexpr float kHeight = 20;
  // The line's markup: the player's name as it stands, and the prize.
  static std::string LineOf(const BrandRecord& record);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const BrandRecord& record) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  std::shared_ptr<XRichText> line_;
};

}  // namespace tavo
