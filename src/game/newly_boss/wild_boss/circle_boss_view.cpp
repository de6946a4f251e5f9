// The field boss list page of the boss hall.
#include "game/newly_boss/wild_boss/circle_boss_view.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/cross_boss_cfg.h"
#include "core/frame_time.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/newly_boss/newly_boss_ctrl.h"
#include "game/newly_boss/newly_boss_strings.h"
#include "game/role/role_data.h"
#include "game/widgets/countdown_label.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/model_animate.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr float kCellPitch = 90;  // a cell of 80 and 10 between
constexpr char kUnmetColor[] = "8b7c6a";
constexpr char kMetLine[] = "55ff00";
constexpr char kUnmetLine[] = "ff0000";

// What the kill of a boss costs, pointing into the config table and not to a copy. Null means that
// the boss has no row there, which differs from a row whose list is empty.
const std::vector<Consume>* KillCost(int boss_id) {
  const auto table = FindConfig(MonDieConsumes);
  const MonDieConsumesRow* row = table ? FindIn(*table, boss_id) : nullptr;
  return row ? &row->consumes : nullptr;
}

// The refresh times are compared with NOW_TIME and handed to Start as they are, so both the rows'
// clocks and the pane's run on the game clock.
CountdownLabelOptions ClockOptions(std::string pattern = "%s", Color3B color = COLOR3B::WHITE) {
  return {.clock = CountdownClock::Game, .style = CountdownStyle::Clock, .pattern = std::move(pattern), .color = color};
}

// A boss as a row: name, level, and below them its state, which is the unmet condition, a clock or
// the word for a boss that is up. When the clock ends it redraws the page and not itself, since
// the order of the rows changes too.
class CircleBossRender : public Render<FieldBossState> {
 public:
  explicit CircleBossRender(CircleBossView& page) : page_(page) {}

  void StopCountdown() { countdown_.Stop(); }

 private:
  void CreateChildCallBack() override {
    SetShown("img_unopen", false);
    countdown_.Create(Get("lbl_boss_open"), ClockOptions("%s", COLOR3B::G_W));
  }

  void OnFlush(const FieldBossState& row) override {
    // Stopped before the early returns below, or the clock of the boss drawn here before would go
    // on writing over the label.
    countdown_.Stop();
    const BossData::Check check = BossData::BossIsEnoughAndTip(*row.cfg);
    const int level = row.boss_data.Monster().level;
    if (row.cfg->BossName.empty() || row.index == 0) return;
    const char* color = row.boss_state == kBossUnmet     ? kUnmetColor
                        : row.boss_state == kBossWaiting ? COLORSTR::GRAY
                                                         : COLORSTR::GREEN;
    SetRichText("rich_boss_name", Format(Language::Boss::RareBossName, color, RichTextUtil::Plain(row.cfg->BossName)),
                18);
    XUI::RichTextSetCenter(Get<XRichText>("rich_boss_name"));
    SetRichText("rich_boss_lv", Format(Language::Boss::MoyuBossLv, color, level), 18);
    XUI::RichTextSetCenter(Get<XRichText>("rich_boss_lv"));
    // The unmet condition takes the place of the clock, so a role that cannot fight the boss does
    // not see when it returns.
    if (!check.met) return SetText("lbl_boss_open", check.text + Language::Boss::Text_11, COLOR3B::RED);
    const Color3B status = row.boss_state == kBossUp ? COLOR3B::GREEN : COLOR3B::G_W;
    // Written first for every boss that the role may fight. For one whose refresh is still ahead,
    // the countdown started next takes the label over.
    SetText("lbl_boss_open", Language::Boss::Text_10, status);
    // A boss that comes back while its row counts down is drawn again as up, and the list sorted anew.
    if (row.refresh_time > NOW_TIME) countdown_.Start(row.refresh_time, [this] { page_.Flush(); });
  }

  // The mark of the chosen row, over its contents.
  NodePtr CreateSelectEffect() override {
    const Size size = GetView()->getContentSize();
    auto mark = XUI::CreateImageViewScale9(size.Center(), size, ResPath::GetBoss("boss_19"));
    if (!mark) {
      Log("BaseRender:CreateSelectEffect fail");
      return nullptr;
    }
    return GetView()->addChild(mark, 999);
  }

  CircleBossView& page_;
  CountdownLabel countdown_;
};

}  // namespace

