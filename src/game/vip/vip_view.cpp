// The VIP window, the VIP tip and the two windows of a VIP boss chapter.
#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/vip/vip_ctrl.h"
#include "game/vip/vip_strings.h"
#include "game/vip/vip_views.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/radial_bar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kProgressEffect = 1184;
constexpr int kOpenCardEffect = 1099;
constexpr int kWinEffect = 1124;
constexpr int kWinSeconds = 5;

// By shortcut button: the link it opens and the reminder of its red dot.
struct Shortcut {
  const char* link;
  const char* remind;
};
constexpr Shortcut kShortcuts[] = {
    {"Role#GuardEquip", "BetterGuardEquip"},
    {"GuardShop", "GuardShopCanExchange"},
    {"NewlyBossView#Wild#Specially", nullptr},
    {"DiamondPet", nullptr},
};

// A chapter's number stands 7 closer than its pictures' width, as in a number bar.
const CommonDataManager::DigitImages kChapterDigits{.prefix = "num_2_", .space = -7};

std::string Digits(int64_t number, std::string prefix, std::string folder) {
  const CommonDataManager::DigitImages set{.prefix = std::move(prefix), .folder = std::move(folder)};
  return CommonDataManager::GetImageMarks(CommonDataManager::GetPathList(std::to_string(number), set), set);
}

class PrivilegePage : public Render<VipPrivilegeRow> {
  void OnFlush(const VipPrivilegeRow& row) override { SetRichText("rich_desc", row.desc, 19, COLOR3B::OLIVE); }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// A chapter on offer.
class BossCard : public Render<VipBossEntry> {
  using Render::OnClick;

  void CreateChildCallBack() override {
    const Placeholder& spot = Ph("ph_eff");
    effect_ = RenderUnit::CreateEffect(kOpenCardEffect, spot.parent.get(),
                                       {.position = spot.Position(), .zorder = 5, .frame_time = 0.17});
    OnClick("btn_challenge", [this] { Challenge(); });
    AddClickEventListener({});  // a tap on the card opens its boss
    for (const char* hidden : {"prog_card", "img_prog_frame", "lbl_count"}) SetShown(hidden, false);
  }

  void OnFlush(const VipBossEntry& entry) override {
    const int passed_to = VipData::Instance().GetVipBossGuanInfo().guan_num;
    const bool passed = entry.guan <= passed_to;
    if (const auto guan = Get<XRichText>("rich_guan")) {
      CommonDataManager::SetUiLabelAtlasImage(std::to_string(entry.guan), *guan, kChapterDigits);
      XUI::RichTextSetCenter(guan);
    }
    const auto name = Get<XText>("lbl_boss_name");
    name->setString(entry.boss_name);
    name->setColor(passed ? COLOR3B::G_W : Str2C3b("f2a62e"));
    name->enableOutline();
    Get("img_boss")->setGrey(passed);
    Get("img_bg")->setGrey(passed);
    const bool open = entry.guan == passed_to + 1 && entry.percent >= 100;
    SetImage("img_state", ResPath::GetVipResPath(passed ? "vip_boss_state_1"
                                                 : open ? "vip_boss_state_2"
                                                        : "vip_boss_state_3"));
    effect_->setVisible(!passed && entry.percent >= 100);
  }

  // The tapped card becomes the selected chapter, and the card after it the next.
  void OnClick() override {
    if (!GetData()) return;
    const std::vector<VipBossEntry> list = VipData::GetVipBossGuanShowList();
    const auto at = std::ranges::find(list, GetData()->guan, &VipBossEntry::guan);
    VipData& data = VipData::Instance();
    data.SetSelectVipBossNextData(at != list.end() && at + 1 != list.end() ? *(at + 1) : *GetData());
    data.SetSelectVipBossData(*GetData());
    ViewDef("VipBoss").Open();
  }

