// The personal boss page of the boss hall.
#include "game/newly_boss/wild_boss/specially_boss_view.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/vip_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/newly_boss/newly_boss_strings.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/countdown_label.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

struct Tag {
  std::string bg, image;
  // Set only for the viplv and zslv tags; the others carry their grade in the picture itself.
  std::optional<int> number;
};

// The first positive requirement wins, in the order of the tests, so a dungeon with both viplv and
// zslv shows only viplv. None gives no tag.
std::optional<Tag> TagOf(const PersonalBossFuben& cfg) {
  if (cfg.viplv > 0) return Tag{"boss_23", "boss_42", cfg.viplv};
  if (cfg.zslv > 0) return Tag{"boss_23", "boss_43", cfg.zslv};
  // The grade picks the picture by offset: cardlv 1 gives boss_44, cardlv 2 gives boss_45.
  if (cfg.cardlv > 0) return Tag{"boss_23", "boss_" + std::to_string(43 + cfg.cardlv), {}};
  if (cfg.gztzgrade > 0) {
    // The picture of the grade, the top grade standing for any beyond it.
    const auto grades = FindConfig(NobleInvestmentsCfg);
    const int top = grades ? static_cast<int>(grades->size()) : 0;
    // With three grades configured, gztzgrade 2 gives boss_49, and 5 is cut to 3 and gives
    // boss_50. Without a table the top is 0 and the result is boss_47.
    return Tag{"boss_22", "boss_" + std::to_string(47 + std::min(cfg.gztzgrade, top)), {}};
  }
  return std::nullopt;
}

class BossItemRender : public Render<PersonalBossEntry> {
 public:
  // Public because the page stops the countdown of its cards when it closes.
  void StopCountdown() { cooldown_.Stop(); }

 private:
  void CreateChildCallBack() override {
    XUI::RichTextSetCenter(Get<XRichText>("rich_boss_name"));
    cooldown_.Create(Get("lbl_open_str"),
                     {.clock = CountdownClock::Game, .style = CountdownStyle::Clock, .color = COLOR3B::RED});
  }

  void OnFlush(const PersonalBossEntry& row) override {
    const PersonalBossFuben& cfg = *row.cfg;
    const char* name_color = row.state == PersonalBossEntry::Enterable ? "d7a53d" : "978059";
    SetRichText("rich_boss_name", Format(Language::Boss::RareBossName, name_color, cfg.fubenName), 19);
    XUI::RichTextSetCenter(Get<XRichText>("rich_boss_name"));
    SetText("lbl_boss_lv", std::to_string(cfg.bosslv), COLOR3B::WHITE);

    const BossData::Check check = BossData::BossIsEnoughAndTip(cfg, false);
    // The countdown and the fixed texts share lbl_open_str, so a countdown left from an earlier
    // draw has to stop before anything else is written there.
    cooldown_.Stop();
    const bool cooling = row.cd_time > NOW_TIME;
    // A cooldown hides the condition: while it runs, the card shows the time left whether or not
    // the requirements are met.
    if (cooling) {
      // When it ends the page asks what the dungeons allow now, and their arrival redraws the cards.
      cooldown_.Start(row.cd_time, [] { FubenCtrl::GetFubenEnterInfo(); });
    } else if (check.met) {
      SetText("lbl_open_str", Language::Boss::Text_10, COLOR3B::GREEN);
    } else {
      // The condition's text goes into a different pattern for card and grade dungeons than for
      // the rest.
      const bool own_words = cfg.cardlv > 0 || cfg.gztzgrade > 0;
      SetText("lbl_open_str",
              Format(own_words ? Language::NewlyBoss::Opens : Language::NewlyBoss::ReachToOpen, check.text),
              COLOR3B::RED);
    }

    const int picture = cfg.index > 0 ? cfg.index : 1;
    // The picture number is at least 1, so the initial 0 forces the first draw to build the node;
    // later draws replace it only when the number changes.
    if (picture != picture_) {
      picture_ = picture;
      if (picture_node_) picture_node_->removeFromParent();
      picture_node_ = GetView()->addChild(
          XUI::CreateImageView({123, 113}, ResPath::GetBossIcon("specially_boss_" + std::to_string(picture))), 1);
    }
    FlushTagShow(cfg);
  }

