/*
 * Draws the trial's chapter page, the floors of its list, and the world page. Showing the chapter
 * page requests the trial record and flushes what follows from the player's progress: titles,
 * requirements, floors, hourly rates and the fight animation. The record arrives as an event, from
 * which FlushEarnings sets the totals, the pending extra award and the timer of the flying money
 * icon. That pending award decides what the challenge button sends. Between records the money
 * total is counted on locally, one step at each landing of the icon.
 */
#include "game/experiment/trial_views.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "config/equip_slots.h"
#include "core/figure_types.h"
#include "core/frame_time.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "game/boss/boss_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/equip/equip_data.h"
#include "game/experiment/experiment_strings.h"
#include "game/experiment/trial_lines.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/skill/skill_data.h"
#include "game/wing/wing_data.h"
#include "game/zs_vip/zs_vip_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/model_animate.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// A flight has to end before the next one starts, since PlayFly stops a running flight and money
// is added only on landing; here it takes 0.9 of every 8 seconds.
constexpr double kFlySeconds = 0.9;
constexpr double kFlyEvery = 8;
constexpr int kAutoFightEffect = 996;
constexpr int kSkillId = 3;
// Divides the attack frame times in FlushCartoon: body and weapon get 6 / 3 = 2 of them a frame,
// the skill 3 and the boss about 2.33.
constexpr float kSpeedDivisor = 3;

std::string SectionImage(int within) { return ResPath::GetExperiment("trial_section_lv_" + std::to_string(within)); }
std::string DifficultImage(int difficulty) {
  return ResPath::GetExperiment("trial_difficult_" + std::to_string(difficulty));
}

std::string SectionTitle(int floor) {
  const auto [section, within] = ExperimentData::GetSectionAndFloor(floor);
  return Format(Language::Experiment::Trial::SectionTitle, section, within);
}

// The first extra item of a row, in its own colour: "name×count".
std::string AddAwardMarkup(const TrialTable::Floor& row) {
  // Only the list's first row is shown; an empty list gives an empty string, as front() needs at
  // least one row.
  if (row.addwards.empty()) return {};
  const Award& award = row.addwards.front();
  const int item = TrialAwardItem(award);
  return Format(
      "{color;%s;%s}", ItemData::GetItemColorStr(item),
      RichTextUtil::Plain(Format(Language::Experiment::Trial::AwardCount, ItemData::GetItemName(item), award.count)));
}

// Callers check for null, and then count with no practice time and no bonus rate.
const TrialTable::Noble* NobleRow() { return Config(TrialConfig).NobleRow(ZsVipData::GetZsVipLv()); }

// An empty slot gives 0, which FlushCartoon reads as the plain body or as no weapon.
int ShapeWorn(int slot) {
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(slot);
  return worn ? ItemData::GetItemConfig(worn->item_id).shape : 0;
}

}  // namespace

// --- The tab

TrialView::TrialView() : SubView(ViewDef("Experiment#Trial")) {}

// --- A floor of the list

void TrialFloorItem::OnFlushEmpty() { GetView()->setVisible(false); }

void TrialFloorItem::OnFlush(const TrialFloorEntry& entry) {
  GetView()->setVisible(true);
  SetText("text_floor", SectionTitle(entry.guan_index));
  // An entry can come without its table row, so cfg is checked before its list.
  const bool extra = entry.cfg && !entry.cfg->addwards.empty();
  SetShown("rich_add_name", extra);
  SetShown("img_name_bg", extra);
  SetShown("img_box", extra);
  if (extra) {
    SetRichText("rich_add_name", AddAwardMarkup(*entry.cfg), 16);
    XUI::RichTextSetCenter(Get<XRichText>("rich_add_name"));
  }
  const int progress = ExperimentData::GetProgress();
  // At progress 7, floor 6 gets trial_6, floor 7 gets trial_5 with the select frame, and floor 8
  // has its state image hidden.
  SetShown("img_state", entry.guan_index <= progress);
  if (entry.guan_index < progress) SetImage("img_state", ResPath::GetExperiment("trial_6"));
  if (entry.guan_index == progress) {
    SetImage("img_state", ResPath::GetExperiment("trial_5"));
    CreateCurEffect();
  }
  // The frame outlives the flush that made it, so an item that now holds another floor must hide
  // it. It is null until first needed, or if its creation failed.
  if (cur_effect_) cur_effect_->setVisible(entry.guan_index == progress);
}

