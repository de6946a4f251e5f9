/*
 * Holds what the client knows of dungeons: the current one, the entry records, the called boss,
 * the guild's forbidden area, and the experience and purgatory runs. The setters store a message
 * first and send their events last, so that a listener reads complete data. Time left is not
 * ticked down: it is stored with a server time stamp, or as the moment of its end, and worked out
 * when asked for. Ordinary dungeons and the forbidden area share the type and the time left, so
 * whichever setter ran last decides them.
 */
#include "game/fuben/fuben_data.h"

#include "base/clock.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/boss_cfg.h"
#include "config/fuben_cfg.h"
#include "core/render_unit.h"
#include "game/common/hud_team.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/fuben/strenfth_fb_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kCallBossFubenId = 30;

// The one clock for both the stamps and the later readings; a difference between two clocks would
// shift the times worked out below.
double ServerNow() { return TimeCtrl::GetServerTime(); }

}  // namespace

FubenData::FubenData() {
  InitFubenInfo();
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::Hhjd, &GetHhjdRemindIndex));
}

// Resets the current dungeon and not the whole store: the entry records, the called boss, and the
// experience and purgatory numbers stay. The area state in fuben_other_info goes, while the copy
// in hhjd_area_state is kept.
void FubenData::InitFubenInfo() {
  fuben_type = -1;
  fuben_id = 0;
  fuben_name.clear();
  fuben_left_time = -1;
  fuben_set_time = 0;
  is_finish = false;
  cur_monster_num = 0;
  fuben_cfg.reset();
  fuben_other_info = {};
}

// The type decides which table has to know the id. An id that belongs to another type gives
// nothing, and so does a type without a case here.
std::optional<FubenData::FubenCfg> FubenData::FindFubenCfg(int type, int id) {
  switch (type) {
    case FubenType::PersonalBoss: {
      const auto table = FindConfig(GameFubenCfg);
      // A missing table counts as an unknown id.
      if (!table) return std::nullopt;
      if (!FindBy(table->fubenList, &PersonalBossFuben::fubenId, id)) return std::nullopt;
      return FubenCfg{.fuben_type = type, .fubenId = id};
    }
    case FubenType::CallBoss:
      if (id != kCallBossFubenId) return std::nullopt;
      return FubenCfg{.fuben_type = type, .fubenId = id};
    case FubenType::Hhjd:
      if (id != Config(ZuDuiFuBenCfg).hhjd.fubenId) return std::nullopt;
      return FubenCfg{.fuben_type = type, .fubenId = id};
    case FubenType::Hhjd2:
      if (id != Config(GuildForbiddenAreaNpcCfg).FbId) return std::nullopt;
      return FubenCfg{.fuben_type = type, .fubenId = id};
    case FubenType::JIYanFuben:
      if (id != Config(expFubenConfig).fubenId) return std::nullopt;
      return FubenCfg{.fuben_type = type, .fubenId = id};
    default: return std::nullopt;
  }
}

void FubenData::SetFubenInfo(const SCEnterFubenInit& message) {
  fuben_id = message.fuben_id;
  fuben_name = message.fuben_name;
  fuben_left_time = message.fuben_left_time;
  // Belongs to the time left stored above; GetFubenLeftTime needs the two set together.
  fuben_set_time = ServerNow();
  is_finish = false;
  // The message carries no type, so it is taken from the scene's logic, which therefore has to be
  // the dungeon's own by now. Without a scene the type is 0.
  fuben_type = Scene::Find() ? Scene::Instance().GetSceneLogic().GetFubenType() : 0;
  // A kind that the tables do not list keeps the last row.
  if (auto cfg = FindFubenCfg(fuben_type, fuben_id)) fuben_cfg = cfg;
}

// With 300 seconds stored at server time 1000, the answer at 1040 is 260. It is not held at 0 and
// goes negative once the time is over, so callers compare with 0.
double FubenData::GetFubenLeftTime() const { return fuben_left_time - (ServerNow() - fuben_set_time); }

bool FubenData::TaFangTaskIsFinish() const {
  if (!Scene::Find() || Scene::Instance().GetSceneLogic().GetFubenType() != FubenType::Tafang) return false;
  if (!fuben_cfg || !fuben_cfg->totalExp) return false;
  return *fuben_cfg->totalExp <= fuben_other_info.cumulative_exp.value_or(0) + fuben_other_info.loss_exp.value_or(0);
}

// The number lies on the band, moved from its middle by the two offsets, and the word image is
// laid over the band.
void FubenData::ShowStrengthFbCountdown(const std::string& word, float x_offset, float y_offset, bool breaks) {
  constexpr double kBreakSeconds = 5;
  const auto band = XUI::CreateImageView({}, ResPath::GetScene("fb_bg_101"));
  const Size size = band->getContentSize();
  band->setPosition(size.Center());
  const auto number = CommonDataManager::CreateLabelAtlasImage("0");
  number->setPosition(size.Center() + Vec2{x_offset, y_offset});
  UiInstanceMgr::Instance().CreateOneCountdownView(
      kBreakSeconds, {.position = HandleRenderUnit().GetSize().Center(),
                      .content_size = size,
                      .num_node = number,
                      .digits = CommonDataManager::kSceneDigits,
                      .nodes = {band, XUI::CreateImageView(size.Center(), ResPath::GetScene(word))}});
  // The request is sent by a timer that runs beside the view and not from it. Both take the same
  // constant, so that the request goes out as the count ends.
  if (!breaks) return;
  Instance().strength_break_ =
      GlobalTimerQuest().AddDelayTimer([] { StrenfthFbCtrl::SendBraveMakingBreakthroughReq(3); }, kBreakSeconds);
}

