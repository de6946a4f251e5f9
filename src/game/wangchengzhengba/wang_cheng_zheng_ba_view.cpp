// The castle siege's window and its glory, rule and rewards pages.
#include <array>

#include "base/log.h"
#include "base/lookup.h"
#include "config/wang_cheng_zheng_ba_cfg.h"
#include "engine/widgets/x_button.h"
#include "game/common/res_path.h"
#include "game/common/scene_requests.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/scene/role_display.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_strings.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_views.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/siege_outfit.h"
#include "gameui/widgets/grid_scroll.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using enum SOCIAL_MASK_DEF;

constexpr char kAtlas[] = "res/xui/wangchengzhengba.png";
constexpr float kSlotFigureScale = 0.55f;
constexpr int kGotoPoint = 10;  // the quick transport's point by the castle
constexpr int kShownAwardRows = 4;
constexpr int kSkippedAwardRow = 3;  // counted from 1
constexpr int kFullLine = 5;         // a line of fewer cells starts further in
constexpr float kShortLineIndent = 86;

// The glory page's slot of a post, and whether its figure faces the other way.
struct PostSlot {
  SOCIAL_MASK_DEF post;
  int slot;
  bool mirrored;
};
constexpr std::array<PostSlot, WangChengZhengBaGloryView::RolePostMaxCount> kPostSlots{{
    {GUILD_LEADER, 1, false},
    {GUILD_ASSIST_LEADER, 2, true},
    {GUILD_TANGZHU_FIR, 3, false},
    {GUILD_TANGZHU_THI, 4, true},
    {GUILD_TANGZHU_SRC, 5, false},
    {GUILD_TANGZHU_FOU, 6, true},
}};

std::string SlotName(int slot) { return "layout_display_role_" + std::to_string(slot); }

// A line of the rewards page: its award cells in a row.
class WangChengAwartItemRender : public Render<std::vector<ItemDataWrapper>> {
  void CreateChildCallBack() override {
    const Placeholder& spot = Ph("ph_award_item");
    cells_.Create(spot, {.interval = 10});
    start_ = spot.x;
  }

  void OnFlush(const std::vector<ItemDataWrapper>& items) override {
    if (const auto list = FindNode("ph_award_item")) {
      list->setPositionX(start_ + (std::ssize(items) >= kFullLine ? 0 : kShortLineIndent));
    }
    cells_.SetDataList(items);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  CellList<ActBaseCell> cells_;
  float start_ = 0;
};

// The leader post's name and guild, or the texts of an empty post.
void SetSiegeLeaderNames(const UiNodes& page) {
  const auto [name, guild] = WangChengZhengBaData::GetLeaderNames();
  page.SetText("lbl_role_name_txt", name);
  page.SetText("lbl_guild_name_txt", guild);
}

}  // namespace

// --- The window

WangChengZhengBaView::WangChengZhengBaView() : BaseView(ViewDef("WangChengZhengBa")) {
  UseCommonFrame(ResPath::GetWord("word_lczb"), {"EmpireGlory", "SiegeRule", "SiegeRewards", "Worship"});
  texture_path_list_ = {kAtlas};
  SetModal(true);
  // The HUD and the world are not drawn while it is open.
  SetBackRenderTexture(true);
}

WangChengZhengBaView::~WangChengZhengBaView() = default;

void WangChengZhengBaView::LoadCallBack() {
  WangChengZhengBaCtrl::SendGetGongChengGuildRewardMsg();
  WangChengZhengBaCtrl::SendGetVdlMag();
}

void WangChengZhengBaView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void WangChengZhengBaView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The glory page

struct WangChengZhengBaGloryView::Ui {
  struct Slot {
    std::string name;
    std::unique_ptr<RoleDisplay> figure;
  };
  std::map<SOCIAL_MASK_DEF, Slot> slots;
};

WangChengZhengBaGloryView::WangChengZhengBaGloryView() : SubView(ViewDef("WangChengZhengBa#EmpireGlory")) {
  config_tab_ = {{"wangchengzhengba_ui_cfg", 2}};
  texture_path_list_ = {kAtlas};
}

void WangChengZhengBaGloryView::LoadCallBack() {
  for (const PostSlot& entry : kPostSlots) {
    const std::string name = SlotName(entry.slot);
    const NodePtr slot = FindNode(name);
    if (!slot) {
      Log("[wangchengzhengba_glory][layout_role index: {}] is nil!", entry.slot);
      break;
    }
    SetImage(name + "/post", ResPath::GetWangChengZhengBa("post_" + std::to_string(entry.slot)));
    const NodePtr spot = Get(name + "/img_role_display");
    spot->setVisible(false);
    auto figure =
        std::make_unique<RoleDisplay>(slot, 5, RoleDisplayOptions{.has_nameboard = false, .is_flip_x = entry.mirrored});
    figure->SetPosition(spot->getPosition());
    figure->SetScale(kSlotFigureScale);
    figure->SetVisible(false);
    ui_->slots[entry.post] = {name, std::move(figure)};
  }
  OnClick("btn_goto_vardel1", [] { SceneRequests::SendQuicklyTransportReq(kGotoPoint); });
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::VdlWarStateDataChangeEvent, [this] { FlushGoto(); });
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::GloryDataChangeEvent, [this] { FlushGlory(); });
}

void WangChengZhengBaGloryView::ShowIndexCallBack(int) {
  FlushGlory();
  FlushGoto();
}