void TrialFloorItem::CreateCurEffect() {
  if (cur_effect_) return;
  const Size size = GetView()->getContentSize();
  cur_effect_ = XUI::CreateImageView({size.width / 2, size.height / 2}, ResPath::GetExperiment("trial_1_select"));
  if (!cur_effect_) return ErrorLog("BaseRender:CreateSelectEffect fail");
  GetView()->addChild(cur_effect_, 99);
}

// --- The chapter page

struct TrialChildView::Ui {
  GridScroll2<TrialFloorItem> floors;
  std::shared_ptr<XText> cleared;
  std::optional<ModelAnimate> boss;
  std::shared_ptr<AnimateSprite> body, weapon, skill, auto_fight;
  NodePtr fly_icon;
};

TrialChildView::TrialChildView() : SubView(ViewDef("Experiment#Trial#TrialChild")) {
  texture_path_list_ = {ResPath::GetExperiment.Atlas()};
  config_tab_ = {{"trial_ui_cfg", 1}};
}

TrialChildView::~TrialChildView() = default;

void TrialChildView::LoadCallBack() {
  const Placeholder& item = Ph("ph_floor_item");
  ui_->floors.Create(Ph("ph_floor_list"),
                     {.row = item.record, .line_dis = item.w + 25, .direction = ScrollDir::Horizontal});
  // The selection is cleared at once, so the tap opens a dialog without leaving a floor chosen in
  // the list.
  ui_->floors.SetSelectCallBack([this](const TrialFloorEntry& entry, int) {
    ui_->floors.CancleSelect();
    OnTrialFloor(entry);
  });
  const auto link = Ph("ph_noble_link")
                        .Add(RichTextUtil::CreateLinkText(
                            Format(Language::Experiment::Trial::NobleBonus, Language::Experiment::Trial::NobleName), 22,
                            COLOR3B::GREEN));
  XUI::AddClickEventListener(link, [this] { OnTextBtn(); });
  // The hours shown are the longest of all noble rows, not the role's own; the integer division
  // drops a part hour, so 9000 seconds show as 2.
  int longest = 0;
  for (const TrialTable::Noble& row : Config(TrialConfig).diamondsPlus) longest = std::max(longest, row.gjtime);
  SetText("text_max_time", Format(Language::Experiment::Trial::EarningsMaxTime, longest / 3600));
  SetRedDot("btn_challenge", false);
  OnClick("btn_help", [this] { OnTip(); });
  OnClick("btn_world", [this] { OnWorld(); });
  OnClick("btn_challenge", [this] { OnChallenge(); });
  OnClick("btn_receive", [this] { OnReceiveGjAward(); });
  // The total amounts and the extra award are filled in only through this event; OnFlush does not
  // set them.
  AddEvent(ExperimentData::Instance(), ExperimentData::TRIAL_DATA_CHANGE,
           [this](const TrialRecord& record) { FlushEarnings(record); });
}

void TrialChildView::ShowIndexCallBack(int) {
  // The old index goes first: until the new record arrives, the challenge button would otherwise
  // still claim an award found in an earlier record.
  add_award_index_.reset();
  ExperimentCtrl::SendTrialDataReq();
  SetShown("img_add_award_bg", false);
  SetShown("rich_add_award", false);
  sum_ = 0;
  Flush();
}

void TrialChildView::OnFlush(const FlushParams&) {
  const int progress = ExperimentData::GetProgress();
  const auto [section, floor] = ExperimentData::GetSectionAndFloor(progress);
  // The title keeps the running section number, while the images use its place within the
  // difficulty.
  const auto [within, difficulty] = ExperimentData::GetSectionAndDifficult(section);
  SetText("text_title", Format(Language::Experiment::Trial::SectionTitle, section, floor));
  SetImage("img_section", SectionImage(within));
  SetImage("img_difficult", DifficultImage(difficulty));
  SetText("text_noble", Language::Experiment::Trial::NobleLineHead + std::to_string(ZsVipData::GetZsVipLv()) +
                            Language::Experiment::Trial::NobleLineTail);
  FlushConditions();
  FlushCheckpointList();
  FlushAward();
  FlushCartoon();
  // With 100 rows, progress 99 still shows the button, and 100 hides it and shows the cleared text
  // instead.
  const bool complete = progress >= Config(TrialConfig).Rows();
  SetShown("btn_challenge", !complete);
  if (complete && !ui_->cleared) {
    ui_->cleared = Ph("ph_cleared")
                       .Add(XUI::CreateText({}, {}, TextHAlignment::Center, Language::Experiment::Trial::Cleared, 22,
                                            COLOR3B::RED));
  }
  if (ui_->cleared) ui_->cleared->setVisible(complete);
}

