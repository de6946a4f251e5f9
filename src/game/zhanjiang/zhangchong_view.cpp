// The war-pet page of the companion window.
#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/charge_gift/charge_gift_data.h"
#include "game/common/auto_play_switch.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/common/setting_type.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/zhanjiang/zhanjiang_attr_item.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "game/zhanjiang/zhanjiang_strings.h"
#include "game/zhanjiang/zhanjiang_views.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/door_modal.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Shows the war pet's attributes, model, stars, tier, upgrade cost, skills and worn pieces, and
// turns clicks into requests to the server. Nothing is changed locally on a click: answers reach
// ZhangchongData, whose events redraw the part concerned. ShowIndexCallBack does the full redraw
// on showing, and OnInfoChange leads through OnFlushView to FlushCost for changes of the record.
// Two members steer the drawing: ls_time_ says whether the gains of a level-up are displayed, and
// equip_type_ is the offset from an equipment cell to its slot.
constexpr int kStars = 10;
constexpr float kStarPitch = 34;
// How long the gains of a level-up stay beside the role attributes.
constexpr double kGainSeconds = 3;
// Stands in when a level's row names no effect. Ui::model_effect starts with it too, matching the
// sprite LoadCallBack creates.
constexpr int kDefaultModel = 1;

struct EquipCellRow {
  ItemRef cell_data;
  // Filled in for empty slots as well, because the background, the red dot and the replacement
  // list depend on it.
  int slot = 0;
};

// One equipment cell of the war pet: the worn piece's tip, or the list of pieces that fit an empty slot.
class ZhanChongEquipItem : public Render<EquipCellRow> {
 public:
  // Keeps a reference, so the data must outlive the cell.
  explicit ZhanChongEquipItem(const ZhangchongData& pet) : pet_(pet) {}

 private:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetItemTipFrom(EquipTip::FROM_HERO_EQUIP);
    cell_.SetClickCallBack([this] {
      // Only an empty slot opens the list of pieces; a worn one shows its tip through the cell.
      // The slot is passed as an item type, so slot 3 asks for the type two after itHeroLingDang.
      if (GetData() && !GetData()->cell_data) {
        TipCtrl::OpenReplaceEquip(ReplaceShowType::HeroEquip,
                                  static_cast<int>(ZhangchongData::GetSlot2Type(GetData()->slot)));
      }
    });
  }

  void OnFlush(const EquipCellRow& row) override {
    cell_.SetCellBg(ResPath::GetCommon(ZhangchongData::IsVicSlot(row.slot) ? "cell_123" : "cell_114"));
    if (row.cell_data) {
      cell_.SetData(row.cell_data);
      cell_.SetBindIconVisible(false);
      cell_.SetIsShowTips(true);
    } else {
      cell_.ClearData();
      cell_.SetAddIconPath(true);
      // Tips are switched off again because the same cell is reused when a piece is taken off or
      // the group changes.
      cell_.SetIsShowTips(false);
    }
    // Set for empty and worn slots alike; HasBetterInBag takes the worn piece and the role's
    // circle into account.
    cell_.SetRemind(pet_.HasBetterInBag(row.slot));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  const ZhangchongData& pet_;
  BaseCell cell_;
};

int BaseProf() { return RoleData::Instance().GetRoleBaseProf(); }

}  // namespace

std::vector<std::string> ZhangChongView::RankLabelPaths(int tier) {
  // Tier 0 or below is drawn as tier 1.
  return CommonDataManager::GetPathList2(std::max(tier, 1), {.prefix = "num_5_", .trail = "jie"});
}

void ZhangChongView::DrawRankLabel(const std::shared_ptr<XRichText>& label, XImage& backdrop, int tier) {
  XUI::RichTextFlushImage(label, RankLabelPaths(tier));
  // The layout has to be refreshed before the height is read, since the images were only just put
  // in. An inner height of 60 gives a label of 27 by 60 and a backdrop of 33 by 75.
  label->refreshView();
  const float height = label->getInnerContainerSize().height;
  label->setContentSize({27, height});
  backdrop.setContentSize({33, height + 15});
}

