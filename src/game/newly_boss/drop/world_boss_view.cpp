// The world boss page of the drop and merge tabs.
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/rare_world_boss_cfg.h"
#include "config/scene_config.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/newly_boss/boss_page_kit.h"
#include "game/newly_boss/drop/drop_views.h"
#include "game/newly_boss/newly_boss_strings.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The size of a page in the boss list; FlushBossList shows the whole page that holds the role's
// boss.
constexpr int kPageOfBosses = 5;
// The ranking has this many rows even when fewer players are ranked.
constexpr int kRankRows = 10;

// Kinds count from 1 and the table's rows from 0. Null without the config or for a kind it lacks,
// so callers check the result.
const RareWorldBossRow* KindRow(int kind) {
  const auto table = FindConfig(RareWorldBossCfg);
  return table ? FindAt(*table, kind - 1) : nullptr;
}

// Both ends must be present. The empty result lets PickBoss tell a badly written range from a real
// one.
std::optional<std::pair<int, int>> CircleRange(const RareWorldBossRow::Entry& entry) {
  if (!entry.circle.IsObject() || !entry.circle.Has("min") || !entry.circle.Has("max")) return std::nullopt;
  return std::pair{entry.circle["min"].AsInt(), entry.circle["max"].AsInt()};
}

int RoleCircle() { return static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE)); }

Color3B RankColor(int rank) {
  return rank == 1 ? COLOR3B::ORANGE : rank == 2 ? COLOR3B::PURPLE : rank == 3 ? COLOR3B::BLUE : COLOR3B::WHITE;
}

// The shown rows are a slice of the kind's list, so each keeps its own place there. The entry must
// not be null: BossItem reads it unchecked, and FlushBossList adds only entries it found.
struct BossRow {
  const RareWorldBossRow::Entry* entry = nullptr;
  int index = 0;  // its position in the kind's list, from 1
};

class BossItem : public Render<BossRow> {
  void OnFlush(const BossRow& row) override {
    // The rows are set 16 closer than their height and overlap. Orders 0, -1, -2 and so on draw
    // each row over the one after it.
    GetView()->setLocalZOrder(-GetIndex());
    const std::string& name = row.entry->boss.name;
    // The picture number comes from the boss's name: the first text of the list found in it
    // decides, so a match on the third gives picture 3. A name that matches none gets picture 1.
    int n = 1;
    for (size_t i = 0; i < Language::Boss::Text_28.size(); ++i) {
      if (name.find(Language::Boss::Text_28[i]) != std::string::npos) {
        n = static_cast<int>(i) + 1;
        break;
      }
    }
    // Images are rebuilt only when the number changes, and the old ones are taken off first so
    // that they don't pile up. The number starts at 0 and n is at least 1, so the first flush
    // builds them.
    if (n != picture_) {
      picture_ = n;
      for (NodePtr* node : {&name_image_, &icon_}) {
        if (*node) (*node)->removeFromParent();
      }
      name_image_ =
          Ph("ph_boss_name").Add(XUI::CreateImageView({}, ResPath::GetBoss("boss_name_" + std::to_string(n))));
      icon_ = GetView()->addChild(
          XUI::CreateImageView({54, 48}, ResPath::GetBossIcon("world_boss_" + std::to_string(n))), 2);
    }
    // An entry without a proper range is drawn as 0-0.
    const auto range = CircleRange(*row.entry).value_or(std::pair{0, 0});
    const int circle = RoleCircle();
    const bool within = circle >= range.first && circle <= range.second;
    SetText("lbl_1", Format("%s-%s%s", range.first, range.second, Language::Common::Zhuan),
            within ? COLOR3B::GREEN : COLOR3B::GRAY);
    if (icon_) icon_->setGrey(!within);
    if (name_image_) name_image_->setGrey(!within);
    // Last, because the mark is built only once the icon exists.
    FlushMark();
  }
  // The page shows the role's boss: a tap chooses no other.
  void OnClick() override {}
  // The mark goes behind the icon but over the row's frame, so it waits for the flush that builds the row.
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnSelectChange(bool) override { FlushMark(); }
  void FlushMark() {
    if (!mark_ && IsSelect() && icon_) {
      mark_ = XUI::CreateImageView({54, 48}, ResPath::GetBoss("boss_34"));
      if (mark_) GetView()->addChild(mark_, 1)->setName("img_select");
    }
    if (mark_) mark_->setVisible(IsSelect());
  }

  int picture_ = 0;
  NodePtr name_image_, icon_, mark_;
};

// One place of the ranking, with no entry when nobody holds it; the row then shows the placeholder
// name and 0.00%.
struct RankRow {
  std::optional<BossData::RankEntry> entry;
  int place = 0;  // from 1
  int boss_id = 0;
};