// The model is optional because it needs the parent of a placeholder, which is at hand from
// LoadCallBack on. The flush_time clock belongs to the detail pane and runs apart from those of
// the rows.
struct CircleBossView::Ui {
  GridScroll2<CircleBossRender> list;
  GridScroll<ActBaseCell> drops;
  std::optional<ModelAnimate> model;
  CountdownLabel flush_time;
};

CircleBossView::CircleBossView() : SubView2(ViewDef("NewlyBossView#Wild#WildBoss")) {
  config_tab_ = {{"new_boss_ui_cfg", 5}};
  texture_path_list_ = {"res/xui/boss.png"};
}

CircleBossView::~CircleBossView() = default;

// One class serves several tabs, told apart by the link of the open node: it gives the boss type
// to list, the wording of the condition and the rules text. A link that is not in the table gives
// an empty Kind; with a boss_type of 0 the list stays empty and the remind button does nothing.
CircleBossView::Kind CircleBossView::KindOf(const ViewNode* view_def) {
  using namespace Language::NewlyBoss::DescTip;
  static const std::map<std::string, Kind, std::less<>> kKinds = {
      {"NewlyBossView#Wild#WildBoss", {1, 2, WildBossContent}},
      {"NewlyBossView#Wild#CircleBoss", {2, 2, CircleBossContent}},
      {"NewlyBossView#Wild#MijingBoss", {3, 3, MijingBossContent}},
      {"NewlyBossView#Wild#MagicBoss", {4, 3, MagicBossContent}},
      {"NewlyBossView#Rare#Office", {11, 3, OfficeBossContent}},
      {"NewlyBossView#Rare#Wing", {12, 3, WingBossContent}},
      {"NewlyBossView#Rare#LunHui", {13, 3, LunHuiBossContent}},
      {"NewlyBossView#Rare#YuanShen", {14, 3, YuanShenBossContent}},
      {"NewlyBossView#Merge#MidianBoss", {22, 3, MidianBossContent}},
  };
  const Kind* kind = view_def ? FindIn(kKinds, view_def->link) : nullptr;
  return kind ? *kind : Kind{};
}

void CircleBossView::LoadCallBack() {
  const Placeholder& item = Ph("ph_boss_item");
  ui_->list.Create(Ph("ph_boss_list"), {.row = item.record, .line_dis = item.h + 2, .zorder = 99},
                   [this] { return std::make_unique<CircleBossRender>(*this); });
  // This is how the pane gets filled, both on a tap and when OnFlush selects the row again.
  ui_->list.SetSelectCallBack([this](const FieldBossState& row, int index) { SelectBossListCallback(row, index); });
  // The arrow for more rows depends on the scroll position, so it is worked out again as the list
  // moves.
  ui_->list.SetScrollHandler([this](ScrollEventType, Vec2) { OnScrollHandler(); });
  ui_->drops.Create(Ph("ph_cell_list"), {.line_dis = kCellPitch, .direction = ScrollDir::Horizontal, .zorder = 99});
  const Placeholder& spot = Ph("ph_boss");
  ui_->model.emplace(ResPath::GetMonsterAnimPath, spot.parent.get(), GameMath::DirDown);
  ui_->model->SetFrameInterval(FrameTime::RoleStand);
  ui_->model->SetZOrder(100);
  ui_->flush_time.Create(Get("lbl_flush_time"), ClockOptions(std::string("%s") + Language::Boss::Text_20));
  XUI::RichTextSetCenter(Get<XRichText>("rich_lv_need"));
  SetShown("img_down", false);
  OnClick("btn_enter", [this] { OnClickChallengeHandler(); });
  OnClick("layout_tip", [this] { DescTip::Instance().SetContent(KindOf(GetViewDef()).rules); });
  OnClick("btn_remind", [this] {
    const int boss_type = KindOf(GetViewDef()).boss_type;
    if (boss_type == 0) return;
    BossCtrl::OpenRefreshRemind(boss_type);
  });
  // Level, circle and tokens decide which conditions are met and whether the cost can be paid, so
  // a change in any of them can alter the rows and the pane.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL));
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN));
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CIRCLE));
  AddEvent(NewlyBossData::Instance(), NewlyBossData::NEWLY_BOSS_REMIND);
  // A kill or a refresh changes the states and the order.
  AddEvent(BossData::Instance(), BossData::UPDATE_BOSS_DATA);
}

void CircleBossView::ShowIndexCallBack(int) {
  // The choice and the jump are both read in OnFlush, so they must be set before the call.
  select_index_ = 0;
  is_need_jump_ = true;
  Flush();
}

