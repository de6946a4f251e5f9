// The main role's attributes, as every feature reads them and hears of their changes, and how attributes are shown.
//
//   RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL)
//   AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_COIN), [this] { Flush(); });
//
// The values live in the main role's record, into which the scene's main role writes as well.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "base/geometry.h"
#include "base/singleton.h"
#include "config/award.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "protocolcommon/role_enums.h"

namespace tavo {

struct BuffInfo;
struct MainRoleVo;
struct RoleExpRow;
class AttrSet;

// Keys for what the client itself sets. They are announced as attributes are, and lie beyond any that a server sends.
namespace RoleField {
inline constexpr OBJ_ATTR name{60001};  // The notice of a text carries no values: read the record.
inline constexpr OBJ_ATTR guild_name{60002};
inline constexpr OBJ_ATTR name_color{60003};
inline constexpr OBJ_ATTR fabao_level{60004};
}  // namespace RoleField

// A wing level as its stage, from 1, and its star within the stage, from 0; a stage has eleven stars.
constexpr std::pair<int, int> WingStageAndStar(int level) {
  return level > 0 ? std::pair((level - 1) / 11 + 1, (level - 1) % 11) : std::pair(1, 0);
}

struct AttrChange {
  OBJ_ATTR key{};
  int64_t value = 0;
  int64_t old_value = 0;
  bool is_delay = false;  // Announced at the end of a delayed show.
};

struct AttrContentOptions {
  std::string type_str_color;  // "rrggbb"; empty for none.
  std::string value_str_color;
  std::optional<int> prof_ignore;  // Whose hidden attributes to leave out: the role's when absent, none for 0.
};

// The fighting attributes by kind, each with a name in the client's records and one in the server's.
enum class CharIntAttrType {
  FIGHT_CHARINTATTR_TYPE_HP,
  FIGHT_CHARINTATTR_TYPE_MP,
  FIGHT_CHARINTATTR_TYPE_MAXHP,
  FIGHT_CHARINTATTR_TYPE_MAXMP,
  FIGHT_CHARINTATTR_TYPE_GONGJI,
  FIGHT_CHARINTATTR_TYPE_FANGYU,
  FIGHT_CHARINTATTR_TYPE_MINGZHONG,
  FIGHT_CHARINTATTR_TYPE_SHANBI,
  FIGHT_CHARINTATTR_TYPE_BAOJI,
  FIGHT_CHARINTATTR_TYPE_JIANREN,
  FIGHT_CHARINTATTR_TYPE_MOVE_SPEED,
  FIGHT_CHARINTATTR_TYPE_FUJIA_SHANGHAI,
  FIGHT_CHARINTATTR_TYPE_DIKANG_SHANGHAI,
  BASE_CHARINTATTR_TYPE_MAXHP,
  BASE_CHARINTATTR_TYPE_GONGJI,
  BASE_CHARINTATTR_TYPE_FANGYU,
  BASE_CHARINTATTR_TYPE_MINGZHONG,
  BASE_CHARINTATTR_TYPE_SHANBI,
  BASE_CHARINTATTR_TYPE_BAOJI,
  BASE_CHARINTATTR_TYPE_JIANREN,
  BASE_CHARINTATTR_TYPE_MOVE_SPEED,
  BASE_CHARINTATTR_TYPE_FUJIA_SHANGHAI,
  BASE_CHARINTATTR_TYPE_DIKANG_SHANGHAI,
};

class RoleData : public BaseData, public Singleton<RoleData> {
 public:
  // Any attribute changed; then the event of that one attribute follows.
  static constexpr Event<const AttrChange&> ROLE_ATTR_CHANGE{"role_attr_change"};
  static constexpr KeyedEvent<OBJ_ATTR, const AttrChange&> ATTR_CHANGE{"attr_change"};

  // A second model is reported with this line, and takes over as the instance.
  static constexpr const char* kSecondSingletonLog = "[RoleData] Attemp to create a singleton twice !";

  RoleData();

  const MainRoleVo& GetRoleVo() const { return role_vo_; }

