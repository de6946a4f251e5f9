/*
 * Builds the lists of titles for this channel from the config tables and answers what the main
 * role owns, at which level, with what attributes, effect and fight power. The constructor fills
 * the lists and the upgrade index and hooks the titles into the scene, the made-up buffs and the
 * red dot. Later, setters store ownership flags and levels, and the static queries read them back
 * through Find(), so they also answer while no TitleData exists. A change of ownership must be
 * followed by SortTitle and a recount of the red dot, as both depend on the flags.
 */
#include "game/title/title_data.h"

#include <algorithm>
#include <utility>

#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/common/game_vo_manager.h"
#include "game/common/made_up_buffs.h"
#include "game/common/remind_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene_hub.h"
#include "manager/config_manager.h"
#include "platform/agent_adapter.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"

namespace tavo {
namespace {

// The made-up buffs that the titles show while they are active, and their titles.
constexpr std::pair<int, int> kTitleBuffs[] = {{56, 42}, {57, 44}, {58, 43}, {62, 33}, {81, 47}, {82, 48}, {83, 49}};
// Each of the two attributes carries this many ids, one bit per id.
constexpr int kFirstIds = 32;
constexpr int kByteMask = 0xFF;

// Buff 57 gives title 44; a buff outside the table gives nullopt, which the hooks in the
// constructor pass on as no answer of theirs.
std::optional<int> TitleOfBuff(int buff_id) {
  for (const auto& [buff, title] : kTitleBuffs) {
    if (buff == buff_id) return title;
  }
  return std::nullopt;
}

std::string ChannelSpid() {
  const AgentAdapter* agent = AgentAdapter::Find();
  return agent ? agent->GetSpid() : std::string();
}

uint32_t MainRoleId() { return GameVoManager::Instance().GetMainRoleVo().role_id; }

// Looks up by title, then by role. Null means that this role has no customised version, even if
// another role has one for the same title.
const CustomizedTitle* CustomRow(int title_id, uint32_t role_id) {
  const auto& table = Config(kCustomizedTitles);
  const auto* roles = FindIn(table, title_id);
  return roles ? FindIn(*roles, role_id) : nullptr;
}

}  // namespace

TitleData::TitleData() {
  Own(SceneHub::TitleEffects().Add(0, [](int title_id, std::optional<uint32_t> role_id) {
    return std::optional(GetTitleEffId(title_id, role_id));
  }));
  Own(SceneHub::SpriteTitles().Add(0, &IsJingLingTitle));
  // False is an answer about a title that is not owned; nullopt says that the buff belongs to no
  // title.
  Own(MadeUpBuffs::Showing().Add(10, [](int buff_id) -> std::optional<bool> {
    const std::optional<int> title = TitleOfBuff(buff_id);
    if (!title) return std::nullopt;
    return GetTitleActive(*title) != 0;
  }));
  Own(MadeUpBuffs::Gifts().Add(10, [](int buff_id) -> std::optional<AttrList> {
    const std::optional<int> title = TitleOfBuff(buff_id);
    if (!title) return std::nullopt;
    return GetHeadTitleBuff(*title);
  }));

  const std::string spid = ChannelSpid();
  for (const auto& [title_id, client] : Config(CLIENT_GAME_GLOBAL_CFG).title_client_config) {
    auto row = GetHeadTitleConfig(title_id);
    // A row without a Spid is for every channel; one with a Spid must equal this channel's
    // exactly. Customised rows below hold several, so there membership is tested.
    if (!row || (row->Spid && *row->Spid != spid)) continue;
    const TitleEntry entry{.title_id = title_id, .title_cfg = row};
    all_title_list_.push_back(entry);
    if (row->titleType == TITLE_TYPE::CUSTOM) custom_title_list_.push_back(entry);
  }
  // Adds one entry per role, so a title made for three roles stands in the list three times. Code
  // that sums over the list has to count ids, not entries.
  for (const auto& [title_id, roles] : Config(kCustomizedTitles)) {
    for (const auto& [role_id, custom] : roles) {
      if (custom.spid && !custom.spid->contains(spid)) continue;
      const TitleEntry entry{
          .title_id = title_id, .title_cfg = GetHeadTitleConfig(title_id), .role_id = role_id, .custom_cfg = custom};
      all_title_list_.push_back(entry);
      custom_title_list_.push_back(entry);
    }
  }
  for (const TitleUpgradeRow& row : Config(TitleUpgradeConfig)) {
    // The index points into the config table and owns nothing, so the table has to outlive it.
    title_upgrade_cfg_[row.titleId] = &row;
    for (const TitleUpgradeLevel& level : row.levels) {
      // The id of a level's first consume is collected, for Concerns to match bag changes against;
      // a level that costs nothing adds 0.
      title_upgrade_consume_id_.insert(level.consumes.empty() ? 0 : level.consumes.front().id);
    }
  }
  // No flag is set yet, so this first sort gives plain id order.
  SortTitle();

  // The check walks the list and the upgrade index, so it is registered after both are filled.
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::FashionTitle, [this] { return GetRemindIndex(); }));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (Concerns(notice)) RecountRemind(RemindName::FashionTitle);
  });
}

