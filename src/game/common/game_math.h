// Small calculations that many features share.
#pragma once

#include "game/common/common_data_manager.h"

namespace tavo::GameMath {

// An amount of money in its short form.
inline std::string GetStringShowMoneynum(int64_t amount) { return CommonDataManager::ConverMoney(amount); }

}  // namespace tavo::GameMath