struct ZhangChongView::Ui {
  ListView<ZhanjiangAttrItem> attrs;
  ListView<ZhanjiangAttrItem> role_attrs;
  std::vector<std::unique_ptr<ZhanChongEquipItem>> cells;
  std::vector<std::shared_ptr<XImage>> stars;
  std::shared_ptr<AnimateSprite> model;
  // The effect the sprite now plays, kept so that a redraw at an unchanged effect doesn't restart
  // the animation.
  int model_effect = kDefaultModel;
  std::shared_ptr<XRichText> rank_label;
  // Stays null when the pet was already active at loading, so each use tests it first.
  std::shared_ptr<XImage> activate_btn;
  DoorModal door;
  Handle gain_timer;
};

ZhangChongView::ZhangChongView(ZhangchongData& data) : SubView(ViewDef("ZhanjiangView#ZhangChongView")), data_(data) {
  is_modal_ = true;
  config_tab_ = {{"zhanjiang_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetZhanjiang.Atlas(), ResPath::GetRole.Atlas(), "res/xui/wing.png"};
}

// Builds the widgets before the handlers that use them, and leaves the level-dependent content to
// ShowIndexCallBack.
void ZhangChongView::LoadCallBack() {
  const Placeholder& model_spot = Ph("ph_model");
  ui_->model = RenderUnit::CreateEffect(kDefaultModel, model_spot.parent.get(),
                                        {.position = model_spot.Position(), .zorder = 60});
  ui_->attrs.Create(Ph("ph_zhanjiang_attr_list"), {.row = Ph("ph_attr_item").record, .interval = 3});
  ui_->role_attrs.Create(Ph("ph_zhanjiang_role_attr_list"), {.row = Ph("ph_attr_item").record, .interval = 3});
  // There are cells for one group only; switching groups feeds the same cells with other slots.
  for (int cell = 1; cell <= ZhanjiangCtrl::CanWearEquipNumMax; ++cell) {
    auto render = std::make_unique<ZhanChongEquipItem>(data_);
    render->SetUiConfig(Ph("ph_equip_item").record, true);
    render->PlaceAt(Ph(Format("ph_cell_%d", cell)));
    ui_->cells.push_back(std::move(render));
  }
  const Placeholder& star_spot = Ph("ph_wing_star");
  for (int star = 0; star < kStars; ++star) {
    // Centres the row on the placeholder: star 0 lies 4.5 * 34 = 153 to the left and star 9 lies
    // 153 to the right.
    const Vec2 at{star_spot.x + (star - (kStars - 1) / 2.0f) * kStarPitch, star_spot.y};
    ui_->stars.push_back(star_spot.parent->addChild(XUI::CreateImageView(at, ResPath::GetCommon("star_1_lock")), 60));
  }
  const auto jie_bg = Get("img9_jie_bg");
  ui_->rank_label = XUI::CreateRichText({}, {27, 150});
  ui_->rank_label->setAnchorPoint({0.5, 0.5});
  ui_->rank_label->setPosition(jie_bg->getPosition() + Vec2{1, 0});
  // Added to the backdrop's parent, so the backdrop's position can be used directly and resizing
  // the backdrop leaves the label alone.
  jie_bg->getParent()->addChild(ui_->rank_label, 99);

  if (!data_.IsActivatedSucc()) {
    const Placeholder& spot = Ph("ph_activate");
    ui_->activate_btn = spot.Add(XUI::CreateImageView(spot.Position(), ResPath::GetZhanjiang("btn_activate")), 50);
    ui_->activate_btn->setTouchEnabled(true);
    AddName("btn_activate", ui_->activate_btn);
    OnClick("btn_activate", [this] { OnActivate(); });
  }
  ui_->door.BindClickActBtnFunc([this] { OnActivate(); });

  OnClick("btn_1", [this] { OnStateButton(HERO_STATE::REST); });
  OnClick("btn_2", [this] { OnStateButton(HERO_STATE::Init); });
  OnClick("btn_3", [this] { OnStateButton(HERO_STATE::SHOW); });
  OnClick("btn_begin_uplv", [this] { OnUpgrade(); });
  OnClick("btn_switch", [this] {
    // Toggles the offset between 0 and the number of cells. FlushEquip adds it to the cell number,
    // so with an offset of 4, cell 2 shows slot 6.
    equip_type_ = equip_type_ == 0 ? ZhanjiangCtrl::CanWearEquipNumMax : 0;
    FlushEquip();
  });
  const std::vector<HeroSkillSlot>& skills = data_.GetSkillList();
  for (int slot = 1; slot <= std::ssize(skills); ++slot) {
    SetImage(Format("skill_%d", slot), ResPath::GetZhanjiang(skills[slot - 1].icon_id));
    OnClick(Format("layout_skill_%d", slot), [slot] {
      // The slot is handed over before the tip opens, so that the tip can find which skill was
      // clicked.
      if (ZhanjiangCtrl* ctrl = ZhanjiangCtrl::Find()) ctrl->SetSkillIndex(slot);
      ViewDef("ZhanjiangSkillTip").Open();
    });
  }
  SetRedDot("btn_begin_uplv", data_.GetCanUp());

  // Drops events that arrive while the page is closed or not loaded. Nothing is lost by that,
  // because ShowIndexCallBack redraws the page from the data.
  const auto if_shown = [this](auto action) {
    return [this, action] {
      if (IsOpen() && IsLoaded()) action();
    };
  };
  AddEvent(data_, ZhangchongData::EQ_CHANGE, if_shown([this] { FlushEquip(); }));
  AddEvent(data_, ZhangchongData::SIGNET_DATA_CHANGE, if_shown([this] { FlushEquip(); }));
  AddEvent(data_, ZhangchongData::DATA_CHANGE, [this](const HeroDataChange& change) {
    if (IsOpen() && IsLoaded()) OnInfoChange(change);
  });
  AddEvent(data_, ZhangchongData::HERO_STATE_CHANGE, if_shown([this] { FlushStateMarker(); }));
  AddEvent(data_, ZhangchongData::OPEAT_CALLBACK, [this](HeroOperation operation) {
    if (!IsOpen() || !IsLoaded()) return;
    if (operation == HeroOperation::ActivSucces) {
      // Only a closed door is opened, so a repeated activation notice doesn't start the opening
      // again.
      if (ui_->door.GetState() == DoorModal::STATE::CLOSED) ui_->door.OpenTheDoor();
      return;
    }
    // A successful level-up flashes the rows of both lists.
    for (ListView<ZhanjiangAttrItem>* list : {&ui_->attrs, &ui_->role_attrs}) {
      for (ZhanjiangAttrItem* row : list->GetAllItems()) row->Flash();
    }
  });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_COIN), if_shown([this] { FlushCost(); }));
  // The role's circle limits which pieces may be worn, so the cells' red dots can change without
  // any change in the bag.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CIRCLE), if_shown([this] { FlushEquip(); }));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const auto& signet = data_.GetSignetConsumeId();
    if (IsOpen() && IsLoaded() && notice.MayAffect([&](int id) { return signet.contains(id); })) FlushEquip();
  });
  AddEvent(ChargeGiftData::Instance(), ChargeGiftData::DAILY_GIFT_BAG_DATA_CHANGE,
           if_shown([this] { FlushSkillGrey(); }));
  // The next level can be held back until its day, so a new day may allow an upgrade while level
  // and money stay the same.
  Bind(OtherEventType::OPEN_DAY_CHANGE, if_shown([this] { SetRedDot("btn_begin_uplv", data_.GetCanUp()); }));
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& name) {
    // Only the conditions of the two equipment groups matter here; other names are ignored.
    if (IsOpen() && IsLoaded() && (name == kVicCond || name == kGodCond)) FlushEquip();
  });
}

