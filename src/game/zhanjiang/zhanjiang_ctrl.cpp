/*
 * Passes the server's companion messages to one data object for each of two kinds, and turns them,
 * bag changes and role changes into recounts of red dots. A recount comes back through the check
 * registered for its name, which ends in GetHeroRemindNum and reads the data as it is then.
 * Handlers therefore store a message first and recount afterwards. Player actions go the other
 * way: the static request methods build a message and send it, and they change no state here.
 */
#include "game/zhanjiang/zhanjiang_ctrl.h"

#include "base/log.h"
#include "base/lookup.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/bag/bag_data.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/common/wear_offers.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/zhanjiang/zhanjiang_data.h"
#include "game/zhanjiang/zhanjiang_views.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_226_companion.h"

namespace tavo {

void RegisterZhanjiangTip(Listener& owner);

namespace {

// The god-equipment compose counts the war pet's worn pieces.
constexpr char kComposeVic[] = "ZhanChongComposeVic";
constexpr char kComposeGod[] = "ZhanChongComposeGod";
constexpr double kComposeDelay = 0.2;

// The names this controller answers for. The constructor registers a check for each, and each
// needs its own branch in GetHeroRemindNum, which gives 0 for a name it does not know.
constexpr const char* kReminders[] = {RemindName::ZhanChongUp,     RemindName::ZhanjiangCanEquip,
                                      RemindName::ZhanjiangSignet, RemindName::ZhanjiangHuanhua,
                                      RemindName::ZhanjiangVic,    RemindName::ZhanjiangGod};

void RecountAll(std::initializer_list<const char*> names) {
  for (const char* name : names) RecountRemind(name);
}

// Both ends count as companion equipment, so the enum has to keep these types in one unbroken run.
bool IsCompanionEquip(ItemType type) { return type >= ItemType::itHeroEquipMin && type <= ItemType::itHeroEquipMax; }

}  // namespace

void ZhanjiangCtrl::RegisterWearOffers() {
  constexpr int kPlace = 30;
  Own(WearOffers::Betters().Add(kPlace,
                                [](const ItemDataWrapper& item, const ItemConfig& config) -> std::optional<bool> {
                                  // An item of another type gives nullopt, which is not the same
                                  // answer as false: false is said of a companion piece that is
                                  // not to be offered.
                                  if (!IsCompanionEquip(config.type)) return std::nullopt;
                                  return GetPetEquipIsOpen() && ItemData::GetZhanjiangTip(item, config.type);
                                }));
  Own(ItemData::WornPieces().Add(WornKind::WarPetEquip,
                                 [](ItemType type, int) { return ZhanjiangData::GetOwnedEquipByType(type); }));
  // True says that the item was a companion piece and that the request to wear it was sent, not
  // that the server has accepted it.
  Own(WearOffers::Wearers().Add(kPlace, [](const ItemDataWrapper& item, const ItemConfig& config) {
    if (!IsCompanionEquip(config.type)) return false;
    HeroPutOnEquipReq(item.series);
    return true;
  }));
}

// The view is built on zc_data_, and the skill callbacks of both data objects capture this
// controller. The header declares the data objects before the views, so they are built first and
// destroyed last; keep that order.
ZhanjiangCtrl::ZhanjiangCtrl()
    : zc_data_(HERO_TYPE::ZC, [this](const HeroSkillRecord& skill) { OpenUpgradeSkillView(skill); }),
      jl_data_(HERO_TYPE::JL, [this](const HeroSkillRecord& skill) { OpenUpgradeSkillView(skill); }),
      view_(std::make_unique<ZhanjiangView>(zc_data_)),
      zhanjian_ky_view_(std::make_unique<ZhanjiangKyView>()),
      skill_tip_view_(std::make_unique<ZhanjiangSkillTipView>()),
      skill_upgrade_view_(std::make_unique<ZhanjiangSkillUpgradeView>()) {
  // The tables are read before the listeners below are added, because the bag listener and the
  // transform check look into them.
  InitHuanhuaCfg();
  RegisterAllProtocols();
  RegisterWearOffers();

  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [](const AttrChange& change) {
    if (change.key == OBJ_ATTR::ACTOR_COIN) RecountRemind(RemindName::ZhanChongUp);
    // Level and circle are gates of the transforms, see IsHuanhuaUnlocked, so a change of either
    // can light that dot without any change in the bag.
    if (change.key == OBJ_ATTR::ACTOR_CIRCLE || change.key == OBJ_ATTR::CREATURE_LEVEL) {
      RecountAll({RemindName::ZhanChongUp, RemindName::ZhanjiangHuanhua});
    }
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) { OnBagItemChange(notice); });
  // The transforms also have a gate on the days since the server opened, so a new day alone can
  // unlock one.
  Bind(OtherEventType::OPEN_DAY_CHANGE, [] { RecountAll({RemindName::ZhanChongUp, RemindName::ZhanjiangHuanhua}); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { RecountRemind(RemindName::ZhanChongUp); });

  for (const char* name : kReminders) {
    // The name is captured by value, since the check is called long after this loop has ended.
    Own(RemindManager::Instance().RegisterCheckRemind(name, [this, name] { return GetHeroRemindNum(name); }));
  }
  RegisterZhanjiangTip(*this);
  // The war-pet competition measures the pet's stage.
  Own(ActivityBrilliantData::WarPetLevels().Add(0, [] { return std::optional<int>(GetLevel(HERO_TYPE::ZC)); }));
}

// Defaulted here and not in the header, where the view classes are only declared: unique_ptr needs
// the complete types to delete them.
ZhanjiangCtrl::~ZhanjiangCtrl() = default;

// Keeps type n at index n - 1 and gathers the consume ids of all levels into one set for the bag
// listeners. If file 2 of three is empty, index 1 holds null and type 3 still sits at index 2, so
// no type takes another's number.
void ZhanjiangCtrl::InitHuanhuaCfg() {
  // A file that reads as no record still takes its number, and the walks stop at it.
  for (const auto& file : ConfigManager::Instance().Series(HuanHuaConfig, 1)) {
    huanhua_cfg_.push_back(file->empty() ? nullptr : std::make_shared<const HuanhuaRecord>(file->front()));
    if (!huanhua_cfg_.back()) continue;
    for (const HuanhuaLevel& level : huanhua_cfg_.back()->levels) {
      for (const Consume& consume : level.consumes) huanhua_consume_id_.insert(consume.id);
    }
  }
}

// Turns the kind number of a message into its data object. Callers must test for null, which is
// how a message of an unknown kind is logged and then dropped.
ZhangchongData* ZhanjiangCtrl::DataOf(int hero_type) {
  if (hero_type == static_cast<int>(HERO_TYPE::ZC)) return &zc_data_;
  if (hero_type == static_cast<int>(HERO_TYPE::JL)) return &jl_data_;
  Log("[ZhanjiangCtrl] a message of the companion kind {}, which there is not", hero_type);
  return nullptr;
}

void ZhanjiangCtrl::RegisterAllProtocols() {
  RegisterProtocol(*this, &ZhanjiangCtrl::OnHeroAttrChange);
  RegisterProtocol<SCHeroSkill>([this](const SCHeroSkill& m) {
    if (ZhangchongData* data = DataOf(m.hero_type)) data->SetHeroSkillData(m);
  });
  RegisterProtocol(*this, &ZhanjiangCtrl::OnIssueActivateHeroMsg);
  RegisterProtocol(*this, &ZhanjiangCtrl::OnIssueOwnedEquipList);
  RegisterProtocol(*this, &ZhanjiangCtrl::OnHeroPutOnEquip);
  RegisterProtocol(zc_data_, &ZhangchongData::PutOffEquipData);
  RegisterProtocol(*this, &ZhanjiangCtrl::OnUpgardeHeroPostback);
  RegisterProtocol<SCIssueHeroState>([this](const SCIssueHeroState& m) {
    if (ZhangchongData* data = DataOf(m.hero_type)) data->SetHeroState(m);
  });
  RegisterProtocol(*this, &ZhanjiangCtrl::OnSignetData);
}

void ZhanjiangCtrl::OnHeroAttrChange(const SCHeroAttrChange& message) {
  ZhangchongData* data = DataOf(message.hero_type);
  if (!data) return;
  data->SetHeroInfo(message);
  // What follows concerns the war pet alone; for the other kind, storing the record is enough.
  if (data != &zc_data_) return;
  if (const auto remind = ActivityBrilliantData::GetActRemindName(ACT_ID::ZCJJ)) RecountRemind(*remind);
  RecountRemind(RemindName::ZhanjiangHuanhua);
}

void ZhanjiangCtrl::OnIssueActivateHeroMsg(const SCIssueActivateHeroMsg& message) {
  ZhangchongData* data = DataOf(message.hero_type);
  if (!data) return;
  data->DispatchEvent(ZhangchongData::OPEAT_CALLBACK, HeroOperation::ActivSucces);
  // Listeners of jl_data_ hear of an activation of either kind, those of zc_data_ only of their
  // own. The test keeps jl_data_ from sending the event twice when it is the one activated.
  if (data != &jl_data_) jl_data_.DispatchEvent(ZhangchongData::OPEAT_CALLBACK, HeroOperation::ActivSucces);
  RecountRemind(RemindName::ZhanChongUp);
}

void ZhanjiangCtrl::OnIssueOwnedEquipList(const SCIssueOwnedEquipList& message) {
  zc_data_.SetOwnedEquipList(message);
  // Recounted after the list is stored, as the checks read the worn pieces from zc_data_.
  RecountAll({RemindName::ZhanChongUp, RemindName::ZhanjiangCanEquip});
  RecountRemind(kComposeVic, kComposeDelay);
  RecountRemind(kComposeGod, kComposeDelay);
}

void ZhanjiangCtrl::OnHeroPutOnEquip(const SCHeroPutOnEquip& message) {
  zc_data_.PutOnEquipData(message);
  RecountRemind(kComposeVic, kComposeDelay);
  RecountRemind(kComposeGod, kComposeDelay);
}

void ZhanjiangCtrl::OnUpgardeHeroPostback(const SCUpgardeHeroPostback& message) {
  // Any result but 1 is dropped without an event. A success is told to both data objects, since
  // nothing read here says which companion rose.
  if (message.is_succeed != 1) return;
  zc_data_.DispatchEvent(ZhangchongData::OPEAT_CALLBACK, HeroOperation::LevelSucces);
  jl_data_.DispatchEvent(ZhangchongData::OPEAT_CALLBACK, HeroOperation::LevelSucces);
}

void ZhanjiangCtrl::OnSignetData(const SCHeroSignetData& message) {
  zc_data_.OnSignetData(message);
  RecountAll({RemindName::ZhanjiangVic, RemindName::ZhanjiangGod});
}

void ZhanjiangCtrl::OnBagItemChange(const BagNotice& notice) {
  // The tests are independent and none returns early, because one notice may touch equipment,
  // signet materials and transform materials at once.
  if (notice.MayAffect(ItemData::GetIsHeroEquip)) {
    RecountAll(
        {RemindName::ZhanChongUp, RemindName::ZhanjiangCanEquip, RemindName::ZhanjiangVic, RemindName::ZhanjiangGod});
    zc_data_.DispatchEvent(ZhangchongData::EQ_CHANGE);
  }
  const auto& signet = zc_data_.GetSignetConsumeId();
  if (notice.MayAffect([&](int id) { return signet.contains(id); })) RecountRemind(RemindName::ZhanjiangSignet);
  if (notice.MayAffect([this](int id) { return huanhua_consume_id_.contains(id); })) {
    RecountRemind(RemindName::ZhanjiangHuanhua);
  }
  if (notice.MayAffect([](int id) { return ItemData::GetItemConfig(id).type == ItemType::itItemEquivalence; })) {
    RecountAll({RemindName::ZhanjiangVic, RemindName::ZhanjiangGod});
  }
}

// --- Asked by others

ZhangchongData* ZhanjiangCtrl::GetData(HERO_TYPE type) {
  ZhanjiangCtrl* ctrl = Find();
  if (!ctrl) return nullptr;
  return type == HERO_TYPE::ZC ? &ctrl->zc_data_ : type == HERO_TYPE::JL ? &ctrl->jl_data_ : nullptr;
}

bool ZhanjiangCtrl::CanCallHero(HERO_TYPE type) {
  const ZhangchongData* data = GetData(type);
  return data && data->IsActivatedSucc() && data->GetHeroState() == HERO_STATE::REST;
}

int ZhanjiangCtrl::GetLevel(HERO_TYPE type) {
  const ZhangchongData* data = GetData(type);
  return data ? data->Getlevel().value_or(0) : 0;
}

void ZhanjiangCtrl::SetHeroFightReq(HERO_TYPE type) {
  // Going to fight is requested as HERO_STATE::Init. Without a data object the call does nothing.
  if (const ZhangchongData* data = GetData(type)) data->SetHeroStateReq(HERO_STATE::Init);
}

void ZhanjiangCtrl::SetHeroStateReq(int hero_id, HERO_STATE state) {
  Send(CSSetHeroStateReq{.hero_id = hero_id, .hero_state = static_cast<int>(state)});
}

void ZhanjiangCtrl::HeroActivateReq(HERO_TYPE type) { Send(CSHeroActivateReq{.hero_type = static_cast<int>(type)}); }

namespace {
int WarPetId() {
  const ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC);
  return pet ? pet->GetHeroId() : 0;
}
}  // namespace