class RankItemRender : public Render<RankRow> {
  void OnFlush(const RankRow& row) override {
    const Color3B color = RankColor(row.place);
    // At least 1, so that the share below never divides by zero.
    const int64_t max_hp = std::max<int64_t>(BossData::GetMosterCfg(row.boss_id).nMaxHp, 1);
    const int64_t value = row.entry ? row.entry->value : 0;
    SetText("lbl_1", std::to_string(row.place), color);
    SetText("lbl_2", row.entry ? row.entry->name : Language::Common::XuWenYiDai, color);
    // The damage as a share of the boss's full health: 250000 of 1000000 shows 25.00%.
    SetText("lbl_3", Format("%.2f%%", static_cast<double>(value) / static_cast<double>(max_hp) * 100), color);
  }
  void OnClick() override {}
};

}  // namespace

struct WorldBossView::Ui {
  GridScroll<BossItem> bosses;
  GridScroll<RankItemRender> ranking;
  std::optional<ModelAnimate> model;
  // Made the first time a locked boss is shown; null until then.
  std::shared_ptr<XText> locked;
};

WorldBossView::WorldBossView() : SubView2(ViewDef("NewlyBossView#Drop#WorldBoss")) {
  config_tab_ = {{"new_boss_ui_cfg", 3}};
  texture_path_list_ = {"res/xui/boss.png"};
}

WorldBossView::~WorldBossView() = default;

// The same class serves both tabs, and the link of its view tells them apart. Whatever is not the
// merge link, or has no view, counts as kind 1.
int WorldBossView::BossType() const {
  const ViewNode* node = GetViewDef();
  return node && node->link == "NewlyBossView#Merge#WorldBoss" ? 2 : 1;
}

// With ranges 1-3 and 5-8, circle 6 first picks 1, then 2, and stops there. Circle 4 lies in the
// gap: it picks 1, the second range starts above it, and 1 stays.
int WorldBossView::PickBoss(int kind, int circle) {
  const RareWorldBossRow* row = KindRow(kind);
  int pick = 0;
  for (size_t i = 0; row && i < row->bosslist.size(); ++i) {
    const auto range = CircleRange(row->bosslist[i]);
    if (!range) {
      // A faulty entry is logged and passed over, but it still counts in the positions of those
      // after it.
      Log("{}", "配置字段:bosslist.circle不正确, 请核对... 格式: circle = {min = 5, max = 8,}");
      continue;
    }
    if (range->first > circle) continue;
    pick = static_cast<int>(i) + 1;
    if (circle <= range->second) break;
  }
  return pick;
}

void WorldBossView::LoadCallBack() {
  const Placeholder& boss = Ph("ph_boss_item");
  ui_->bosses.Create(Ph("ph_boss_list"), {.row = boss.record, .line_dis = boss.h - 16, .zorder = 99});
  const Placeholder& rank = Ph("ph_rank_item");
  ui_->ranking.Create(Ph("ph_rank_list"), {.row = rank.record, .line_dis = rank.h + 8, .zorder = 99});
  // The model must be made before anything uses it: the next line and FlushBossList read the
  // optional without a check.
  BossPage::MakeModel(ui_->model, Ph("ph_boss"));
  ui_->model->SetFrameInterval(FrameTime::Stand);
  OnClick("btn_1", [this] { OnGo(); });
  OnClick("btn_2", [this] {
    // Kind and boss are looked up at the tap, so the button follows the present choice.
    const RareWorldBossRow* row = KindRow(BossType());
    const RareWorldBossRow::Entry* entry = row ? FindAt(row->bosslist, select_index_ - 1) : nullptr;
    if (!entry || entry->rankAwards.empty()) return SysMsgCtrl::FloatingTopRightText(Language::Common::NotOpenTips);
    BossCtrl::OpenAwardPreview(entry->rankAwards);
  });
  OnClick("btn_3", [] { DescTip::Instance().SetContent(Language::NewlyBoss::DescTip::WorldBossContent); });
}

void WorldBossView::ShowIndexCallBack(int) {
  // Must come before the flush, which reads the position chosen here. OnFlush renews only the
  // ranking and the killer, so a changed circle is taken up when the page is next shown.
  FlushBossList();
  Flush();
}