void CircleBossView::OnFlush(const FlushParams&) {
  const Kind kind = KindOf(GetViewDef());
  std::vector<FieldBossState> rows =
      kind.boss_type ? NewBossData::SetRareBossInfo(kind.boss_type) : std::vector<FieldBossState>{};
  // Read before SetDataList puts the new rows in.
  const bool was_empty = ui_->list.GetDataList().empty();
  ui_->list.SetDataList(rows);
  // Later updates leave the list where the player has scrolled it; it goes to the top when it was
  // empty or the page has just been shown.
  if (was_empty || is_need_jump_) {
    ui_->list.JumpToTop();
    is_need_jump_ = false;
  }
  OnScrollHandler();
  // The choice is kept as a position and not as a boss: after a new sort with index 2 chosen, the
  // pane shows whichever boss now stands third.
  ui_->list.SelectItemByIndex(select_index_);
  const FieldBossState* selected = FindAt(rows, select_index_);
  select_data_ = selected ? std::optional(*selected) : std::nullopt;
  // When the list has become shorter than the chosen index there is nothing to describe, so the
  // pane is hidden and its clock stopped.
  SetShown("layout_boss_info", select_data_.has_value());
  if (!select_data_) ui_->flush_time.Stop();
}

void CircleBossView::SelectBossListCallback(const FieldBossState& row, int index) {
  select_index_ = index;
  select_data_ = row;
  SetShown("layout_boss_info", true);
  FlushPersonalBossInfo(row);
}

