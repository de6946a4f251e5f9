/*
 * Shows an item large, as a card, a wing on the role or an effect, beside its attributes, ways to
 * get it and description. CardBaseTips keeps the item, its origin and the buttons; PreviewTip adds
 * the picture and the texts, and CardTipsItemRender draws the card's face. SetData opens the
 * window, stores the item and flushes, and the flush picks the display by item type. The displays
 * are built on first need, kept for later items and shown one at a time.
 */
#include "game/tip/preview_tip.h"

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/client_global_cfg.h"
#include "config/tip_cfg.h"
#include "config/ways.h"
#include "core/frame_time.h"
#include "core/particle.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "game/common/common_consts.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/item/item_link.h"
#include "game/role/role_data.h"
#include "game/tip/tip_buttons.h"
#include "game/tip/tip_ctrl.h"
#include "game/tip/tip_model.h"
#include "game/tip/tip_part_strings.h"
#include "game/tip/tip_strings.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"

namespace tavo {
namespace {

using enum ItemType;

constexpr int kStarCount = 5;
constexpr int kCardStars = 30;  // What the star line of every card reads.
constexpr int kTextSize = 20;
constexpr float kFloorLap = 1200;
// 2 points every 0.016 seconds, which is 125 a second; the longest lap of 1200 takes 9.6 seconds.
constexpr float kFloorSpeed = 2 / 0.016f;

// Circle 2 with level 80 gives both numbers. Circle 0 or 1 with level 80 gives the level alone,
// and a level of 0 or 1 then reads as unlimited.
std::string LevelText(const ItemConfig& config) {
  using namespace Language::Tip;
  const int level = config.Condition(UseCondition::ucLevel).value_or(0);
  const int circle = config.Condition(UseCondition::ucMinCircle).value_or(0);
  if (circle > 1) return Format(ZhuanDengJi, circle, level);
  if (level > 1) return Format(DengJi, Format("%d级", level));
  return Format(DengJi, Language::Common::Unlimited);
}

// Yellow needs both the level and the circle to be reached. A missing condition counts as 0.
Color3B LevelColor(const ItemConfig& config) {
  const RoleData& role = RoleData::Instance();
  const int level = config.Condition(UseCondition::ucLevel).value_or(0);
  const int circle = config.Condition(UseCondition::ucMinCircle).value_or(0);
  return role.IsEnoughLevelZhuan(level) && circle <= role.GetCircle() ? COLOR3B::YELLOW : COLOR3B::RED;
}

}  // namespace

// --- The buttons

CardBaseTips::CardBaseTips() {
  is_async_load_ = false;
  zorder_ = COMMON_CONSTS::ZORDER_ITEM_TIPS;
  is_modal_ = true;
  is_any_click_close_ = true;
}

CardBaseTips::~CardBaseTips() = default;

void CardBaseTips::SetData(const ItemDataWrapper& item, EquipTip from, const TipParams& params) {
  Open();
  data_ = item;
  from_view_ = from;
  handle_param_t_ = params;
  // Forgets the button pressed for an earlier item.
  handle_type_.reset();
  Flush();
}

void CardBaseTips::LoadCallBack() {
  buttons_.AddFour(*this, [this](TipHandle handle) { OperationClickHandler(handle); });
}

void CardBaseTips::OpenCallBack() { AudioManager::Instance().PlayEffect(AudioEffect::OpenTip); }

void CardBaseTips::CloseCallBack() { ParticleEffectSys::Instance().StopEffect("equipstar"); }

void CardBaseTips::ShowOperationState() {
  // Without an item the buttons get an empty list.
  buttons_.Show(data_ ? TipButtons::OfCardTip(*data_, from_view_) : TipButtons::List());
}

void CardBaseTips::OperationClickHandler(TipHandle handle) {
  if (!data_) return;
  handle_type_ = handle;
  // The action may lead to another SetData on this tip, so it works on a copy that such a call
  // can't change.
  const ItemDataWrapper item = *data_;
  TipCtrl::UseItem(*handle_type_, item, handle_param_t_, from_view_);
  Close();
}

// --- The card's face

struct CardTipsItemRender::Ui {
  NumberBar power;
  std::vector<std::shared_ptr<XImage>> stars;
};

CardTipsItemRender::~CardTipsItemRender() = default;

void CardTipsItemRender::CreateChildCallBack() {
  ui_ = std::make_shared<Ui>();
  ui_->power.Create({50, -2}, {}, ResPath::GetCommon("num_133_"));
  ui_->power.SetSpace(-2);
  Get("img_peerless_cap")->addChild(ui_->power.GetView());
  const Placeholder* star = FindPh("item_star");
  // Without the placeholder the row starts from (1, -10): the five stars stand at x -2, 30, 62, 94
  // and 126.
  const Vec2 at = star ? star->Position() : Vec2(1, -10);
  for (int i = 1; i <= kStarCount; ++i) {
    ui_->stars.push_back(GetView()->addChild(
        XUI::CreateImageView({at.x + 32.f * i - 35, at.y}, ResPath::GetCardHandlebook("card_star_7")), 10));
  }
}

void CardTipsItemRender::OnFlush(const ItemDataWrapper& item) {
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  // An item without a config leaves the face as it was.
  if (config.item_id == 0) return;
  const TipHub::TipCard card = TipHub::CardOf(config);
  SetImage("img_card", ResPath::GetCardHandlebookImg(Format("card_%d", config.icon)));
  // The number is the score of the card's own attributes from the hub, not of the item's.
  ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(card.attrs));
  SetText("icon_name", config.name);
  SetImage("img_level", ResPath::GetCardHandlebook(Format("card_bk_%d", config.showQuality.value_or(1))));
  SetImage("icon_rare", ResPath::GetCardHandlebook(Format("card_rare_%d", card.rare)));
  SetText("card_series", std::string(Language::Tip::SerType) + ":" + card.type_name);
  // All five stars get the same picture, whatever the card.
  for (const auto& star : ui_->stars) star->loadTexture(ResPath::GetCardHandlebook("card_star_6"));
}