void ZhangChongView::ShowIndexCallBack(int) {
  // Gains from an earlier visit must not reappear when the page is shown again.
  ls_time_ = false;
  CommonCtrl& frame = CommonCtrl::Instance();
  frame.StopPowerAnimation();
  frame.ShowPower(*this, true);
  frame.FlushPower(CommonDataManager::GetAttrSetScore(data_.GetAttrList(), BaseProf()));
  Flush();
  // Doors and equipment are not part of OnFlush, so they are drawn separately here.
  FlushDoors();
  FlushEquip();
}

void ZhangChongView::OnFlush(const FlushParams&) {
  if (ui_->activate_btn) ui_->activate_btn->setVisible(!data_.IsActivatedSucc());
  Get<Widget>("btn_3")->setEnabled(data_.IsActivatedSucc());
  Get<Widget>("btn_begin_uplv")->setEnabled(data_.IsActivatedSucc() && !data_.IsMaxLevel());
  FlushSkillGrey();
  // No change is passed, so a plain redraw displays no gains.
  OnInfoChange(std::nullopt);
}

// An empty change means a plain redraw; a filled one comes from DATA_CHANGE and can start the
// display of gains.
void ZhangChongView::OnInfoChange(std::optional<HeroDataChange> change) {
  FlushStateMarker();
  if (ui_->activate_btn) ui_->activate_btn->setVisible(!data_.IsActivatedSucc());
  Get<Widget>("btn_3")->setEnabled(data_.IsActivatedSucc());
  // Only a first setting: once the level is known, FlushCost, reached through OnFlushView, also
  // rules out the case where no upgrade is possible.
  Get<Widget>("btn_begin_uplv")->setEnabled(data_.IsActivatedSucc());
  SetRedDot("btn_begin_uplv", data_.GetCanUp());
  // Must be set before OnFlushView reads it. A change without a level rise clears it and so ends
  // the display of gains early.
  ls_time_ = change && change->level_vis;
  OnFlushView();
}