void TrialChildView::FlushEarnings(const TrialRecord& record) {
  // The event is not tied to the page being shown, and the widgets can be written only once they
  // are loaded.
  if (!IsOpen() || !IsLoaded()) return;
  for (int i = 1; i <= 4; ++i) {
    SetText("text_total_" + std::to_string(i), std::string(Language::Experiment::Trial::GjAwardsTitle[i - 1]) +
                                                   Language::Experiment::Trial::Colon +
                                                   std::to_string(record.Earning(i)));
  }
  // The record's amount replaces the local count, so whatever the flights have added since the
  // last record is dropped here.
  sum_ = static_cast<double>(record.Earning(1));
  if (ExperimentData::GetProgress() != 0) {
    const TrialTable::Noble* noble = NobleRow();
    // Without a noble row the cap is 0, so no flight starts and the auto-battle effect stays
    // hidden. CreateFlyTimer replaces a running timer, so records in quick succession do not stack
    // up flights.
    const int64_t cap = noble ? noble->gjtime : 0;
    const int64_t used = record.all_hang_up_times;
    if (used < cap) CreateFlyTimer(static_cast<int>(cap - used));
    if (ui_->auto_fight) ui_->auto_fight->setVisible(used < cap);
  } else if (ui_->auto_fight) {
    ui_->auto_fight->setVisible(false);
  }
  add_award_index_ = ExperimentData::FindAddAwardIndex(record);
  // From here the row doubles as a yes or no: with an award to claim, its name and the red dot
  // show and the button takes the first title, otherwise the second.
  const TrialTable::Floor* row = add_award_index_ ? Config(TrialConfig).Row(*add_award_index_) : nullptr;
  SetShown("img_add_award_bg", row);
  SetShown("rich_add_award", row);
  if (row) {
    SetRichText("rich_add_award", AddAwardMarkup(*row), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_add_award"));
  }
  Get<XButton>("btn_challenge")->setTitleText(Language::Experiment::Trial::ChallengeTitle[row ? 0 : 1]);
  SetRedDot("btn_challenge", row);
}

void TrialChildView::FlushConditions() {
  const int progress = ExperimentData::GetProgress();
  // These are the requirements of the next floor, not of the one reached; without such a row the
  // text is set to empty.
  const TrialTable::Floor* row = Config(TrialConfig).Row(progress + 1);
  std::string markup;
  if (row) {
    const RoleData& role = RoleData::Instance();
    const TrialTable::Conditions& need = row->conditions;
    const auto& texts = Language::Experiment::Trial::ConditionsText;
    // Unlike TrialUnmetText, which stops at the first, this adds a piece for each missed
    // requirement, so a role short of both level and circle sees both.
    if (need.level > 0 && need.level > role.GetAttr(OBJ_ATTR::CREATURE_LEVEL)) {
      markup += Format(texts[0], COLORSTR::RED, need.level);
    }
    if (need.circle > 0 && need.circle > role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE)) {
      markup += Format(texts[1], COLORSTR::RED, need.circle);
    }
    if (need.swinglv > 0 && need.swinglv > role.GetAttr(OBJ_ATTR::ACTOR_SWING_LEVEL)) {
      markup += Format(texts[2], COLORSTR::RED, WingData::GetWingJie(need.swinglv).first);
    }
  }
  SetRichText("rich_conditions", markup, 20, COLOR3B::GREEN);
  XUI::RichTextSetCenter(Get<XRichText>("rich_conditions"));
}

void TrialChildView::FlushCheckpointList() {
  const std::vector<TrialFloorEntry> list = ExperimentData::GetCurTrialFloorList();
  const int progress = ExperimentData::GetProgress();
  // The list opens at its start when the current progress is not in it.
  int first = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].guan_index == progress) first = static_cast<int>(i);
  }
  ui_->floors.SetDataList(list);
  ui_->floors.SetSelectItemToTop(first);
}