// --- The preview tip

struct PreviewTip::Ui {
  BaseCell cell;
  FightPowerView power;
  std::optional<CardTipsItemRender> card_item;
  NodePtr role_display;  // The wing preview.
  NodePtr img_role;
  NodePtr bg_display;
  std::shared_ptr<AnimateSprite> wing;
  std::shared_ptr<AnimateSprite> role;
  std::shared_ptr<AnimateSprite> effect;
  // The effect that plays now, so that a repeated flush does not start it again.
  std::optional<int> effect_id;
  TipLines list_view;
  TipLines desc_view;
};

PreviewTip::PreviewTip() {
  config_tab_ = {{"itemtip_ui_cfg", 12}};
  texture_path_list_ = {ResPath::GetEquipment.Atlas(), ResPath::GetCardHandlebook.Atlas()};
}

PreviewTip::~PreviewTip() = default;

void PreviewTip::LoadCallBack() {
  // Adds the buttons that ShowOperationState fills on each flush.
  CardBaseTips::LoadCallBack();
  ui_->cell.PlaceAt(Ph("ph_itemcell"));
  ui_->cell.SetIsShowTips(false);
  if (PLATFORM == Platform::Windows) {
    // The item is read at the click, so the handler set once here serves every item shown later.
    ui_->cell.SetClickCallBack([this] {
      if (!data_) return;
      TipHub::RequestItem(*data_, ItemData::GetItemConfig(data_->item_id));
    });
  }
  ui_->power.Create(Ph("ph_power"), {.show_frame = false, .zorder = 35});
  ui_->power.GetView()->setName("preview_power");
  OnClick("btn_play", [this] { PlayWing(); });

  const Placeholder& right = Ph("ph_right_desc_item");
  // The placeholder's position is its centre, while the list is given a lower left corner: a
  // centre of (300, 200) and a size of 200 by 100 give (200, 150).
  ui_->list_view.Create(right.parent.get(), right.Position() - Vec2(right.w, right.h) / 2, right.w, 999);
  const Placeholder& desc = Ph("ph_list");
  ui_->desc_view.Create(desc.parent.get(), desc.Position() - Vec2(desc.w, desc.h) / 2, desc.w, 999);
  ui_->list_view.SetFontSize(kTextSize);
  ui_->desc_view.SetFontSize(kTextSize);
}

void PreviewTip::CloseCallBack() {
  CardBaseTips::CloseCallBack();
  // A window closed before its layout was loaded has no wing preview to stop.
  if (IsLoaded()) StopWing();
}

void PreviewTip::OnFlush(const FlushParams&) {
  if (!data_) return;
  if (AgentAdapter::Instance().GetSpid() == "dev") Log("[PreviewTip]Open tip itemid: {}", data_->item_id);
  FlushHeader();
  FlushRight();
  FlushDesc();
  ShowOperationState();
}