void WorldBossView::FlushBossList() {
  const int kind = BossType();
  const RareWorldBossRow* row = KindRow(kind);
  const int pick = PickBoss(kind, RoleCircle());
  std::vector<BossRow> shown;
  if (pick > 0 && row) {
    // Rounds up to the end of the boss's page: a pick of 7 gives (7 + 4) / 5 * 5 = 10 and shows 6
    // to 10, a pick of 5 shows 1 to 5.
    const int last = (pick + kPageOfBosses - 1) / kPageOfBosses * kPageOfBosses;
    for (int i = last - kPageOfBosses + 1; i <= last; ++i) {
      // Positions past the end of the list are left out, so the last page may be shorter.
      if (const auto* entry = FindAt(row->bosslist, i - 1)) shown.push_back({entry, i});
    }
  }
  ui_->bosses.SetDataList(shown);
  ui_->bosses.JumpToTop();
  select_index_ = pick;
  // The list wants the place within the shown page: boss 7 on the page 6 to 10 is row 1, counted
  // from 0.
  const auto chosen = std::ranges::find(shown, pick, &BossRow::index);
  if (chosen != shown.end()) ui_->bosses.ChangeToIndex(static_cast<int>(chosen - shown.begin()));
  SetRichText("rich_1",
              Format("{color;%s;%s}", COLORSTR::GREEN, kind == 2 ? Language::Boss::Text_24 : Language::Boss::Text_23),
              20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));

  const RareWorldBossRow::Entry* entry = row ? FindAt(row->bosslist, pick - 1) : nullptr;
  const int today = TimeCtrl::GetCurOpenServerDay();
  // A boss without an opening day stays locked. With day 3 it is locked on day 2 and open on day
  // 3; a day of 1 or less doesn't lock, whatever day it is now.
  const bool locked = !entry || !entry->openday || (*entry->openday > 1 && *entry->openday > today);
  const auto button = Get("btn_1");
  button->setVisible(!locked);
  // The label takes the button's place and is built only when first needed. Later flushes reuse it
  // and switch between the two.
  if (locked && !ui_->locked) {
    ui_->locked = XUI::CreateText(button->getPosition(), {250, 30}, TextHAlignment::Center, "", 22, COLOR3B::RED,
                                  TextVAlignment::Center);
    ui_->locked->setAnchorPoint({0.5f, 0.5f});
    ui_->locked->setName("lbl_world_boss_lock");
    button->getParent()->addChild(ui_->locked, 99);
  }
  if (ui_->locked) {
    ui_->locked->setVisible(locked);
    ui_->locked->setString(entry && entry->openday ? Format(Language::Boss::Text_30, *entry->openday)
                                                   : std::string(Language::Common::NotOpenTips));
  }
  if (entry) {
    BossPage::ShowModel(*ui_->model, Ph("ph_boss"), entry->boss.bossid, entry->boss.show_x, entry->boss.show_y);
  } else {
    ui_->model->SetVisible(false);
  }
}

void WorldBossView::OnFlush(const FlushParams&) {
  const int kind = BossType();
  const RareWorldBossRow* row = KindRow(kind);
  const RareWorldBossRow::Entry* entry = row ? FindAt(row->bosslist, select_index_ - 1) : nullptr;
  // A copy, so the sort below leaves the shared ranking data in its order. It stays empty when
  // there is no record for the boss.
  BossData::WorldBossRank record;
  // The data counts both kind and boss from 0, while the page counts them from 1.
  if (const auto* by_kind = FindIn(BossData::GetWorldBossRank(), kind - 1)) {
    if (const auto* found = FindIn(*by_kind, select_index_ - 1)) record = *found;
  }
  std::ranges::stable_sort(record.rank_list, {}, &BossData::RankEntry::rank);
  std::vector<RankRow> rows;
  for (int i = 0; i < kRankRows; ++i) {
    const BossData::RankEntry* ranked = FindAt(record.rank_list, i);
    // The place shown is the position after sorting, not the entry's own rank: ranks 1 and 3 alone
    // appear as places 1 and 2.
    rows.push_back({ranked ? std::optional(*ranked) : std::nullopt, i + 1, entry ? entry->boss.bossid : 0});
  }
  ui_->ranking.SetDataList(rows);
  ui_->ranking.JumpToTop();
  SetText("lbl_1", std::string(Language::Boss::Text_29) + "：" +
                       (record.kill_people.empty() ? std::string(Language::Common::XuWenYiDai) : record.kill_people));
}

void WorldBossView::OnGo() {
  const int kind = BossType();
  const RareWorldBossRow* row = KindRow(kind);
  const RareWorldBossRow::Entry* entry = row ? FindAt(row->bosslist, select_index_ - 1) : nullptr;
  if (!row || !entry) return;
  const auto scene = ConfigManager::Instance().GetSceneConfig(entry->boss.sceneid);
  std::string text = Format(Language::Boss::Text_7, scene ? scene->name : "", entry->boss.x, entry->boss.y);
  // Any state but 1 only puts another text in front; the player can still confirm.
  if (BossData::GetMergeBossState() != 1) text = Language::Boss::Text_9 + text;
  const int type = row->createBossTimeType;
  const int index = select_index_;
  // Type and position are copied, so confirming sends the boss named in the text even if the page
  // has chosen another since.
  Tips::OpenAlert(text, [type, index] { BossCtrl::SendWorldBoss(type, index); });
}

}  // namespace tavo