void ZhangChongView::OnFlushView() {
  const std::optional<int> level = data_.Getlevel();
  // Without a level there is no row to draw, so the lists, stars and cost keep their present
  // content.
  if (!level) return;
  ui_->attrs.SetDataList(data_.GetHeroAttrStr(*level));
  ui_->attrs.JumpToTop();
  HeroRoleAttrRows rows = data_.GetRoleAttrStr(*level);
  if (ls_time_) {
    for (AttrRow& row : rows.bonus) {
      // Gains are matched by attribute type and not by position, so an attribute that didn't rise
      // simply stays without an added value.
      const auto gain = std::ranges::find(rows.gains, row.type, &AttrRow::type);
      if (gain != rows.gains.end()) row.add_value_str = gain->value_str;
    }
    // The callback clears the flag before it redraws; otherwise the second pass would show the
    // gains again and start another timer.
    ui_->gain_timer = GlobalTimerQuest().AddDelayTimer(
        [this] {
          ls_time_ = false;
          OnFlushView();
        },
        kGainSeconds);
  }
  // Emptiness has to be tested before the rows are moved into the list on the next line.
  SetShown("layout_role_attr", !rows.bonus.empty());
  ui_->role_attrs.SetDataList(std::move(rows.bonus));
  ui_->role_attrs.JumpToTop();

  // Rows start at level 1, so level 12 reads index 11; level 0 is raised to 1 and shares index 0.
  // FindAt may give null, which the next line handles like a row without an effect.
  const HeroUpgradeRow* row = FindAt(Config(HeroConfig).upgradecfg, std::max(*level, 1) - 1);
  if (const int effect = row && row->effect_id ? row->effect_id : kDefaultModel; effect != ui_->model_effect) {
    ui_->model_effect = effect;
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect);
    ui_->model->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  FlushCost();
  // The star within the tier, 0 to 10. Level 23 is tier 3 with three stars lit, level 20 is tier 2
  // with all ten, and level 0 lights none.
  const int part = data_.GetPart();
  for (int star = 0; star < std::ssize(ui_->stars); ++star) {
    ui_->stars[star]->loadTexture(ResPath::GetCommon(star < part ? "star_1_select" : "star_1_lock"));
  }
  DrawRankLabel(ui_->rank_label, *Get<XImage>("img9_jie_bg"), data_.GetJie());
  CommonCtrl::Instance().FlushPower(CommonDataManager::GetAttrSetScore(data_.GetAttrList(), BaseProf()), true);
}