void TrialChildView::FlushAward() {
  // Where the progress has no row of its own, the page shows the first floor's earnings.
  const TrialTable::Floor* row = TrialRowOrFirst(ExperimentData::GetProgress());
  const bool shown = TrialHasEarnings(row);
  const std::array<TrialHourly, 4> lines = TrialHourlyLines(row);
  // The flights use the raw count and the lines show hours: a count of 50 stays 50 here and
  // becomes 180000 in the first line. The check for earnings also guards front(), which needs a
  // filled list.
  efficiency_ = shown ? static_cast<double>(row->moneys.front().count) : 0;
  money_item_ = lines[0].item_id;
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i);
    const TrialHourly& line = lines[static_cast<size_t>(i - 1)];
    SetShown("text_gj_title_" + n, shown);
    SetShown("text_gj_amount_" + n, shown);
    SetShown("img_gj_icon_" + n, shown);
    SetShown("img_total_icon_" + n, shown);
    if (!shown) continue;
    SetText("text_gj_title_" + n,
            std::string(Language::Experiment::Trial::GjAwardsTitle[i - 1]) + Language::Experiment::Trial::Colon);
    SetText("text_gj_amount_" + n, CommonDataManager::ConverMoney(line.amount) + Language::Experiment::Trial::PerHour);
    SetImage("img_gj_icon_" + n, ItemData::GetItemIconPath(line.item_id));
    SetImage("img_total_icon_" + n, ItemData::GetItemIconPath(line.item_id));
  }
}

void TrialChildView::FlushCartoon() {
  const TrialTable::Floor* row = TrialRowOrFirst(ExperimentData::GetProgress());
  const int monster = row && row->boss ? row->boss->monId : 1;
  const Placeholder& boss_spot = Ph("ph_boss");
  // The boss node is built once; later flushes only give it a new interval and model.
  if (!ui_->boss) {
    ui_->boss.emplace(ResPath::GetMonsterAnimPath, boss_spot.parent.get(), GameMath::DirRight, SceneObjState::Atk);
    ui_->boss->SetAnimPosition(boss_spot.Position());
    ui_->boss->GetAnimNode()->setFlippedX(true);
  }
  ui_->boss->SetFrameInterval(FrameTime::Atk * 7 / kSpeedDivisor);
  ui_->boss->Show(BossData::GetMosterCfg(monster).modelid);

  const Placeholder& role_spot = Ph("ph_role");
  // Makes the sprite on first use and stops what it was playing, so a repeated flush reuses the
  // node instead of laying another over it.
  const auto sprite = [&](std::shared_ptr<AnimateSprite>& node, int zorder) {
    if (!node) node = role_spot.Add(AnimateSprite::create(), zorder);
    node->setStop();
    return node;
  };
  const int dress = ShapeWorn(EquipSlot::itDressPos);
  // Without a dress the body is the plain look of the role's sex, male for a sex that is neither.
  const int body = dress != 0 ? dress : 10000 + (RoleData::Instance().GetSex() == 1 ? 1 : 0);
  const int weapon = ShapeWorn(EquipSlot::itWeaponPos);
  const float strike = FrameTime::Atk * 6 / kSpeedDivisor;
  const ResPath::Anim body_anim = ResPath::GetRoleAnimPath(body, "atk1", GameMath::DirRight);
  const ResPath::Anim weapon_anim = ResPath::GetWuqiAnimPath(weapon, "atk1", GameMath::DirRight);

  int effect = 0;
  if (const auto skill = SkillData::GetSkillLvCfg(kSkillId, 1)) {
    // The hit effect goes before the first action's effect. The facing is added only to hit
    // effects above 10000: 20000 becomes 20000 + DirRight, while 500 stays 500. With neither,
    // effect stays 0 and the sprite is hidden.
    if (skill->hit_effect && *skill->hit_effect > 0) {
      effect = *skill->hit_effect + (*skill->hit_effect > 10000 ? GameMath::DirRight : 0);
    } else if (!skill->actions.empty()) {
      effect = skill->actions.front().effect + GameMath::DirRight;
    }
  }
  const ResPath::Anim skill_anim = ResPath::GetEffectAnimPath(effect);
  const float skill_frame = FrameTime::Atk * 9 / kSpeedDivisor;

  // The strike is played once rather than endlessly, because the loop below depends on the body's
  // Stop event.
  sprite(ui_->body, 10)->setAnimate(body_anim.path, body_anim.name, 1, strike);
  sprite(ui_->weapon, 11)->setVisible(weapon != 0);
  if (weapon != 0) ui_->weapon->setAnimate(weapon_anim.path, weapon_anim.name, 1, strike);
  sprite(ui_->skill, 12)->setVisible(effect > 0);
  if (effect > 0) ui_->skill->setAnimate(skill_anim.path, skill_anim.name, 1, skill_frame);
  // The body drives the loop: at its end the weapon and the body strike again, and the skill follows each strike.
  std::weak_ptr<AnimateSprite> weapon_ref = ui_->weapon, skill_ref = ui_->skill;
  // The handler runs after this method has returned, so it copies the paths and times it needs,
  // and the weak references let it skip a sprite that is gone.
  ui_->body->addEventListener([=](AnimateSprite& node, AnimateEventType event, int value) {
    if (event != AnimateEventType::Stop || value != 1) return;
    node.setAnimate(body_anim.path, body_anim.name, 1, strike);
    if (const auto shown = weapon_ref.lock(); shown && weapon != 0) {
      shown->setAnimate(weapon_anim.path, weapon_anim.name, 1, strike);
    }
    if (const auto shown = skill_ref.lock(); shown && effect > 0) {
      shown->setAnimate(skill_anim.path, skill_anim.name, 1, skill_frame);
    }
  });
  if (!ui_->auto_fight) {
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(kAutoFightEffect);
    ui_->auto_fight =
        role_spot.Add(AnimateSprite::create(anim.path, anim.name, AnimateSprite::kEndless, FrameTime::Effect), 13);
    ui_->auto_fight->setPosition(ui_->auto_fight->getPosition() - Vec2{0, 40});
    // It stays hidden until FlushEarnings finds practice time left.
    ui_->auto_fight->setVisible(false);
  }
}