void PreviewTip::FlushHeader() {
  const ItemConfig& config = ItemData::GetItemConfig(data_->item_id);
  // An unknown item keeps the former header; the texts and buttons are still flushed after this
  // return.
  if (config.item_id == 0) return;
  ui_->cell.SetData(*data_);
  const Color3B color = LevelColor(config);
  const std::string level = LevelText(config);
  SetRichText("rich_itemname_txt", ItemData::GetItemNameRich(data_->item_id), 24);

  if (config.type == itPokedex) {
    SetText("top_txt2", Format("星级：%s星", kCardStars), color);
    // Only the first card builds the face; later ones just refill it.
    if (!ui_->card_item) {
      ui_->card_item.emplace();
      ui_->card_item->SetUiConfig(Ph("ph_card_item").record, true);
      ui_->card_item->PlaceAt(Ph("ph_card_item"), 999);
    }
    ui_->card_item->SetData(*data_);
    SelectShowTip(Display::Card);
  } else if (config.type == itShadowWing) {
    SetText("top_txt2", level, color);
    BuildWingPreview();
    // Every wing starts from the still picture with the play button, even if the wing before it
    // was still running.
    StopWing();
    SelectShowTip(Display::Wing);
  } else if (config.type == itGenuineQi || config.type == itItemTitle || ItemData::IsDiamond(data_->item_id)) {
    SetText("top_txt2", level, color);
    ShowEffect(config.shape);
    SelectShowTip(Display::Effect);
  }
  SetText("top_txt1", Format(Language::Tip::ZhuangBeiLeiXing, ItemData::GetItemTypeName(config.type)));
}

void PreviewTip::SelectShowTip(Display display) {
  // The card and the wing preview may not have been built yet, so both are tested. The two layouts
  // belong to the window itself.
  if (ui_->card_item) ui_->card_item->SetVisible(display == Display::Card);
  if (ui_->role_display) ui_->role_display->setVisible(display == Display::Wing);
  SetShown("layout_main_animation", display == Display::Wing);
  SetShown("layout_zhenqi_eff", display == Display::Effect);
  const ItemConfig& config = ItemData::GetItemConfig(data_->item_id);
  ui_->power.SetNumber(ItemData::GetItemScore(config, &*data_));
  // Hidden for a card, whose face carries a power number of its own.
  ui_->power.SetVisible(display != Display::Card);
}

void PreviewTip::BuildWingPreview() {
  // role_display is set together with all the nodes below, so this one test stands for all of
  // them, here and in StopWing and PlayWing.
  if (ui_->role_display) return;
  const NodePtr box = Get("layout_animation");
  // The floor is wider than the box and scrolls; clipping keeps it from being drawn outside.
  if (const auto layout = std::dynamic_pointer_cast<XLayout>(box)) layout->setClippingEnabled(true);
  const Size size = box->getContentSize();
  // The figure stands 30 below the middle: a box of 400 by 500 puts it at (200, 220).
  const Vec2 centre = {size.width / 2, size.height / 2 - 30};
  ui_->role_display = box->addChild(Node::create());
  ui_->img_role =
      ui_->role_display->addChild(XUI::CreateImageView(centre, ResPath::GetBigPainting("skill_role_atk")), 2);
  ui_->bg_display =
      ui_->role_display->addChild(XUI::CreateImageView({}, ResPath::GetBigPainting("foot_print_scene", true)), -1);
  // Anchored at its left edge, so that x 0 lines the floor up with the box's left side. PlayWing
  // returns it to that x after each lap.
  ui_->bg_display->setAnchorPoint(XUI::LEFT_CENTER);
  ui_->bg_display->setPosition({0, size.height / 2});
  ui_->bg_display->setScale(1.1f);
  ui_->wing = ui_->role_display->addChild(AnimateSprite::create(), 1);
  ui_->wing->setPosition(centre);
  ui_->role = ui_->role_display->addChild(AnimateSprite::create(), 1);
  ui_->role->setPosition(centre);
}

void PreviewTip::StopWing() {
  if (!ui_->role_display) return;
  // The scrolling repeats forever and would not end by itself.
  ui_->bg_display->stopAllActions();
  ui_->wing->setStop();
  ui_->role->setStop();
  ui_->wing->setVisible(false);
  ui_->role->setVisible(false);
  ui_->img_role->setVisible(true);
  SetShown("btn_play", true);
}