  void Challenge() {
    if (!GetData()) return;
    VipData& data = VipData::Instance();
    const int open = data.GetVipBossGuanInfo().guan_num + 1;
    if (GetData()->guan > open) return SysMsgCtrl::FloatingTopRightText(Format(Language::Vip::VipBossTip, open));
    if (GetData()->guan < open) return;
    const std::vector<VipBossEntry> list = VipData::GetVipBossGuanShowList();
    const auto at = std::ranges::find(list, GetData()->guan, &VipBossEntry::guan);
    data.SetSelectVipBossNextData(at != list.end() && at + 1 != list.end() ? *(at + 1) : *GetData());
    data.SetSelectVipBossData(*GetData());
    VipCtrl::SentSChallengeVipBoss();
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  std::shared_ptr<AnimateSprite> effect_;
};

// A reward of the boss windows: its cell and its name.
class RewardRow : public Render<ItemDataWrapper> {
  void CreateChildCallBack() override { cell_.PlaceAt(Ph("ph_cell")); }
  void OnFlush(const ItemDataWrapper& item) override {
    cell_.SetData(item);
    cell_.SetBindIconVisible(false);
    SetText("lbl_name", ItemData::GetItemName(item.item_id > 0 ? item.item_id : 1));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
  BaseCell cell_;
};

}  // namespace

// --- The VIP window

struct VipView::Ui {
  RadialBar progress;
  BaseGrid<PrivilegePage> pager;
  ListView<BossCard> bosses;
  std::shared_ptr<AnimateSprite> effect;
  std::vector<Handle> dots;
};

VipView::VipView() : BaseView(ViewDef("Vip")) {
  SetModal(true);
  texture_path_list_ = {ResPath::GetVipResPath.Atlas()};
  config_tab_ = {{"vip_ui_cfg", 1}};
}

VipView::~VipView() = default;

std::string VipView::ShortcutTip(const Value& condition, int vip_level, int role_level) {
  std::string text;
  if (condition.Has("VipLevel") && vip_level <= condition["VipLevel"].AsInt())
    text = Format(Language::Vip::VipOpen, condition["VipLevel"].AsInt()) + text;
  if (condition.Has("RoleLevel") && role_level <= condition["RoleLevel"].AsInt())
    text = Format(Language::Vip::LevelOpen, condition["RoleLevel"].AsInt()) + text;
  return text + Language::Common::Opens;
}

void VipView::LoadCallBack() {
  ui_->progress.Create(Ph("ph_vip_progress"), {.picture = ResPath::GetVipResPath("img_vip_20"), .mirrored = true});
  const int pages = std::max(1, VipData::PrivilegeRows());
  ui_->pager.Create(Ph("ph_privilege"), {.cell = Ph("ph_privilege_page").record, .cell_count = pages});
  ui_->pager.SetDataList(Config(VipPrivilegesCfg));
  ui_->pager.SetPageChangeCallBack([this](int page, int) { OnPage(page + 1); });
  ui_->bosses.Create(Ph("ph_boss_list"), {.row = Ph("ph_boss_card").record, .direction = ScrollDir::Horizontal});
  OnClick("btn_left", [this] {
    if (!ui_->pager.IsChangePage() && page_index_ > 1) ui_->pager.ChangeToPage(page_index_ - 2);
  });
  OnClick("btn_right", [this] {
    if (!ui_->pager.IsChangePage() && page_index_ < ui_->pager.GetPageCount()) ui_->pager.ChangeToPage(page_index_);
  });
  for (int button = 1; button <= 3; ++button)
    OnClick(Format("btn_open_view_%d", button), [this, button] { OpenShortcut(button); });
  SetShown("btn_open_view_4", false);
  for (int button = 1; button <= 2; ++button)
    BindRedDot(Format("btn_open_view_%d", button), kShortcuts[button - 1].remind);
  AddEvent(VipData::Instance(), VipData::VIP_INFO_EVENT);
  AddEvent(VipData::Instance(), VipData::POLI_CHANGE, [this](const VipBossProgress&) { Flush(); });
}

void VipView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void VipView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void VipView::ShowIndexCallBack(int) {
  const int level = VipData::Instance().GetVipLevel();
  OnPage(level > 0 ? level : 1);
  ui_->pager.JumpToPage(page_index_ - 1);
  if (!ui_->effect) {
    const Placeholder& spot = Ph("ph_progress_eff");
    ui_->effect = RenderUnit::CreateEffect(kProgressEffect, spot.parent.get(),
                                           {.position = spot.Position(), .zorder = 5, .frame_time = 0.17});
  }
  ui_->effect->setVisible(true);
  Flush();
}

void VipView::OnPage(int page) {
  page_index_ = std::clamp(page, 1, std::max(1, ui_->pager.GetPageCount()));
  // The level whose privileges the page lists; its number bar sets the digits 8 closer than their pictures.
  const CommonDataManager::DigitImages page_level{.prefix = "vip_level_num_", .folder = "vip", .space = -8};
  const auto rich = Get<XRichText>("rich_page_level");
  CommonDataManager::SetUiLabelAtlasImage(std::to_string(page_index_), *rich, page_level);
  XUI::RichTextSetCenter(rich);
  SetShown("btn_left", page_index_ > 1);
  SetShown("btn_right", page_index_ < ui_->pager.GetPageCount());
}

void VipView::OnFlush(const FlushParams&) {
  const VipData& data = VipData::Instance();
  const int64_t need = data.GetNextVipNeedInfo().need_gold;
  const int64_t charged = data.GetChargeTotal();
  // The level's number bar sets its digits 9 closer than their pictures.
  CommonDataManager::SetUiLabelAtlasImage(std::to_string(data.GetVipLevel()), *Get<XRichText>("rich_vip_level"),
                                          {.prefix = "vip_num_", .folder = "vip", .space = -9});
  SetText("lbl_vip_prog", Format("%s%d/%d", Language::Vip::Experience, std::min(charged, need), need));
  const double percent = need > 0 ? std::min(100.0, static_cast<double>(charged) / need * 100) : 0;
  ui_->progress.SetPercent(percent);
  ui_->bosses.SetDataList(VipData::GetVipBossGuanShowList());
  ui_->bosses.SetJumpDirection(JumpDirection::Right);
}

void VipView::OpenShortcut(int button) {
  ViewNode& node = ViewDef(kShortcuts[button - 1].link);
  GameCondMgr& conditions = GameCondMgr::Instance();
  if (!node.v_open_cond.empty() && conditions.GetValue(node.v_open_cond)) return void(node.Open());
  const Value& record = conditions.GetRecord(node.v_open_cond);
  SysMsgCtrl::FloatingTopRightText(
      ShortcutTip(record, VipData::Instance().GetVipLevel(), RoleData::Instance().GetLevel()));
}

// --- The VIP tip

VipTipView::VipTipView() : BaseView(ViewDef("VipTip")) {
  SetModal(true);
  SetIsAnyClickClose(true);
  texture_path_list_ = {ResPath::GetVipResPath.Atlas()};
  config_tab_ = {{"vip_ui_cfg", 5}};
}

void VipTipView::LoadCallBack() {
  OnClick("btn_view_details", [] {
    ViewDef("Experiment#YongZhe").Open();
    ViewDef("VipTip").Close();
  });
}

void VipTipView::ShowIndexCallBack(int) {
  const int level = VipData::Instance().GetVipLevel();
  // The level in spoken numerals, as the set writes them: 17 is ten, seven.
  const CommonDataManager::DigitImages numerals{.prefix = "num_5_"};
  SetRichText("rich_level",
              level > 0 ? CommonDataManager::GetImageMarks(CommonDataManager::GetPathList2(level, numerals), numerals)
                        : Digits(0, "num_5_", "common"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_level"));
  const VipPrivilegeRow* row = VipData::GetVipPrivilegeCfgByLevel(level);
  if (!row) return;
  SetRichText("rich_desc", row->desc, 20, COLOR3B::OLIVE);
  // The scroll is as tall as the text, and starts at its top.
  const auto rich = Get<XRichText>("rich_desc");
  const auto scroll = Get<XScrollView>("scroll_desc");
  rich->refreshView();
  const float height = std::max(rich->getInnerContainerSize().height, scroll->getContentSize().height);
  scroll->setInnerContainerSize({scroll->getContentSize().width, height});
  rich->setPositionY(height);
  scroll->jumpToTop();
}

// --- The boss window

struct VipBossView::Ui {
  ListView<RewardRow> rewards;
};

VipBossView::VipBossView() : BaseView(ViewDef("VipBoss")) {
  SetModal(true);
  texture_path_list_ = {ResPath::GetVipResPath.Atlas()};
  config_tab_ = {{"vip_ui_cfg", 2}};
}

VipBossView::~VipBossView() = default;

void VipBossView::LoadCallBack() {
  ui_->rewards.Create(Ph("ph_rewards"), {.row = Ph("ph_reward").record, .direction = ScrollDir::Horizontal});
  OnClick("btn_challenge", [] {
    // The chapter on show may be one that is not open yet; the card's own button refuses that too.
    const VipData& data = VipData::Instance();
    const int open = data.GetVipBossGuanInfo().guan_num + 1;
    if (data.GetSelectVipBossData().guan != open) {
      return SysMsgCtrl::FloatingTopRightText(Format(Language::Vip::VipBossTip, open));
    }
    VipCtrl::SentSChallengeVipBoss();
  });
}

void VipBossView::ShowIndexCallBack(int) {
  const VipBossEntry& entry = VipData::Instance().GetSelectVipBossData();
  const auto name = Get<XText>("lbl_boss_name");
  name->setString(entry.boss_name);
  name->enableOutline();
  SetText("lbl_power", "");
  ui_->rewards.SetDataList(entry.show);
  ui_->rewards.SetCenter();
}

// --- The win window

struct VipBossWinView::Ui {
  ListView<RewardRow> rewards;
  std::shared_ptr<AnimateSprite> effect;
};

VipBossWinView::VipBossWinView() : BaseView(ViewDef("VipBossWin")) {
  SetModal(true);
  texture_path_list_ = {ResPath::GetVipResPath.Atlas(), ResPath::GetExperiment.Atlas()};
  config_tab_ = {{"vip_ui_cfg", 3}};
}

VipBossWinView::~VipBossWinView() = default;

void VipBossWinView::LoadCallBack() {
  ui_->rewards.Create(Ph("ph_rewards"),
                      {.row = Ph("ph_reward").record, .direction = ScrollDir::Horizontal, .interval = 10});
  const auto root = Get("layout_win");
  const Size size = root->getContentSize();
  ui_->effect = RenderUnit::CreateEffect(kWinEffect, root,
                                         {.position = Vec2{size.width / 2, size.height + 75}, .frame_time = 0.17});
  OnClick("btn_1", [this] {
    Leave();
    ViewDef("VipBossWin").Close();
  });
  OnClick("btn_2", [this] {
    time_ = 0;
    Tick();
  });
}

void VipBossWinView::ShowIndexCallBack(int) {
  time_ = kWinSeconds;
  SetText("lbl_time", Format(Language::Vip::Seconds, time_));
  timer_ = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
  const VipData& data = VipData::Instance();
  const VipBossEntry& next = data.GetSelectVipBossNextData();
  const bool more = next != data.GetSelectVipBossData();
  SetShown("layout_next", more);
  SetShown("img_all_complete", !more);
  if (more) {
    const auto name = Get<XText>("lbl_next_name");
    name->setString(next.boss_name);
    name->enableOutline();
    ui_->rewards.SetDataList(next.show);
    ui_->rewards.SetCenter();
  }
}

void VipBossWinView::CloseCallBack() { timer_ = {}; }

void VipBossWinView::Tick() {
  if (!IsOpen()) {
    timer_ = {};
    return;
  }
  --time_;
  if (time_ > 0) return SetText("lbl_time", Format(Language::Vip::Seconds, time_));
  timer_ = {};
  VipData& data = VipData::Instance();
  const auto& table = Config(VipChapterConfig);
  const bool next = FindAt(table.Chapters, data.GetVipBossGuanInfo().guan_num) != nullptr;
  if (next && data.GetVipBossGuanInfo().count >= table.consumeCharm) {
    data.OnEnterBossData();
  } else {
    Leave();
  }
  ViewDef("VipBossWin").Close();
}

void VipBossWinView::Leave() {
  FubenCtrl::OutFubenReq(Scene::Instance().GetFuBenId());
  ViewDef("Experiment#YongZhe").Open();
}

}  // namespace tavo