void TrialChildView::CreateFlyTimer(int repetitions) {
  // The old timer goes before the new one is set. The first flight starts at once, outside the
  // count, so zero or fewer repetitions still give one flight.
  CancelTimer();
  PlayFly();
  if (repetitions <= 0) return;
  fly_timer_ = GlobalTimerQuest().AddTimesTimer([this] { PlayFly(); }, kFlyEvery, repetitions);
}

void TrialChildView::CancelTimer() { fly_timer_ = {}; }

void TrialChildView::CreateFlyNode(int item_id) {
  // One icon serves all flights; PlayFly puts it back at the start each time, and it is hidden
  // between them.
  if (ui_->fly_icon) return;
  const Placeholder& start = Ph("ph_fly_start");
  ui_->fly_icon =
      start.parent->addChild(XUI::CreateImageView(start.Position(), ItemData::GetItemIconPath(item_id)), 50);
  ui_->fly_icon->setScale(0.5f);
  ui_->fly_icon->setVisible(false);
}

void TrialChildView::PlayFly() {
  // A timer that fires after the page has closed ends itself here instead of touching the widgets.
  if (!IsOpen() || !IsLoaded()) return CancelTimer();
  CreateFlyNode(money_item_);
  if (!ui_->fly_icon) return;
  const NodePtr target = Get("layout_totals");
  // The icon flies to the middle of the top edge: a position of (100, 50) and a size of 200 by 80
  // give (200, 130).
  const Vec2 to = target->getPosition() + Vec2{target->getContentSize().width / 2, target->getContentSize().height};
  // An earlier flight is cut off without adding its money; left running, its move would pull
  // against the new one.
  ui_->fly_icon->stopAllActions();
  ui_->fly_icon->setPosition(Ph("ph_fly_start").Position());
  ui_->fly_icon->setVisible(true);
  // The total grows on landing, not at the start: a count of 50 with a rate of 0.2 adds 60. The
  // noble row is read at that moment, so a level gained during the flight already counts.
  ui_->fly_icon->runAction(Sequence(MoveTo(kFlySeconds, to), Call([this] {
                                      const TrialTable::Noble* noble = NobleRow();
                                      sum_ += efficiency_ * (1 + (noble ? noble->rate : 0));
                                      ShowTotalMoney();
                                    }),
                                    HideSelf()));
}

// Only the text is rounded down, while sum_ keeps its fraction: from 0, two landings of 12.5 show
// 12 and then 25, where rounding each would end at 24.
void TrialChildView::ShowTotalMoney() {
  SetText("text_total_1", std::string(Language::Experiment::Trial::GjAwardsTitle[0]) +
                              Language::Experiment::Trial::Colon +
                              std::to_string(static_cast<int64_t>(std::floor(sum_))));
}