void FubenData::SetFubenEnterInfo(std::vector<FubenEnterRecord> list) {
  fuben_enter_info_ = std::move(list);
  DispatchEvent(BOSS_ENTER_TIMES);
}

// The index is that of the table's row and not a dungeon id; the row's fubenId leads to the
// record. An answer of 0 stands for no known entry, whether the table, the row, the record or a
// positive time is lacking.
double FubenData::GetFubenEnterTime(int index) {
  const FubenData* data = Find();
  const auto table = FindConfig(GameFubenCfg);
  if (!data || !table) return 0;
  const PersonalBossFuben* row = FindBy(table->fubenList, &PersonalBossFuben::index, index);
  if (!row) return 0;
  const FubenEnterRecord* record = FindBy(data->fuben_enter_info_, &FubenEnterRecord::fuben_id, row->fubenId);
  if (!record || record->enter_time <= 0) return 0;
  // Carries the server's moment over to the clock of NOW_TIME by way of the seconds passed since.
  // An entry 40 seconds ago, with NOW_TIME at 5000, gives 4960.
  return NOW_TIME - (ServerNow() - static_cast<double>(record->enter_time));
}

// Takes the dungeon id itself, unlike GetFubenEnterTime. An empty answer means no record, which is
// not the same as a cd_time of 0, and the value is given as it was reported, without taking off
// the time since.
std::optional<double> FubenData::GetFubenCdTime(int id) {
  const FubenData* data = Find();
  if (!data) return std::nullopt;
  const FubenEnterRecord* record = FindBy(data->fuben_enter_info_, &FubenEnterRecord::fuben_id, id);
  if (!record) return std::nullopt;
  return record->cd_time;
}

void FubenData::SetCallBossData(const SCBossCallInfo& message) {
  call_boss_ = CallBoss{.is_death = message.is_death, .boss_id = message.boss_id, .boss_time = message.time};
  boss_set_time_ = ServerNow();
}

// A report of 600 seconds reads 555 after 45 seconds, and goes below 0 when the time is past. It
// is 0 before the first report, so 0 alone does not tell that a boss is due.
double FubenData::GetCallBossTime() const {
  if (!call_boss_) return 0;
  return call_boss_->boss_time - (ServerNow() - boss_set_time_);
}

void FubenData::SetHhjdFbInfo(HHJD_AREA_STATE state) {
  fuben_other_info.area_state = state;
  hhjd_area_state = state;
  fuben_type = FubenType::Hhjd;
  // A new wait opens a new visit, so the finish mark of the last one is cleared.
  if (state == HHJD_AREA_STATE::WAIT) hhjd_is_finished = false;
  // The clock starts with this state, at the table's full time; other states leave the time left
  // as it was, and a repeat of this one starts it again.
  if (state == HHJD_AREA_STATE::MONSTER1) {
    fuben_left_time = Config(ZuDuiFuBenCfg).hhjd.fuben_time;
    fuben_set_time = ServerNow();
  }
}

// Time and stamp are set here from the table, as no message brings them; the clock of the first
// scene is overwritten.
void FubenData::SetHhjd2FbInfo() {
  hhjd_is_second = true;
  fuben_type = FubenType::Hhjd2;
  fuben_left_time = Config(GuildForbiddenAreaNpcCfg).fuben_time;
  fuben_set_time = ServerNow();
}

// Asks the scene that the role stands in and not the mark hhjd_is_second, so it is false without a
// scene.
bool FubenData::HhjdIsSecond() {
  return Scene::Find() && Scene::Instance().GetSceneLogic().GetFubenType() == FubenType::Hhjd2;
}

// In the first scene the number of the area state is the key of the target; the second scene has
// one target whatever the state. The pointer leads into the config, so the caller does not own it.
const HhjdTarget* FubenData::GetHhjdCurMonsterInfo() const {
  if (HhjdIsSecond()) return &Config(GuildForbiddenAreaNpcCfg).BossInfo;
  return FindIn(Config(ZuDuiFuBenCfg).hhjd.MonsterId, static_cast<int>(GetHhjdFbAreaState()));
}

int FubenData::GetEnterHhjdMaxTimes() { return Config(ZuDuiFuBenCfg).hhjd.EveryDayJoin; }

void FubenData::SetLeftHhjdTimes(int times) {
  hhjd_left_times_ = times;
  // Has to follow the store, since the check behind this reminder reads the stored count.
  RecountRemind(RemindName::Hhjd);
}

