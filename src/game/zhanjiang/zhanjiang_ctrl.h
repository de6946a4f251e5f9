// The controller of the companions: one data object a kind, the companion window and its smaller windows, the
// messages, the six red dots and the transform tables. Other features call it to call, activate and dress the war pet.
#pragma once

#include <memory>
#include <set>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "game/zhanjiang/zhangchong_data.h"
#include "protocolcommon/item_series.h"

namespace tavo {

class ZhanjiangView;
class ZhanjiangKyView;
class ZhanjiangSkillTipView;
class ZhanjiangSkillUpgradeView;
class ZhangChongView;
struct BagNotice;
struct SCIssueActivateHeroMsg;
struct SCUpgardeHeroPostback;

class ZhanjiangCtrl : public BaseController, public Singleton<ZhanjiangCtrl> {
 public:
  // The equipment cells of one group of the war pet.
  static constexpr int CanWearEquipNumMax = 4;
  static constexpr const char* kSecondSingletonLog = "[ZhanjiangCtrl] Attemp to create a singleton twice !";

  ZhanjiangCtrl();
  ~ZhanjiangCtrl();

  // Null for another value, and while the controller is not there.
  static ZhangchongData* GetData(HERO_TYPE type);
  // Activated and resting.
  static bool CanCallHero(HERO_TYPE type);
  static void SetHeroFightReq(HERO_TYPE type);
  // 0 while nothing is known of it.
  static int GetLevel(HERO_TYPE type);

  static void SetHeroStateReq(int hero_id, HERO_STATE state);
  static void HeroActivateReq(HERO_TYPE type);
  // The war pet's; the hero id is 0 until its record has come.
  static void HeroPutOnEquipReq(ItemSeries series);
  static void HeroPutOffEquipReq(ItemSeries series);
  static void UpgradeHeroGradeReq(int hero_id);
  // `slot` from 0.
  static void UpgradeExerEnergyReq(int hero_id, int slot);
  static void UpgradeHuanhuaReq(int hero_id, int type);
  // 0 shows none.
  static void HuanhuaReq(int hero_id, int type);

  // The role's level and circle and the war pet's level reach HeroConfig's gates.
  static bool GetPetEquipIsOpen();
  // A bag piece scores above the war pet's piece of its slot.
  static bool GetIsBettertZhanjiangEquip(const ItemDataWrapper& item);

  // A skill slot, 1 to 5, for the skill tip or the supreme-gift page; read once.
  void SetSkillIndex(int index) { pet_skill_index_ = index; }
  std::optional<int> GetSkillIndex() { return std::exchange(pet_skill_index_, std::nullopt); }
  void OpenUpgradeSkillView(const HeroSkillRecord& skill);
  const HeroSkillRecord& GetUpgradeSkillData() const { return skill_data_; }
  void ForgetUpgradeSkillData() { skill_data_ = {}; }
  // The worn piece that the signet window selects when it opens.
  void SetSignetEquipData(ItemRef equip) { signet_equip_ = std::move(equip); }
  const ItemRef& GetSignetEquipData() const { return signet_equip_; }

  // Transform type n is file n; null past the last.
  const HuanhuaRecord* GetHuanhuaCfg(int type) const;
  const std::vector<std::shared_ptr<const HuanhuaRecord>>& GetHuanhuaCfg() const { return huanhua_cfg_; }
  const std::set<int>& GetHuanhuaConsumeId() const { return huanhua_consume_id_; }
  // Whether the type's gates let the role have it.
  static bool IsHuanhuaUnlocked(const HuanhuaRecord& record);
  int GetHuanhuaRemind() const;
  int GetHeroRemindNum(std::string_view remind_name) const;

 private:
  void InitHuanhuaCfg();
  void RegisterAllProtocols();
  // Whether the guide offers a new piece of the war pet's, and wearing it.
  void RegisterWearOffers();
  void OnHeroAttrChange(const SCHeroAttrChange& message);
  void OnIssueActivateHeroMsg(const SCIssueActivateHeroMsg& message);
  void OnIssueOwnedEquipList(const SCIssueOwnedEquipList& message);
  void OnHeroPutOnEquip(const SCHeroPutOnEquip& message);
  void OnUpgardeHeroPostback(const SCUpgardeHeroPostback& message);
  void OnSignetData(const SCHeroSignetData& message);
  void OnBagItemChange(const BagNotice& notice);
  ZhangchongData* DataOf(int hero_type);

  ZhangchongData zc_data_;
  ZhangchongData jl_data_;
  std::unique_ptr<ZhanjiangView> view_;
  std::unique_ptr<ZhanjiangKyView> zhanjian_ky_view_;
  std::unique_ptr<ZhanjiangSkillTipView> skill_tip_view_;
  std::unique_ptr<ZhanjiangSkillUpgradeView> skill_upgrade_view_;
  std::optional<int> pet_skill_index_;
  HeroSkillRecord skill_data_;
  ItemRef signet_equip_;
  std::vector<std::shared_ptr<const HuanhuaRecord>> huanhua_cfg_;  // by type from 1
  std::set<int> huanhua_consume_id_;
};

}  // namespace tavo
