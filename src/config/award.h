// The rows in which every table states a reward or a price, and the numbers of the currencies.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocolcommon/obj_attr.h"

namespace tavo {

class TableReader;

// What an award or consume row gives or takes. The numbers must equal the game server's.
enum class tagAwardType {
  qatEquipment = 0,  // An item, named by the row's id.
  qatExp = 1,
  qatBindMoney = 5,
  qatMoney = 6,
  qat_7 = 7,  // Bound yuanbao.
  qatYuanbao = 15,
  qat_22 = 22,  // Rebirth cultivation.
  qat_29 = 29,
  qat_30 = 30,
  qat_33 = 33,  // Cross-server devil tokens.
  qat_35 = 35,
  qat_36 = 36,
  qat_40 = 40,  // Yuanqi.
  qat_42 = 42,  // Devil tokens.
  qat_45 = 45,
  qat_50 = 50,  // Guild contribution.
  qat_59 = 59,
  qatBravePoint = 60,
  qatRingCrystal = 61,
  qatRedDiamonds = 62,
  qat_67 = 67,  // Rune essence.
  qat_77 = 77,  // Card essence, from decomposing cards.
  qat_81 = 81,  // Magic-treasure crystals.
};

// The currency of a price in a store. The numbers must equal the game server's.
enum class MoneyType {
  BindCoin = 0,
  Coin = 1,
  BindYuanbao = 2,
  Yuanbao = 3,
  StorePoint = 4,
  Honour = 5,
  ZhanXun = 6,
  Energy = 7,
  Ticket = 8,
  Yongzhe = 9,
  RedDiamond = 10,
};

// The attribute that holds a role's amount of a currency, if one does.
std::optional<OBJ_ATTR> RewardRypeAttrName(tagAwardType type);
// The item record that stands for a currency, which names it and gives it a picture (data/items/currencies.json).
std::optional<int> VirtualItemIdOf(tagAwardType type);
std::optional<OBJ_ATTR> MoneyType2AttrName(MoneyType type);

// Every key is optional in a file.
struct Award {
  tagAwardType type = tagAwardType::qatEquipment;
  int id = 0;
  int64_t count = 0;
  int bind = 0;
  int item_id = 0;  // Above 0: the item to show for an award that is not one.
  int job = 0;      // The base profession that gets it; 0 for all.
  int sex = -1;     // The sex that gets it; -1 for both.
  std::optional<int> effectId;
  int quality = 0;
  int strong = 0;   // The strengthen level.
  int special = 0;  // Above 0: a corner mark that some pages put on the award's cell.
  // Whether a file's row names its type, job and sex: an absent key is not its default to the item conversions.
  bool has_type = true;
  bool has_job = true;
  bool has_sex = true;

  bool IsItem() const { return type == tagAwardType::qatEquipment; }

  void Fields(TableReader& r);
  bool operator==(const Award&) const = default;
};

struct Consume {
  tagAwardType type = tagAwardType::qatEquipment;
  int id = 1;
  std::optional<int64_t> count;  // Without one the row can never be paid by itself, and adds 0 to a sum.
  std::vector<int> id_by_sex;    // Filled when the file's id is a list; `id` is then the first of them.

  bool IsItem() const { return type == tagAwardType::qatEquipment; }
  // The same row with the one id that a role of that sex pays.
  Consume ForSex(int sex) const;

  void Fields(TableReader& r);
  bool operator==(const Consume&) const = default;
};

// An item as a table puts it straight into a cell.
struct ItemStack {
  int item_id = 0;
  int64_t num = 1;
  int is_bind = 0;

  void Fields(TableReader& r);
  bool operator==(const ItemStack&) const = default;
};

}  // namespace tavo
