/*
 * Draws a two-sided card that can be dealt, flipped, shaken and packed up, and the text rows of
 * the card records. Turn, ReadyBrand and SetIsStartBrand set brand_state_ and FlushByState turns
 * it into the visible side, while Move sets it for the length of a flight. The flip itself is run
 * by card_. The two card classes share ShowPicture and differ in the text they lay over the
 * picture.
 */
#include "game/activity_brilliant/draw/act_brand_render.h"

#include "base/format.h"
#include "core/frame_time.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/card_handlebook/card_handlebook_data.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/item/item_link.h"
#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {

BrandRender::BrandRender() = default;
BrandRender::~BrandRender() = default;

void BrandRender::CreateChildCallBack() {
  face_ = FindNode("layout_brand1");
  back_ = FindNode("layout_brand0");
  // Without both sides nothing is built, and the later methods test their pointers for that case.
  if (!face_ || !back_) return;
  face_->setVisible(false);
  back_->setVisible(false);
  card_.SetSides(face_, back_);
  const Size size = face_->getContentSize();
  card_img_ = XUI::CreateImageView({size.width / 2, size.height / 2});
  face_->addChild(card_img_, 1);
  rich_attrs_ = XUI::CreateRichText({size.width / 2 + 59, 75}, {size.width + 100, 0});
  face_->addChild(rich_attrs_, 2);
}

void BrandRender::SetIsStartBrand() {
  brand_state_ = State::START;
  FlushByState();
}

void BrandRender::ReadyBrand(std::optional<BrandCard> row) {
  // The row must be read before it is moved into SetData. Without a row the card lies face down
  // and keeps the data it had.
  brand_state_ = row && row->is_open ? State::OPEN : State::CLOSE;
  if (row) SetData(std::move(row));
  FlushByState();
}

void BrandRender::FlushByState() {
  if (!face_ || !back_) return;
  // DEAL and PACK_UP match neither flag, so calling this during a flight would hide both sides.
  const bool face = brand_state_ == State::OPEN;
  const bool back = brand_state_ == State::CLOSE || brand_state_ == State::START;
  if (!IsTurning() && (face || back)) card_.Show(face ? FlipCard::Side::Face : FlipCard::Side::Back);
  face_->setVisible(face);
  back_->setVisible(back);
  face_->setScale(1, 1);
  back_->setScale(1, 1);
}

void BrandRender::ShowSide(bool face) {
  if (!face_ || !back_) return;
  face_->setVisible(face);
  back_->setVisible(!face);
}

bool BrandRender::Move(State moving, Vec2 to, bool animated) {
  const NodePtr& node = GetView();
  if (animated) {
    // The refusal comes before any change, so the state and the running actions stay as they were.
    if (!CanRunAction()) return false;
    brand_state_ = moving;
    node->stopAllActions();
    shake_.reset();
    const Action move =
        moving == State::DEAL ? EaseBackOut(MoveTo(kMoveSeconds, to)) : EaseExponentialOut(MoveTo(kMoveSeconds, to));
    // The card keeps the side it shows while it flies; it lies face down once it is there.
    node->runAction(Sequence(move, Call([this, moving, to] { Move(moving, to, false); })));
    return true;
  }
  // An animated move ends here too, through its closing call: the card is put on the exact spot,
  // and ReadyBrand replaces the moving state with CLOSE.
  node->stopAllActions();
  shake_.reset();
  node->setPosition(to);
  ReadyBrand();
  return true;
}

bool BrandRender::DealBrand(bool animated) { return Move(State::DEAL, end_pos_, animated); }
bool BrandRender::PackUp(bool animated) { return Move(State::PACK_UP, start_pos_, animated); }

void BrandRender::RunShakeAction() {
  if (!CanRunAction()) return;
  const NodePtr& node = GetView();
  StopShakeAction();
  node->stopAllActions();
  // One round is 0.19 seconds of swinging and 0.7 of rest. The handle is kept so that
  // StopShakeAction can end this action alone.
  shake_ = node->runAction(RepeatForever(Sequence(RotateTo(0.05, 10), RotateTo(0.05, -10), RotateTo(0.03, 4),
                                                  RotateTo(0.03, -4), RotateTo(0.03, 0), Delay(0.7))));
}

// Only the shake: a deal or a pack-up under way goes on to its place.
void BrandRender::StopShakeAction() {
  // A shake can be cut off at a tilt of up to 10 degrees, so the card is set straight.
  GetView()->setRotation(0);
  if (shake_) GetView()->stopAction(*shake_);
  shake_.reset();
}