// Names are cached on first use. Map nodes do not move, so a returned pointer stays good while
// other names are added. An unknown id or an empty name gives null and is not cached.
const TitleConfig* TitleData::GetTitleConfig(int title_id) {
  static std::map<int, TitleConfig> names;
  if (const TitleConfig* known = FindIn(names, title_id)) return known;
  // Tested first because at() throws for a missing id.
  if (!Config(CLIENT_GAME_GLOBAL_CFG).title_client_config.contains(title_id)) return nullptr;
  const auto& client = Config(CLIENT_GAME_GLOBAL_CFG).title_client_config.at(title_id);
  if (client.name.empty()) return nullptr;
  return &names.emplace(title_id, TitleConfig{.name = client.name}).first->second;
}

std::shared_ptr<const HeadTitleConfig> TitleData::GetHeadTitleConfig(int title_id) {
  return FindConfig(kHeadTitleTable, title_id);
}

// Answers with the title's type; nullopt when the title has no row.
std::optional<TITLE_TYPE> TitleData::GetTitleValidity(int title_id) {
  const auto row = GetHeadTitleConfig(title_id);
  return row ? std::optional(row->titleType) : std::nullopt;
}

// Returns the entries of all professions unfiltered, unlike GetTitleAttrCfg.
AttrList TitleData::GetHeadTitleBuff(int title_id) {
  const auto config = GetHeadTitleConfig(title_id);
  return config ? config->staitcAttrs : AttrList();
}

// Ids 1 to 64 read entry id - 1 of the first list, and ids above 96 read entry id - 97 of the
// second: id 100 is entry 3. Ids 65 to 96, ids below 1 and positions past the end give 0.
int TitleData::GetTitleActive(int title_id) {
  const TitleData* found = Find();
  if (!found) return 0;
  const TitleData& data = *found;
  // Indexed without a check, which holds because SetTitleActList keeps the list at exactly
  // kFlagIds entries.
  if (title_id >= 1 && title_id <= kFlagIds) return data.title_act_t_[title_id - 1];
  const int* flag = title_id > kSignBase ? FindAt(data.title_act_t2_, title_id - kSignBase - 1) : nullptr;
  return flag ? *flag : 0;
}

int TitleData::GetTitleEffId(int title_id, std::optional<uint32_t> role_id) {
  if (title_id <= 0) return 0;
  const uint32_t role = role_id ? *role_id : MainRoleId();
  // A customised row that names no effect falls through to the title's common record.
  if (const CustomizedTitle* custom = CustomRow(title_id, role); custom && custom->effect_id) return *custom->effect_id;
  const auto* client = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).title_client_config, title_id);
  return client ? client->effect_id : 0;
}

std::optional<std::string> TitleData::GetCond(int title_id) {
  const auto table = FindConfig(kHeadTitleDesc);
  // The text lies inside the table, so the table is held until the text has been copied into the
  // result.
  const std::string* text = table ? FindIn(*table, title_id) : nullptr;
  return text && !text->empty() ? std::optional(*text) : std::nullopt;
}

bool TitleData::IsJingLingTitle(int title_id) { return title_id > kFlagIds && title_id <= kSignBase; }

// Does not ask whether the title is owned; GetPower checks that before it calls.
AttrList TitleData::GetTitleAttrCfg(int title_id) {
  AttrList attrs;
  const int prof = RoleData::Instance().GetRoleBaseProf();
  if (const auto row = GetHeadTitleConfig(title_id)) {
    // Each entry names the profession that it is for; one that names none is for no one.
    for (const TypedAttr& attr : row->staitcAttrs) {
      if (attr.job == prof) attrs.push_back(attr);
    }
  }
  const TitleData* data = Find();
  if (!data) return attrs;
  const int level = data->GetTitleLevelData(title_id);
  const TitleUpgradeRow* upgrade = data->GetTitleUpgradeCfg(title_id);
  // Levels count from 1 and rows from 0, so level 3 reads row 2. Level 0 has no row and adds
  // nothing.
  const TitleUpgradeLevel* at = level > 0 && upgrade ? FindAt(upgrade->levels, level - 1) : nullptr;
  return at ? CommonDataManager::AddAttr(attrs, at->attrs) : attrs;
}