// Fills the whole pane for one boss. The same nodes serve each boss in turn, so every branch must
// set or hide what another may have left behind.
void CircleBossView::FlushPersonalBossInfo(const FieldBossState& row) {
  const FieldBossConfig& cfg = *row.cfg;
  const MonsterConfig& monster = BossData::GetMosterCfg(row.boss_data.boss_id);
  SetText("lbl_boss_name", cfg.BossName);
  SetText("lbl_boss_lv", std::to_string(monster.level) + "级");
  const Placeholder& spot = Ph("ph_boss");
  ui_->model->Show(monster.modelid);
  // Each boss's config carries its own shift from the placeholder, as the models differ.
  ui_->model->SetAnimPosition(spot.Position() + Vec2(static_cast<float>(cfg.show_x), static_cast<float>(cfg.show_y)));
  ui_->model->SetScale(0.8f);

  // The colour is set here only, and stays until the pane is filled again.
  const double refresh = row.boss_data.refresh_time;
  // At the very second of the refresh the difference is 0 and the boss counts as up: with a
  // refresh at 500, the clock is red at 499 and the label green at 500.
  const Color3B color = refresh - NOW_TIME > 0 ? COLOR3B::RED : COLOR3B::GREEN;
  Get<XText>("lbl_flush_time")->setColor(color);
  // The clock of the boss shown before is stopped before the options change, so that it cannot
  // write into the new one's label.
  ui_->flush_time.Stop();
  ui_->flush_time.SetOptions(ClockOptions(std::string("%s") + Language::Boss::Text_20, color));
  if (refresh - NOW_TIME > 0) {
    ui_->flush_time.Start(
        refresh, [this] { SetText("lbl_flush_time", Language::Boss::Text_10, Get("lbl_flush_time")->getColor()); });
  } else {
    SetText("lbl_flush_time", Language::Boss::Text_10);
  }

  const BossData::Check check = BossData::BossIsEnoughAndTip(cfg, true);
  const Kind kind = KindOf(GetViewDef());
  // The page's kind picks the sentence, and the check gives the colour and the condition put into
  // it.
  SetRichText("rich_lv_need",
              Format(Language::Boss::CircleBossLv[kind.cond_pattern], check.met ? kMetLine : kUnmetLine, check.text),
              19, Str2C3b("c5bb9f"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_lv_need"));

  const std::vector<Consume>* die_cost = KillCost(row.boss_data.boss_id);
  // A row in the kill table wins over the boss's own config even when its list is empty, in which
  // case no cost is shown.
  const std::vector<Consume>& cost = die_cost ? *die_cost : cfg.consumes;
  const Consume* first = FindAt(cost, 0);
  // An entry of equipment with id 0 stands for no cost and is treated like an empty list.
  if (first && !(first->id == 0 && first->type == tagAwardType::qatEquipment)) {
    const int64_t need = first->count.value_or(0);
    // Tokens are an attribute of the role and not things in the bag, so the picture, the caption
    // and the held count come from elsewhere than for an item.
    if (first->type == tagAwardType::qat_42) {
      const int64_t held = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_KILL_DEVIL_TOKEN);
      SetImage("img_item", ResPath::GetBoss("img_tip1"));
      // The item branch shrinks this same image to 0.35, so the full size has to be set again
      // here.
      Get("img_item")->setScale(1);
      SetText("lbl_consume", Language::Boss::Text_12);
      // Having exactly the amount is enough: 5/5 is green, 4/5 red.
      SetText("lbl_need_num", Format("%s/%s", held, need), need <= held ? COLOR3B::GREEN : COLOR3B::RED);
    } else {
      const auto item = ItemData::InitItemDataByCfg(*first);
      const int item_id = item ? item->item_id : 0;
      const ItemConfig& config = ItemData::GetItemConfig(item_id);
      SetImage("img_item", ResPath::GetItem(config.icon));
      Get("img_item")->setScale(0.35f);
      SetText("lbl_consume", std::string(Language::Common::Consume) + config.name + "：");
      // Held over needed, as the kill's check counts it.
      const int64_t held = BagData::GetConsumesCount(*first);
      SetText("lbl_need_num", Format("%s/%s", held, need), need <= held ? COLOR3B::GREEN : COLOR3B::RED);
    }
    SetShown("lbl_consume", true);
    SetShown("img_item", true);
  } else {
    // Without this the cost of the boss chosen before would stay on the pane.
    SetText("lbl_need_num", "");
    SetShown("lbl_consume", false);
    SetShown("img_item", false);
  }

  std::vector<ItemDataWrapper> drops;
  for (const Award& award : cfg.drops) {
    // An award that makes no item is left out, so the drops may be fewer than the config lists.
    if (auto item = ItemData::InitItemDataByCfg(award)) drops.push_back(*item);
  }
  ui_->drops.SetDataList(drops);
  ui_->drops.SetCenter();
}

void CircleBossView::OnClickChallengeHandler() {
  // Taken from the list's present rows by index, so the fight goes to the boss as last refreshed;
  // an index past the end does nothing.
  const FieldBossState* row = FindAt(ui_->list.GetDataList(), select_index_);
  if (!row) return;
  const std::vector<Consume>* cost = KillCost(row->boss_data.boss_id);
  // Checked before anything else is set going: a kill cost that cannot be paid leaves the current
  // fight and place untouched.
  if (cost && !BagData::CheckConsumesCount2(*cost, true)) return;
  GuajiCtrl::TakeOverForFight(row->boss_data.boss_id);
  // Without a chuansongId the role is sent straight to the boss's scene, and GetChange is told
  // that scene. With one it flies by that index, and GetChange gets the boss alone.
  if (row->cfg->chuansongId == 0) {
    BossCtrl::CSChuanSongBossScene(row->boss_data.boss_type, row->boss_data.boss_id, row->cfg->SceneId);
    NewlyBossCtrl::GetChange(true, row->boss_data.boss_id, row->cfg->SceneId);
  } else {
    GuajiCtrl::FlyByIndex(row->cfg->chuansongId);
    NewlyBossCtrl::GetChange(true, row->boss_data.boss_id);
  }
}

// Shows the arrow while rows lie below the visible part. The inner position is negative by what is
// still hidden below and reaches 0 at the bottom: with 500 of content in a view of 300 it goes
// from -200 at the top to 0. The half unit on both tests absorbs fractions in the layout.
void CircleBossView::OnScrollHandler() {
  if (!IsOpen() || !IsLoaded()) return;
  const XScrollView& view = *ui_->list.GetView();
  const float content = view.getInnerContainerSize().height;
  const bool fits = content <= view.getContentSize().height + 0.5f;
  const bool at_bottom = view.getInnerPosition().y >= -0.5f;
  SetShown("img_down", !fits && !at_bottom);
}

void CircleBossView::CloseCallBack() {
  select_index_ = 0;
  ui_->flush_time.Stop();
  // A row's clock that ran out after closing would flush a page that is not shown. An index may
  // have no item, so each is tested.
  for (int i = 0; i < ui_->list.GetCount(); ++i) {
    if (CircleBossRender* row = ui_->list.GetItemAt(i)) row->StopCountdown();
  }
}

void CircleBossView::ReleaseCallBack() { ui_->flush_time.Stop(); }

}  // namespace tavo