  void FlushTagShow(const PersonalBossFuben& cfg) {
    const std::optional<Tag> tag = TagOf(cfg);
    SetShown("img_tag_bg", tag.has_value());
    SetShown("img_tag", tag.has_value());
    if (tag) {
      SetImage("img_tag_bg", ResPath::GetBoss(tag->bg));
      SetImage("img_tag", ResPath::GetBoss(tag->image));
    }
    const auto tag_bg = Get("img_tag_bg");
    const Vec2 centre = tag_bg->getPosition();
    const bool numbered = tag && tag->number;
    // The position is set on every draw, since a card can pass from a numbered tag to a plain one.
    // A numbered tag moves up by 9 to leave room for its digits; a plain one returns to the centre
    // of its background.
    Get("img_tag")->setPosition(numbered ? centre + Vec2(0, 9) : centre);
    // Created with the first numbered tag and kept afterwards; a tag without a number merely hides
    // it.
    if (numbered && !number_) {
      number_ = XUI::CreateRichText(centre + Vec2(-12, -2), {24, 17});
      GetView()->addChild(number_, 99);
    }
    if (!number_) return;
    number_->setVisible(numbered);
    if (numbered) {
      CommonDataManager::SetUiLabelAtlasImage(std::to_string(*tag->number), *number_, {.prefix = "num_12_"});
      XUI::RichTextSetCenter(number_);
    }
  }

  CountdownLabel cooldown_;
  int picture_ = 0;
  NodePtr picture_node_;
  std::shared_ptr<XRichText> number_;
};

}  // namespace

struct SpeciallyBossView::Ui {
  GridScroll2<BossItemRender> list;
  GridScroll<ActBaseCell> drops;
};

SpeciallyBossView::SpeciallyBossView() : SubView2(ViewDef("NewlyBossView#Wild#Specially")) {
  config_tab_ = {{"new_boss_ui_cfg", 4}};
  texture_path_list_ = {"res/xui/boss.png"};
}

SpeciallyBossView::~SpeciallyBossView() = default;

// The link of the node that the page was opened for decides which dungeons are listed; without a
// node it is the ordinary kind.
int SpeciallyBossView::ExclusiveType() const {
  const ViewNode* node = GetViewDef();
  return node && node->link == "NewlyBossView#Merge#Specially" ? 2 : 1;
}

void SpeciallyBossView::LoadCallBack() {
  const Placeholder& card = Ph("ph_boss_item");
  ui_->list.Create(Ph("ph_boss_list"), {.row = card.record, .line_count = 3, .line_dis = card.h + 10, .zorder = 99});
  ui_->list.SetSelectCallBack([this](const PersonalBossEntry& row, int) { OnSelect(row); });
  ui_->drops.Create(Ph("ph_award_list"), {.line_count = 3, .line_dis = 90, .zorder = 99});
  SetRichText("rich_1", Language::NewlyBoss::DescTip::PersonalBossContent, 20);
  OnClick("btn_1", [this] { OnBtn(); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL));
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CIRCLE));
  AddEvent(FubenData::Instance(), FubenData::BOSS_ENTER_TIMES);
}

// Each flush rebuilds the list and returns to its top with the first card selected, so an earlier
// selection is not kept.
void SpeciallyBossView::OnFlush(const FlushParams&) {
  const int type = ExclusiveType();
  std::vector<PersonalBossEntry> rows = BossData::SetPersonalBossList();
  std::erase_if(rows, [type](const PersonalBossEntry& row) { return row.cfg->Exclusivetype != type; });
  ui_->list.SetDataList(rows);
  ui_->list.JumpToTop();
  // With no card there is nothing for OnSelect to work from, so the drops are emptied and the
  // button is disabled here.
  if (rows.empty()) {
    ui_->drops.SetDataList({});
    Get<XButton>("btn_1")->setEnabled(false);
    return;
  }
  // The drops and the button's state are left to OnSelect, the list's selection callback.
  ui_->list.SelectItemByIndex(0);
}

void SpeciallyBossView::OnSelect(const PersonalBossEntry& row) {
  ui_->drops.SetDataList(ItemData::InitItemListByCfg(row.cfg->drops));
  ui_->drops.JumpToTop();
  // A dungeon that cannot be entered can still be selected to look at its drops; only the button
  // is disabled.
  Get<XButton>("btn_1")->setEnabled(row.state == PersonalBossEntry::Enterable);
}

void SpeciallyBossView::OnBtn() {
  const PersonalBossEntry* row = ui_->list.GetSelectItemData();
  if (!row) return;
  // Holds one entry at most, and stays empty for a dungeon that needs no item.
  std::vector<Consume> cost;
  if (row->cfg->needItem) cost.push_back(*row->cfg->needItem);
  if (!BagData::CheckConsumesCount2(cost, true)) return;
  // An id of 0 marks an entry with no dungeon behind it, so the player gets a message and no
  // request is sent.
  if (row->cfg->fubenId == 0) return SysMsgCtrl::FloatingTopRightText(Language::NewlyBoss::NoFubenId);
  FubenCtrl::EnterFubenReq(row->cfg->fubenId);
}

void SpeciallyBossView::CloseCallBack() {
  for (int i = 0; i < ui_->list.GetCount(); ++i) {
    // A position may have no cell, hence the check. A countdown left running would ask for the
    // dungeons' state from a closed page when it ended.
    if (BossItemRender* card = ui_->list.GetItemAt(i)) card->StopCountdown();
  }
}

}  // namespace tavo