// The timer's callback holds this page, so both closing and releasing drop it; a second cancel
// changes nothing.
void TrialChildView::CloseCallBack() { CancelTimer(); }

void TrialChildView::ReleaseCallBack() { CancelTimer(); }

void TrialChildView::OnChallenge() {
  // A pending award takes over the button: the tap claims it and returns before the task run is
  // held or a fight requested. The index is not cleared here but by a later record or the next
  // opening.
  if (add_award_index_) return ExperimentCtrl::SendReceiveTrialAddAwardsReq(*add_award_index_);
  // The player's order: the task run waits, so the floor's boss is fought by auto-battle to its end.
  GuajiCtrl::TakeOverForFight();
  ExperimentCtrl::SendChallengeTrialReq();
}

void TrialChildView::OnReceiveGjAward() { ExperimentCtrl::SendReceiveTrialAwardsReq(); }

void TrialChildView::OnTip() {
  DescTip::Instance().SetContent(Language::Experiment::DescTip::TrialContent,
                                 Language::Experiment::DescTip::TrialTitle);
}

void TrialChildView::OnTextBtn() {
  std::string content;
  const auto& rows = Config(TrialConfig).diamondsPlus;
  // Rows are numbered from 1 in table order. The rate is a fraction and gjtime is in seconds, so
  // 0.2 and 7200 are given as 20 and 2.
  for (size_t i = 0; i < rows.size(); ++i) {
    content += Format(Language::Experiment::DescTip::TrialVipPrivilegeContent, static_cast<int>(i) + 1,
                      Format("%s", rows[i].rate * 100), rows[i].gjtime / 3600);
  }
  DescTip::Instance().SetContent(content, Language::Experiment::DescTip::TrialVipPrivilegeTitle);
}

void TrialChildView::OnWorld() { ViewDef("Experiment#Trial#TrialWorld").Open(); }

void TrialChildView::OnTrialFloor(const TrialFloorEntry& entry) {
  // The extra award dialog goes first; a floor without such an award, or without a table row, gets
  // the plain info dialog.
  if (entry.cfg && !entry.cfg->addwards.empty()) return ExperimentCtrl::Instance().OpenTrialAddAwardsView(entry);
  ExperimentCtrl::Instance().OpenTrialInfoView(entry);
}

// --- The world page

TrialWorldView::TrialWorldView() : SubView(ViewDef("Experiment#Trial#TrialWorld")) {
  texture_path_list_ = {ResPath::GetExperiment.Atlas()};
  config_tab_ = {{"trial_ui_cfg", 4}};
}

void TrialWorldView::LoadCallBack() {
  OnClick("btn_return", [] { OnReturn(); });
}

void TrialWorldView::OnReturn() { ViewDef("Experiment#Trial#TrialChild").Open(); }

void TrialWorldView::OnFlush(const FlushParams&) {
  const auto [within, difficulty] = ExperimentData::GetSectionAndDifficult();
  // If the layout has no icon for this difficulty, the select frame stays where it is.
  if (const NodePtr icon = FindNode("trial_difficult_icon_" + std::to_string(difficulty))) {
    Get("img_select")->setPosition(icon->getPosition());
  }
  // Five slots a page; section 5 is the last of the first page, and section 6 the first of the second.
  const int page = (within - 1) / 5;
  // For section 7, page is 1 and current is 2, so slot 1 shows the image of section 6 and slot 2
  // is the current one.
  const int current = within - 5 * page;
  for (int i = 1; i <= Config(TrialConfig).SectionsPerDifficulty(); ++i) {
    const std::string n = std::to_string(i);
    // The loop counts a difficulty's sections, not the layout's slots, so each node is looked up
    // first and a missing one skipped.
    if (const NodePtr section = FindNode("img_section_" + n)) {
      SetImage("img_section_" + n, SectionImage(i + 5 * page));
    }
    if (FindNode("img_difficult_" + n)) SetImage("img_difficult_" + n, DifficultImage(difficulty));
    if (!FindNode("img_lock_" + n)) continue;
    // Slots before the current one show no mark, the current one has trial_5 as in the floor list,
    // and later ones have the closed lock.
    SetShown("img_lock_" + n, i >= current);
    SetImage("img_lock_" + n,
             i == current ? ResPath::GetExperiment("trial_5") : ResPath::Folder{"common"}("lock_close_3"));
  }
}

}  // namespace tavo