// An id of zero or less stops and hides the effect but keeps its node, which the next valid id
// reuses with a new animation. The result is null while no node has been created.
std::shared_ptr<AnimateSprite> BrandRender::SetEffect(int effect_id) {
  if (effect_id <= 0) {
    if (eff_node_) {
      eff_node_->setStop();
      eff_node_->setVisible(false);
    }
    return eff_node_;
  }
  if (!eff_node_) {
    eff_node_ = RenderUnit::CreateEffect(effect_id, GetView());
    if (eff_node_) eff_node_->setLocalZOrder(999);
  } else {
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect_id);
    eff_node_->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  if (eff_node_) {
    const Size size = GetView()->getContentSize();
    eff_node_->setPosition({size.width / 2, size.height / 2});
    eff_node_->setVisible(true);
  }
  return eff_node_;
}

void BrandRender::Turn(FlipCard::Side to, State state, std::optional<BrandCard> row) {
  // The new data is taken even when the turn is then refused.
  if (row) SetData(std::move(row));
  // A turn has to start from the opposite side, so a card in START, DEAL or PACK_UP doesn't flip.
  const State from = to == FlipCard::Side::Face ? State::CLOSE : State::OPEN;
  if (IsTurning() || brand_state_ != from || !face_) return;
  brand_state_ = state;
  card_.Flip(to, [this] {
    // The callback runs first, so a state it sets is the one FlushByState shows.
    if (turn_end_callback_) turn_end_callback_();
    FlushByState();
  });
}

void BrandRender::TurnToOpen(std::optional<BrandCard> row) { Turn(FlipCard::Side::Face, State::OPEN, std::move(row)); }
void BrandRender::TurnToClose(std::optional<BrandCard> row) {
  Turn(FlipCard::Side::Back, State::CLOSE, std::move(row));
}

void BrandRender::ShowPicture(const BrandCard& card) {
  if (!card_img_ || !face_) return;
  card_img_->loadTexture(ResPath::GetCardHandlebookImg("card_" + std::to_string(card.item_data.item_id)));
  const Size face = face_->getContentSize();
  const Size picture = card_img_->getContentSize();
  if (picture.width > 0 && picture.height > 0) {
    // Width and height are scaled separately: a 320 by 480 picture gets 0.5 and 0.5 on a 170 by
    // 250 face, but 0.5 and 0.25 on one of 170 by 130.
    card_img_->setScale((face.width - 10) / picture.width, (face.height - 10) / picture.height);
  }
}

void BrandRender::OnFlush(const BrandCard& card) {
  if (card.item_data.item_id <= 0) return;
  ShowPicture(card);
  if (!rich_attrs_) return;
  const AttrContentOptions options{.prof_ignore =
                                       RoleData::Find() ? std::optional(RoleData::Instance().GetProf()) : std::nullopt};
  const AttrList attrs = CardHandlebookData::GetAttrByItemId(card.item_data.item_id).value_or(AttrList{});
  RichTextUtil::ParseRichText(rich_attrs_, RoleData::FormatAttrContent(attrs, options), 18);
}

void ActBrandRender::OnFlush(const BrandCard& card) {
  if (card.item_data.item_id <= 0) return;
  ShowPicture(card);
  if (!rich_attrs_) return;
  const ItemConfig& item = ItemData::GetItemConfig(card.item_data.item_id);
  rich_attrs_->setPosition({80, 50});
  rich_attrs_->setAnchorPoint({0.5f, 0.5f});
  rich_attrs_->setContentSize({160, 30});
  rich_attrs_->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  // The mask keeps the low 24 bits, so the colour prints as six digits: 0xff00ff00 becomes 00ff00.
  RichTextUtil::ParseRichText(rich_attrs_, Format("{wordcolor;%06x;%s}", item.color & 0xffffff, item.name), 18);
}

// --- Records

std::string BrandRecordRender::LineOf(const BrandRecord& record) {
  // The role name goes through Plain so that marks in it aren't read as formatting.
  return Format(Language::ActivityBrilliant::BrandRecordRichFormat, "ffff00", RichTextUtil::Plain(record.role_name)) +
         RichTextUtil::CreateItemStr(record.item_data);
}

void BrandRecordRender::CreateChildCallBack() {
  line_ = XUI::CreateRichText({0, 0}, {kWidth, kHeight});
  line_->setAnchorPoint({0, 0});
  GetView()->addChild(line_);
}

void BrandRecordRender::OnFlush(const BrandRecord& record) {
  if (!line_) return;
  RichTextUtil::ParseRichText(line_, LineOf(record), 18);
  const Size text = line_->getContentSize();
  // Text larger than kWidth by kHeight enlarges the line, and the row takes the same size.
  const Size size{std::max(text.width, kWidth), std::max(text.height, kHeight)};
  line_->setContentSize(size);
  SetContentSize(size);
}

}  // namespace tavo