void ZhanjiangCtrl::HeroPutOnEquipReq(ItemSeries series) {
  Send(CSHeroPutOnEquipReq{.hero_id = WarPetId(), .series = series, .equip_pos = 0});
}

void ZhanjiangCtrl::HeroPutOffEquipReq(ItemSeries series) {
  Send(CSHeroPutOffEquipReq{.hero_id = WarPetId(), .series = series});
}

void ZhanjiangCtrl::UpgradeHeroGradeReq(int hero_id) { Send(CSHeroUpgradeReq{.hero_id = hero_id}); }

void ZhanjiangCtrl::UpgradeExerEnergyReq(int hero_id, int slot) {
  Send(CSHeroSignetUpReq{.hero_id = hero_id, .slot = slot});
}

void ZhanjiangCtrl::UpgradeHuanhuaReq(int hero_id, int type) {
  Send(CSHeroHuanhuaUpReq{.hero_id = hero_id, .type = type});
}

void ZhanjiangCtrl::HuanhuaReq(int hero_id, int type) { Send(CSHeroHuanhuaShowReq{.hero_id = hero_id, .type = type}); }

// All three gates must be reached, and an unknown pet counts as level 0. A threshold missing from
// the config falls back to a very high number, which keeps its gate shut: with EqOpenLv 60 and no
// EqOpenCir, a role of level 80 and circle 2 passes 80 >= 60 but fails 2 >= 999.
bool ZhanjiangCtrl::GetPetEquipIsOpen() {
  const HeroConfigTable& config = Config(HeroConfig);
  const ZhangchongData* pet = GetData(HERO_TYPE::ZC);
  const RoleData& role = RoleData::Instance();
  return role.GetLevel() >= config.EqOpenLv.value_or(9999) && role.GetCircle() >= config.EqOpenCir.value_or(999) &&
         (pet ? pet->Getlevel().value_or(0) : 0) >= config.EqOpenHeroLv.value_or(999);
}