// Also called alone when the role's coins change, so it refreshes the red dot and the button as
// well as the text.
void ZhangChongView::FlushCost() {
  SetRedDot("btn_begin_uplv", data_.GetCanUp());
  // True not only at the last row but also while the level is unknown or the next row's day has
  // not come.
  const bool top = data_.IsMaxLevel();
  if (!top) {
    // GetConsumeRichText takes a list, so the single cost is passed as a span of one. Item lines
    // come first, then currencies.
    const Consume money = data_.GetHeroUpgradeMoney();
    const ConsumeLines lines = BagData::GetConsumeRichText(std::span(&money, 1));
    std::string text;
    for (const auto& line : lines.items) text += line;
    for (const auto& line : lines.currencies) text += line;
    SetRichText("rich_consume", Format(Language::Zhanjiang::UpgradeCost, text), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
  }
  // This is the stricter condition that replaces the one set in OnInfoChange.
  Get<Widget>("btn_begin_uplv")->setEnabled(data_.IsActivatedSucc() && !top);
}

void ZhangChongView::FlushStateMarker() {
  const int state = static_cast<int>(data_.GetHeroState());
  // The buttons are numbered by the wire value of the state: btn_1 is REST, btn_2 Init and btn_3
  // SHOW. A value without a button is logged and leaves the marker where it was.
  const auto button = FindNode(Format("btn_%d", state));
  if (!button) return Log("[ZhangChongView] the war pet's state {} has no button; the marker stays", state);
  Get("img_select")->setPosition(button->getPosition() - Vec2{1, 0});
}

void ZhangChongView::FlushEquip() {
  GameCondMgr& conds = GameCondMgr::Instance();
  const bool vic_shown = equip_type_ == 0;
  // The open condition follows the group on display, and other_open the group the switch would
  // lead to.
  const bool shown_open = conds.GetValue(vic_shown ? kVicCond : kGodCond);
  const bool other_open = conds.GetValue(vic_shown ? kGodCond : kVicCond);
  for (int cell = 1; cell <= std::ssize(ui_->cells); ++cell) {
    ZhanChongEquipItem& render = *ui_->cells[cell - 1];
    render.SetVisible(shown_open);
    // Cells of a closed group are hidden and get no new data; they are filled when the condition
    // opens and calls this method again.
    if (!shown_open) continue;
    const int slot = cell + equip_type_;
    render.SetData(EquipCellRow{.cell_data = data_.GetOwnedEquipList(slot), .slot = slot});
  }
  SetShown("btn_switch", other_open);
  if (other_open) {
    // The dot and the picture on the switch describe the group not on display: with slots 1 to 4
    // shown, it counts group 2.
    SetRedDot("btn_switch", data_.ZhangchongIsReminde(vic_shown ? 2 : 1) > 0);
    SetImage("btn_switch", ResPath::GetZhanjiang(vic_shown ? "equip_2" : "equip_1"));
  }
}

void ZhangChongView::FlushSkillGrey() {
  // The list is fetched anew on each call, as a change of the daily gifts can alter which skills
  // are active.
  const std::vector<HeroSkillSlot>& skills = data_.GetSkillList();
  for (int slot = 1; slot <= std::ssize(skills); ++slot) {
    Get(Format("skill_%d", slot))->setGrey(skills[slot - 1].is_not_active);
  }
}

void ZhangChongView::FlushDoors() {
  const std::optional<int> level = data_.Getlevel();
  // With the level unknown, showing the page sends the activation request by itself; a known level
  // of 0 only closes the door.
  if (!level) ZhanjiangCtrl::HeroActivateReq(HERO_TYPE::ZC);
  const bool covered = !level || *level <= 0;
  ui_->door.SetVis(covered, GetRootNode());
  if (covered) ui_->door.CloseTheDoor();
}

void ZhangChongView::OnActivate() {
  const int need = Config(HeroConfig).actorLV;
  // The needed role level itself is enough: with actorLV at 50, level 49 gets the notice and level
  // 50 sends the request.
  if (RoleData::Instance().GetLevel() < need) {
    return SysMsgCtrl::FloatingTopRightText(Format(Language::Zhanjiang::ActivateLevel, need));
  }
  ZhanjiangCtrl::HeroActivateReq(HERO_TYPE::ZC);
}

void ZhangChongView::OnUpgrade() {
  if (CrossServerCtrl::CrossServerPingbi()) return;
  // Tested before the money, so at the top the player reads that no upgrade is left and not that
  // something is short.
  if (data_.IsMaxLevel()) return SysMsgCtrl::FloatingTopRightText(Language::Common::IsMax);
  const Consume money = data_.GetHeroUpgradeMoney();
  if (BagData::CheckConsumesCount2(std::span(&money, 1))) ZhanjiangCtrl::UpgradeHeroGradeReq(data_.GetHeroId());
}

void ZhangChongView::OnStateButton(HERO_STATE state) {
  // Only a request: the marker moves when HERO_STATE_CHANGE reports the new state.
  data_.SetHeroStateReq(state);
  // Auto-play would call the pet straight back.
  if (state == HERO_STATE::REST) AutoPlaySwitch::Set(GUAJI_SETTING_TYPE::AUTO_CALL_HERO, false);
}

// The timer's callback uses this view's widgets, so it must not fire after closing. The flag it
// would have cleared is reset on the next showing.
void ZhangChongView::CloseCallBack() { ui_->gain_timer.Cancel(); }

void ZhangChongView::ReleaseCallBack() {
  ui_->door.Release();
  ls_time_ = false;
}

}  // namespace tavo
