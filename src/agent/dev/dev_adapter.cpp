#include "agent/dev/dev_adapter.h"

#include "agent/dev/dev_login_view.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo_manager.h"

namespace tavo {

std::string DevAdapter::GetPlatName() const { return GameVoManager::Instance().GetUserVo().plat_name; }

std::string DevAdapter::GetGameName() const { return std::string(Language::Common::GameName[0]); }

std::unique_ptr<View> DevAdapter::CreateLoginView() const { return std::make_unique<DevLoginView>(); }

}  // namespace tavo