bool ZhanjiangCtrl::GetIsBettertZhanjiangEquip(const ItemDataWrapper& item) {
  if (!ItemData::GetIsHeroEquip(item.item_id) || IS_ON_CROSSSERVER) return false;
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  // A config that carries another id does not describe this item, so nothing can be compared.
  if (config.id != item.item_id) return false;
  const ZhangchongData* pet = GetData(HERO_TYPE::ZC);
  const ItemRef worn = pet ? pet->GetZhaongChongDataByType(config.type) : nullptr;
  // Strictly above: a piece that scores 500 is not better than a worn one of 500, while 501 is.
  return ItemData::GetItemScoreByData(worn) < ItemData::GetItemScoreByData(item);
}

void ZhanjiangCtrl::OpenUpgradeSkillView(const HeroSkillRecord& skill) {
  // Stored before the window opens, so that GetUpgradeSkillData already gives this skill when the
  // window asks for it.
  skill_data_ = skill;
  ViewDef("ZhanjiangSkillUpgrade").Open();
}

// Types count from 1 and the vector from 0, so type 1 reads index 0. Null also comes back for a
// type below 1 and for a file that was empty. The record stays owned by the controller.
const HuanhuaRecord* ZhanjiangCtrl::GetHuanhuaCfg(int type) const {
  const auto* record = type >= 1 ? FindAt(huanhua_cfg_, type - 1) : nullptr;
  return record ? record->get() : nullptr;
}