// A static check that looks for the data itself, so it answers 0 while there is none. It tells on
// or off and not the count: 3 times left still give 1.
int FubenData::GetHhjdRemindIndex() {
  const FubenData* data = Find();
  return data && data->GetLeftHhjdTimes() > 0 ? 1 : 0;
}

void FubenData::FinishHhjd() {
  hhjd_is_finished = true;
  DispatchEvent(HhjdFinishedEvent);
}

int FubenData::GetHhjdFbMaxNumber() { return Config(ZuDuiFuBenCfg).hhjd.MaxPlayer; }

int FubenData::GetHhjdTeamMemberCount() { return static_cast<int>(HudTeam::Now().members.size()); }

std::vector<FubenData::HhjdShowAward> FubenData::GetHhjdShowAwards() {
  const std::vector<HhjdPreview>& previews =
      HhjdIsSecond() ? Config(GuildForbiddenAreaNpcCfg).preview_rewards : Config(ZuDuiFuBenCfg).hhjd.preview_rewards;
  const RoleData& role = RoleData::Instance();
  const int members = GetHhjdTeamMemberCount();
  std::vector<HhjdShowAward> awards;
  for (const HhjdPreview& row : previews) {
    // Sex, profession and team size all have to match exactly. With 3 members the rows for 2 are
    // not shown, and a size that no row names gives an empty list, so the list has to be asked for
    // again when the team changes.
    if (row.award.sex != role.GetSex() || row.prof != role.GetProf() || row.member_count != members) continue;
    awards.push_back({.award = row.award, .no_text = true});
  }
  return awards;
}

bool FubenData::LeadsHhjdTeam() const {
  // The mark is enough by itself; without it, the role leads if it created the team on the first
  // layer.
  if (leads_hhjd_team) return true;
  return FubenTeamData::Find() && FubenTeamData::Instance().IsMyCreatedTeam(FubenMutilType::Hhjd, kHhjd1Layer);
}

std::vector<FubenTeamInfo> FubenData::GetHhjdFbTeamListData() {
  if (!FubenTeamData::Find()) return {};
  return FubenTeamData::Instance().GetTeamInfoList(FubenMutilType::Hhjd, kHhjd1Layer);
}

// The fields that the day's record and the record inside the dungeon share.
template <class Message>
void FubenData::CopyJiYan(const Message& message) {
  is_had_max_Level = message.is_had_max_Level;
  is_had_max_bo_num = message.is_had_max_bo_num;
  last_level = message.last_level;
  last_bo_num = message.last_bo_num;
  had_figth_num = message.had_figth_num;
}

// A template because the two messages are separate types that merely share these field names; each
// must have every field copied here, or the call does not compile.
template <class Message>
void FubenData::CopyLianyu(const Message& message) {
  enter_times = message.enter_times;
  had_buy_num = message.had_buy_num;
  had_bo_num = message.had_bo_num;
  max_bo_num = message.max_bo_num;
}

void FubenData::SetJiYanFuBenInfo(const SCJinYanFubenInfo& message) {
  CopyJiYan(message);
  is_saodang = message.is_saodang;
  buy_time = message.buy_time;
  Fire(JI_YAN_FUBEN_EVENT::DATA_CHANGE);
  DispatchEvent(JY_FUBEN_DATA);
}

void FubenData::SendGetJinYanFubenONFuben(const SCJinYanFubenInfoOnFuben& message) {
  CopyJiYan(message);
  cur_had_bo_num = message.cur_had_bo_num;
  remain_moster_num = message.remain_moster_num;
  // The message gives seconds left, and the sum is the moment of the end: 120 seconds at server
  // time 1000 are stored as 1120. A reader subtracts the server time, and no separate stamp is
  // needed.
  remain_time = ServerNow() + message.remain_time;
  Fire(JI_YAN_FUBEN_EVENT::SKILL_BO_CHANGE);
}

void FubenData::SetSkillNUM(int n) {
  skill_boss_num = n;
  // Fires even when the number has not changed, so a reset to 0 also refreshes the listeners.
  Fire(JI_YAN_FUBEN_EVENT::SKILL_NUM_CHANGE);
}

void FubenData::SetOnLianyuFuBenData(const SCLianyuFubenData& message) {
  CopyLianyu(message);
  Fire(LIAN_FUBEN_EVENT::DATA_CHANGE);
}

void FubenData::SetOnLianyuFuBenInFuBenData(const SCLianyuFubenInFuben& message) {
  CopyLianyu(message);
  cur_bo_num = message.cur_bo_num;
  remain_boss_num = message.remain_boss_num;
  // Despite its name, remain_num is added to the server time like the seconds of the experience
  // run, so this field too holds a moment and not a length.
  remain_time_lianyu = ServerNow() + message.remain_num;
  Fire(LIAN_FUBEN_EVENT::SKILL_BO_CHANGE);
}

void FubenData::SetSkillNumLianyu(int n) {
  skill_monster_num_lianyu = n;
  Fire(LIAN_FUBEN_EVENT::SKILL_NUM_CHANGE);
}

}  // namespace tavo