  // 0 for an attribute that was never stored.
  int64_t GetAttr(OBJ_ATTR key) const;
  // A level, circle or grade from the server can be any 32-bit number. Held within this bound, a few steps up or
  // down and a product with a small table size stay inside an int.
  static constexpr int kMaxStage = 1'000'000;
  static int Stage(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, -kMaxStage, kMaxStage)); }
  int GetStage(OBJ_ATTR key) const { return Stage(GetAttr(key)); }
  // As stored, for the few that are fractions and where absent is not 0.
  std::optional<double> FindAttr(OBJ_ATTR key) const;

  // Each stores and announces.
  void SetAttr(OBJ_ATTR key, double value);
  void SetName(std::string name);
  void SetGuildName(std::string guild_name);
  // One whole-number field of the main role's record, such as `&MainRoleVo::avatar_key_big`. It announces nothing.
  void SetMainRoleVoValue(int64_t MainRoleVo::*field, int64_t value);
  // Announces a change that the caller has already stored.
  void OnChangeAttr(OBJ_ATTR key, double value, double old_value, bool is_delay = false);

  // While on, for 4 s, announcements are held back and then made once for each attribute. Values change at once.
  void SetDelayShowAttr(bool on);
  // Forgets the pending end of a delayed show; what is held back stays held until the show ends.
  void CancelDelayAttrTimer() { delay_show_attr_timer_ = {}; }

  int GetLevel() const;
  int GetCircle() const;
  int GetSex() const;
  int GetProf() const;
  int GetRoleBaseProf() const { return BaseProf(GetProf()); }
  // The base profession and the upper digit of a profession number.
  static std::pair<int, int> GetRoleBaseProf(int prof) { return {BaseProf(prof), prof / 10}; }
  const std::string& GetRoleName() const;
  int64_t GetHp() const;
  int64_t GetMaxHp() const;
  // Of any character; 1 when a half is absent.
  static int64_t GetHp(const AttrSet& attr);
  static int64_t GetMaxHp(const AttrSet& attr);
  int64_t GetExp() const;
  int64_t GetMaxExp() const;
  // Seconds between attacks.
  double GetAtkSpeed() const;
  int GetLunhuiTotalLevel() const;
  bool IsEnoughLevelZhuan(int level) const { return level <= GetLevel(); }
  bool IsSocialMask(SOCIAL_MASK_DEF bit) const;
  bool IsEntityState(EntityState bit) const;
  static bool IsAppearanceAttrKey(OBJ_ATTR key);
  // The role's first buff of a group, or null.
  static const BuffInfo* GetBuffGroup(int group);
  static bool HasBuffGroup(int group) { return GetBuffGroup(group) != nullptr; }

  // Money. Nothing for a code that is no currency of the role.
  std::optional<int64_t> GetMainMoneyByType(tagAwardType type) const;
  std::optional<int64_t> GetManMoneyByType(MoneyType type) const;
  static std::optional<std::string> GetMoneyTypeIcon(MoneyType type);
  static std::optional<std::string> GetMoneyTypeIconByAwardType(tagAwardType type);
  // "All" counts the bound kind too.
  bool GetIsEnoughAllGold(int64_t amount) const;
  bool GetIsEnoughUseGold(int64_t amount) const;
  bool GetIsEnoughAllCoin(int64_t amount) const;
  bool GetIsEnoughUseCoin(int64_t amount) const;

  void SetDayRevivalTimes(int times) { day_revival_times_ = times; }
  std::optional<int> GetDayRevivalTimes() const { return day_revival_times_; }
  // The price of the day's revival of that number; by default of the next.
  int GetRevivalCoin(std::optional<int> times = {}) const;
  // Null beyond the last level.
  static const RoleExpRow* GetRoleExpCfgByLv(int level);
  void SetCapabilityList(std::map<int, int64_t> list) { capability_list_ = std::move(list); }
  std::optional<int64_t> GetCapabilityByType(int type) const;
  // Whether the handed-down weapon and fashion are shown.
  void SetChuanShiSHow(bool shown) { show_chuanshi_weapon_ = shown; }
  bool GetCanChuanSHiWeapon() const { return show_chuanshi_weapon_; }
  void SetChuanShiFashion(bool shown) { show_chuanshi_fashion_ = shown; }
  bool GetShowShiFashion() const { return show_chuanshi_fashion_; }
  // A camp is drawn in its own number's colour.
  static int GetCampColorByType(int camp) { return camp; }
  static bool RoleInfoIsOk() { return true; }

  // Display.

  // One row for each entry that concerns the role; with `pair`, a minimum and its maximum make one row. `prof` is
  // whose hidden attributes to leave out: the role's when absent, none for 0.
  static std::vector<AttrRow> FormatRoleAttrStr(const AttrList& attrs, bool pair = true, std::optional<int> prof = {});
  // One row for every entry.
  static std::vector<AttrRow> FormatRoleAttrStrNotCombination(const AttrList& attrs);
  // The rows as one rich text.
  static std::string FormatAttrContent(const AttrList& attrs, const AttrContentOptions& options = {},
                                       std::string_view split = "\n");
  // The attributes that are of no use to a profession.
  static const std::set<GAME_ATTRIBUTE_TYPE>& ProfIgnoreAttrList(std::optional<int> prof = {});
  static bool IsTenThousandPerAttr(GAME_ATTRIBUTE_TYPE type);
  static std::string FormatValueStr(GAME_ATTRIBUTE_TYPE type, double value);
  static std::string FormatObjAttrValueStr(OBJ_ATTR key, double value);
  // The basic special attributes, then the others.
  static std::pair<AttrList, AttrList> GetSpecailAttr(const AttrList& attrs);
  static Color3B GetAttrColorByType(GAME_ATTRIBUTE_TYPE type);
  // Without `circle`, the thousands of `level` are the circle.
  static std::string GetLevelString(int level, std::optional<int> circle = {});
  // Drops the server prefix: "s12.Tom" is "Tom".
  static std::string SubRoleName(std::string_view name);
  // "" for a number that is no profession.
  static std::string GetProfNameByType(int prof);
  static std::string_view GetRoleAttrNameByType(CharIntAttrType type);
  static std::string_view GetServerRoleAttrNameByType(CharIntAttrType type);

 private:
  struct HeldChange {
    double old_value;
    double value;
  };

  void SetText(OBJ_ATTR key, std::string& field, std::string text);
  void SetNormalAttr();

  MainRoleVo& role_vo_;
  bool delay_show_attr_ = false;
  std::map<OBJ_ATTR, HeldChange> real_attr_t_;
  Handle delay_show_attr_timer_;
  std::map<int, int64_t> capability_list_;
  std::optional<int> day_revival_times_;
  bool show_chuanshi_weapon_ = true;
  bool show_chuanshi_fashion_ = true;
};

}  // namespace tavo
