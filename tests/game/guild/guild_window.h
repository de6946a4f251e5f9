// The guild window's tests: a role in the game, with the fetch after entering waited out, that joins a guild of the
// scripted players.
#pragma once

#include "config/guild_cfg.h"
#include "engine/widgets/x_button.h"
#include "game/common/view_def.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_views.h"
#include "manager/config_manager.h"
#include "tests/support/playing_test.h"

namespace tavo {

class GuildWindow : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Wait(2.5);  // the fetch after entering
  }
  template <class Request>
  std::shared_ptr<std::vector<Request>> Heard() {
    auto heard = std::make_shared<std::vector<Request>>();
    server().On<Request>([heard](sandbox::Role&, const Request& r) { heard->push_back(r); });
    return heard;
  }
  // Joins the first guild of the join list, whose scripted leader takes everyone in.
  void JoinFirstGuild() {
    ViewDef("Guild").Open();
    ASSERT_TRUE(RunUntil([this] { return Find("ph_join_list/item_1/btn_join_req") != nullptr; }, 10));
    Tap("ph_join_list/item_1/btn_join_req");
    ASSERT_TRUE(RunUntil(InfoShown, 10));
    // The fetch that joining sends has been answered: what a test pushes afterwards stays.
    ASSERT_TRUE(RunUntil([this] { return GuildData::Instance().FindMember(role().id) != nullptr; }, 10));
    Wait(1);
  }
  static bool InfoShown() {
    return ViewDef("Guild#GuildView#GuildInfo").IsOpen() && !GuildData::Instance().GetGuildInfo().guild_name.empty();
  }
  GuildInfoSubCommView& Dialog(int face) {
    auto* dialog = dynamic_cast<GuildInfoSubCommView*>(ViewDef("GuildInfoSubComm").view_obj);
    dialog->SetViewIndex(face);
    ViewDef("GuildInfoSubComm").Open();
    Wait(1);
    return *dialog;
  }
  static bool Enabled(const NodePtr& node) {
    const auto button = std::dynamic_pointer_cast<XButton>(node);
    return button && button->isEnabled();
  }
  static GuildGlobalCfg& Global() { return const_cast<GuildGlobalCfg&>(Config(GuildConfig).global); }
};

}  // namespace tavo