// Each gate is met at its exact value. A record with opensvrday 7, level 80 and circle 2 opens on
// day 7 for a role of level 80 and circle 2, but not for circle 1.
bool ZhanjiangCtrl::IsHuanhuaUnlocked(const HuanhuaRecord& record) {
  const RoleData& role = RoleData::Instance();
  return record.opensvrday <= OtherData::GetOpenServerDays() && record.level <= role.GetLevel() &&
         record.circle <= role.GetCircle();
}

// A flag, not a count: the first unlocked type whose next level can be paid ends the walk with 1.
// The current level serves as the index of the next one. With three levels, level 2 reads
// levels[2], the third level's cost, and level 3 finds nothing, so a type at the top lights no
// dot. While no pet record has come, every type counts as level 0 and is tested for its activation
// cost.
int ZhanjiangCtrl::GetHuanhuaRemind() const {
  const std::optional<HeroInfo>& info = zc_data_.GetOtherInfoList();
  for (int type = 1; const HuanhuaRecord* record = GetHuanhuaCfg(type); ++type) {
    if (!IsHuanhuaUnlocked(*record)) continue;
    const int* level = info ? FindAt(info->huanhua_level_list, type - 1) : nullptr;
    const HuanhuaLevel* next = FindAt(record->levels, level ? *level : 0);
    if (next && BagData::CheckConsumesCount(next->consumes)) return 1;
  }
  return 0;
}

int ZhanjiangCtrl::GetHeroRemindNum(std::string_view remind_name) const {
  if (remind_name == RemindName::ZhanChongUp) return zc_data_.GetHeroRemindNum();
  if (remind_name == RemindName::ZhanjiangCanEquip) return zc_data_.GetCanEquip();
  if (remind_name == RemindName::ZhanjiangSignet) return zc_data_.GetSignetCanUp();
  if (remind_name == RemindName::ZhanjiangHuanhua) return GetHuanhuaRemind();
  // Vic and God share one check and are told apart by its argument, 1 or 2.
  if (remind_name == RemindName::ZhanjiangVic) return zc_data_.ZhangchongKeyinIsReminde(1);
  if (remind_name == RemindName::ZhanjiangGod) return zc_data_.ZhangchongKeyinIsReminde(2);
  return 0;
}

}  // namespace tavo