void WangChengZhengBaGloryView::FlushGlory() {
  const WangChengZhengBaData& data = WangChengZhengBaData::Instance();
  if (const auto date = WangChengZhengBaData::GetNextOpenTimeDateStr()) SetText("lbl_opening_time", *date);
  for (int post = static_cast<int>(GUILD_TANGZHU_FIR); post <= static_cast<int>(GUILD_LEADER); ++post) {
    const auto found = ui_->slots.find(static_cast<SOCIAL_MASK_DEF>(post));
    if (found == ui_->slots.end()) continue;
    const Ui::Slot& slot = found->second;
    SetText(slot.name + "/lbl_role_name", Language::WangChengZhengBa::NoPost);
    slot.figure->SetVisible(false);
    if (const RoleVo* look = data.GetVdlRoleVo(found->first)) {
      SetText(slot.name + "/lbl_role_name", look->name);
      slot.figure->SetRoleVo(*look);
      slot.figure->SetVisible(true);
    }
  }
  const std::string& guild = data.GetVdlBaseMsg().guild_name;
  SetText("lbl_guild_name", guild.empty() ? Language::WangChengZhengBa::NotOccupied : guild);
  SetText("lbl_win_counts", std::to_string(data.GetVdlWinningCount()));
}

void WangChengZhengBaGloryView::FlushGoto() {
  const std::optional<int> state = WangChengZhengBaData::Instance().GetWarState();
  Get<XButton>("btn_goto_vardel1")->setEnabled(state == 1 || state == 2);
}

// --- The rule page

struct WangChengZhengBaRuleView::Ui {
  SiegeOutfit outfit;
};

WangChengZhengBaRuleView::WangChengZhengBaRuleView() : SubView(ViewDef("WangChengZhengBa#SiegeRule")) {
  config_tab_ = {{"wangchengzhengba_ui_cfg", 3}};
  texture_path_list_ = {kAtlas};
}

void WangChengZhengBaRuleView::LoadCallBack() {
  ui_->outfit.Create(Ph("ph_role_display"), Ph("ph_role_title"));
  Bind(OtherEventType::COMMON_VIEW_CHANGE, [this](CommonViewChange) {
    if (IsLoaded()) ui_->outfit.FollowFrame(ViewDef("WangChengZhengBa").view_obj);
  });
  // The leader's look comes after the page shows.
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::GloryDataChangeEvent, [this] {
    if (IsOpen()) SetSiegeLeaderNames(*this);
  });
}

void WangChengZhengBaRuleView::ShowIndexCallBack(int) {
  ui_->outfit.ShowReward();
  SetSiegeLeaderNames(*this);
}

void WangChengZhengBaRuleView::CloseCallBack() { ui_->outfit.DropWeapon(); }

// --- The rewards page

struct WangChengZhengBaRewardsView::Ui {
  SiegeOutfit outfit;
  GridScroll<WangChengAwartItemRender> list;
};

WangChengZhengBaRewardsView::WangChengZhengBaRewardsView() : SubView(ViewDef("WangChengZhengBa#SiegeRewards")) {
  config_tab_ = {{"wangchengzhengba_ui_cfg", 5}};
  texture_path_list_ = {kAtlas};
}

void WangChengZhengBaRewardsView::LoadCallBack() {
  // The claim stays hidden: the server hands the reward out itself.
  OnClick("btn_receive_award",
          [] { WangChengZhengBaCtrl::SendGetGongChengGuildReward(WangChengZhengBaData::Instance().GetRewardIndex()); });
  SetShown("btn_receive_award", false);
  ui_->outfit.Create(Ph("ph_role_display"), Ph("ph_role_title"));
  ui_->outfit.ShowOwn(1);
  const Placeholder& row = Ph("ph_award_list");
  ui_->list.Create(Ph("ph_list"), {.row = row.record, .line_count = 1, .line_dis = row.h + 60, .bounce = false});
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::RewardDataChangeEvent);
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::GloryDataChangeEvent, [this] {
    if (IsOpen()) SetSiegeLeaderNames(*this);
  });
  Bind(OtherEventType::COMMON_VIEW_CHANGE, [this](CommonViewChange) {
    if (IsLoaded()) ui_->outfit.FollowFrame(ViewDef("WangChengZhengBa").view_obj);
  });
}

void WangChengZhengBaRewardsView::OnFlush(const FlushParams&) {
  Get<XButton>("btn_receive_award")->setEnabled(WangChengZhengBaData::Instance().GetRewardMark() == 1);
  ui_->outfit.ShowReward();
  SetSiegeLeaderNames(*this);
  std::vector<std::vector<ItemDataWrapper>> lines;
  if (const auto table = FindConfig(VdlAward)) {
    const auto& rows = table->guildAward.firstAward;
    for (int row = 1; row <= std::ssize(rows) && std::ssize(lines) < kShownAwardRows; ++row) {
      if (row == kSkippedAwardRow) continue;
      std::vector<ItemDataWrapper>& line = lines.emplace_back();
      for (const Award& award : rows[row - 1]) {
        if (auto item = ItemData::InitItemDataByCfg(award)) line.push_back(std::move(*item));
      }
    }
  }
  ui_->list.SetDataList(std::move(lines));
  ui_->list.JumpToTop();
}

void WangChengZhengBaRewardsView::CloseCallBack() { ui_->outfit.DropWeapon(); }

}  // namespace tavo