void PreviewTip::PlayWing() {
  if (!data_ || !ui_->role_display) return;
  ui_->img_role->setVisible(false);
  SetShown("btn_play", false);
  // The floor scrolls until its right edge would come into the box, and starts again.
  const float y = ui_->bg_display->getPositionY();
  const float box = Get("layout_animation")->getContentSize().width;
  // The 1.1 has to match the scale set in BuildWingPreview. A floor 1000 wide over a box of 400
  // scrolls 1100 - 400 = 700, in 5.6 seconds; one of 2000 would give 1800 and is held to 1200. The
  // lower bound of 1 keeps the lap, and so its duration, above zero when the floor is no wider
  // than the box.
  const float lap = std::clamp(ui_->bg_display->getContentSize().width * 1.1f - box, 1.f, kFloorLap);
  // The move back takes no time, so the floor jumps to its start instead of sliding back.
  ui_->bg_display->runAction(RepeatForever(Sequence(MoveBy(lap / kFloorSpeed, {-lap, 0}), MoveTo(0, {0, y}))));
  const int shape = ItemData::GetItemConfig(data_->item_id).shape;
  ui_->wing->setVisible(true);
  PlayEndlessly(*ui_->wing, ResPath::GetPhantomAnimPath(shape, "run", 2), FrameTime::Stand);
  ui_->role->setVisible(true);
  // The wing is shown on the player's own current model.
  const int model = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_MODEL_ID));
  PlayEndlessly(*ui_->role, ResPath::GetRoleAnimPath(model, "run", 2), FrameTime::Run);
}

void PreviewTip::ShowEffect(int shape) {
  const Placeholder* spot = FindPh("ph_eff");
  const SpecialTip* model = FindSpecialTip(data_->item_id);
  // Missing parts count as 0: a spot at (100, 100) with only an x offset of 10 gives (110, 100).
  const Vec2 at = (spot ? spot->Position() : Vec2()) +
                  Vec2(model ? model->offestX.value_or(0) : 0, model ? model->offestY.value_or(0) : 0);
  // One sprite serves all items. Its place is set on each call, its animation only when the shape
  // differs.
  if (!ui_->effect) {
    ui_->effect = Get("layout_zhenqi_eff")->addChild(AnimateSprite::create(), 10);
    ui_->effect->setName("preview_effect");
  }
  ui_->effect->setPosition(at);
  if (ui_->effect_id != shape) {
    ui_->effect_id = shape;
    PlayEndlessly(*ui_->effect, ResPath::GetEffectUiAnimPath(shape), FrameTime::Effect);
  }
}

void PreviewTip::FlushRight() {
  const ItemConfig& config = ItemData::GetItemConfig(data_->item_id);
  TipLines& list = ui_->list_view;
  list.Clear();
  // A card's attributes come from the hub, as on its face, so the lines agree with the number
  // shown there.
  const AttrList attrs = config.type == itPokedex ? TipHub::CardOf(config).attrs : ItemData::GetRealAttrs(config);
  // Tested first so that no heading stands over an empty section; the ways below are treated
  // alike.
  if (!attrs.empty()) {
    list.Section(Language::Tip::BaseAttr);
    list.Markup(RoleData::FormatAttrContent(attrs, {.type_str_color = COLORSTR::OLIVE, .prof_ignore = 0}),
                COLOR3B::GREEN);
  }
  // The opening days may leave none of the item's ways yet.
  const std::vector<GetWay> ways = Config(CLIENT_GAME_GLOBAL_CFG).item_get_ways.contains(data_->item_id)
                                       ? RichTextUtil::ParseWays(data_->item_id)
                                       : std::vector<GetWay>{};
  if (!ways.empty()) {
    list.Section(Language::Tip::GetWays);
    list.Ways(ways);
  }
  const Placeholder& spot = Ph("ph_right_desc_item");
  list.Show(spot.h);
  // The placeholder's y is its centre, so the upper edge is half its height above: 200 with a
  // height of 100 gives 250. Short lists thus start at the top.
  list.AlignTop(spot.y + spot.h / 2);
}

void PreviewTip::FlushDesc() {
  TipLines& desc = ui_->desc_view;
  // The same lines are reused for each item, so the former description has to go first.
  desc.Clear();
  desc.Markup(ItemData::GetItemConfig(data_->item_id).desc, COLOR3B::WHITE);
  const Placeholder& spot = Ph("ph_list");
  desc.Show(spot.h);
  desc.AlignTop(spot.y + spot.h / 2);
}

}  // namespace tavo