// Bit n of cur_title is id n + 1 and bit n of head_title is id n + 33. With cur_title 5 and
// head_title 1, entries 0, 2 and 32 are set: ids 1, 3 and 33.
std::vector<int> TitleData::FlagsOf(int64_t cur_title, int64_t head_title) {
  std::vector<int> flags(kFlagIds, 0);
  // The cast keeps the low 32 bits, so a negative attribute value does not disturb the shifts.
  const auto low = static_cast<uint32_t>(cur_title);
  const auto high = static_cast<uint32_t>(head_title);
  for (int bit = 0; bit < kFirstIds; ++bit) {
    flags[bit] = (low >> bit) & 1;
    flags[kFirstIds + bit] = (high >> bit) & 1;
  }
  return flags;
}

// The low byte is the first title and the next byte the second: 0x2A05 gives 5 and 42. Higher bits
// are ignored.
std::pair<int, int> TitleData::WornPair() {
  const auto worn = static_cast<uint32_t>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CURRENT_HEAD_TITLE));
  return {static_cast<int>(worn & kByteMask), static_cast<int>((worn >> 8) & kByteMask)};
}

// Pads or cuts the list to 64 entries, then sorts anew and recounts, since owned titles come first
// and only they can light the red dot.
void TitleData::SetTitleActList(std::vector<int> list) {
  list.resize(kFlagIds, 0);
  title_act_t_ = std::move(list);
  SortTitle();
  RecountRemind(RemindName::FashionTitle);
}

// Keeps the length it is given; GetTitleActive checks the position when it reads this list.
void TitleData::SetTitleActList2(std::vector<int> list) {
  title_act_t2_ = std::move(list);
  SortTitle();
  RecountRemind(RemindName::FashionTitle);
}

// -1 means that no time was stored for the title, so a stored 0 remains distinct.
int64_t TitleData::GetTitleOverTime(int title_id) const {
  const int64_t* time = FindIn(title_over_times_, title_id);
  return time ? *time : -1;
}

// The message replaces all levels: a title that it leaves out is back at level 0. No sort is
// needed, as the order does not depend on levels.
void TitleData::SetTitleLevelData(const SCTitleLevelData& message) {
  title_level_list_.clear();
  for (const TitleLevelEntry& entry : message.title_level_list) title_level_list_[entry.title_id] = entry.level;
  DispatchEvent(TITLE_LEVEL_DATA_CHANGE);
  RecountRemind(RemindName::FashionTitle);
}

int TitleData::GetTitleLevelData(int title_id) const {
  const int* level = FindIn(title_level_list_, title_id);
  return level ? *level : 0;
}

const TitleUpgradeRow* TitleData::GetTitleUpgradeCfg(int title_id) const {
  const auto found = title_upgrade_cfg_.find(title_id);
  return found == title_upgrade_cfg_.end() ? nullptr : found->second;
}

bool TitleData::Concerns(const BagNotice& notice) const {
  return notice.MayAffect([this](int item_id) { return title_upgrade_consume_id_.contains(item_id); });
}

int64_t TitleData::GetPower() const {
  // A customised title is listed once for every role it was made for; it counts once.
  std::set<int> counted;
  int64_t power = 0;
  const int prof = RoleData::Instance().GetRoleBaseProf();
  for (const TitleEntry& entry : all_title_list_) {
    // The id is inserted only once the title proves active, and a failed insert marks a repeat.
    if (GetTitleActive(entry.title_id) != 1 || !counted.insert(entry.title_id).second) continue;
    power += CommonDataManager::GetAttrSetScore(GetTitleAttrCfg(entry.title_id), prof);
  }
  return power;
}

// Gives 1 at the first owned title whose next level the bag can pay for, else 0.
int TitleData::GetRemindIndex() const {
  for (const TitleEntry& entry : all_title_list_) {
    if (GetTitleActive(entry.title_id) != 1) continue;
    const TitleUpgradeRow* row = GetTitleUpgradeCfg(entry.title_id);
    // The current level used as an index is the next level's row: at level 2, row 2 holds level 3.
    // At the top there is no such row, and the title is skipped.
    const TitleUpgradeLevel* next = row ? FindAt(row->levels, GetTitleLevelData(entry.title_id)) : nullptr;
    if (next && BagData::CheckConsumesCount(next->consumes)) return 1;
  }
  return 0;
}

// Orders the full list only; the custom list keeps the order in which it was built.
void TitleData::SortTitle() {
  // Owned titles first, each group by ascending id; equal ids keep their order.
  std::ranges::stable_sort(all_title_list_, [](const TitleEntry& a, const TitleEntry& b) {
    const int active_a = GetTitleActive(a.title_id) != 0, active_b = GetTitleActive(b.title_id) != 0;
    if (active_a != active_b) return active_a > active_b;
    return a.title_id < b.title_id;
  });
}

}  // namespace tavo
