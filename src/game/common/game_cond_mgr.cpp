/*
 * Evaluates named conditions with the checks registered per type and caches the results.
 * CheckCondType queues each condition that uses a type, the run object bound below drains that
 * queue, and Check stores the result and announces a change. GetValue evaluates by itself when
 * nothing is cached yet.
 */
#include "game/common/game_cond_mgr.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/random.h"
#include "base/runner.h"
#include "game/common/events/login_event_type.h"
#include "game/common/feature_tables.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"

namespace tavo {

GameCondMgr::GameCondMgr() {
  // A false parameter fails the condition only while on a cross-server; true passes everywhere.
  Own(ResgisterCheckFunc(GameCondType::IsOnCrossserver,
                         [](const Value& allowed) { return !IS_ON_CROSSSERVER || allowed.AsBool(); }));
  Own(ResgisterCheckFunc(GameCondType::PlatId, [](const Value& channels) {
    return std::ranges::count(channels.Items(), Value(AgentAdapter::Instance().GetSpid())) > 0;
  }));

  // Names queued before this event wait, because nothing else updates the list. A later event
  // replaces the handle in run_.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    run_ = Runner::Instance().AddRunObj(
        [this](double, double elapsed) {
          delay_check_list_.Update(elapsed, [this](const std::string& name) { Check(name); });
        },
        16);
    CheckCondType(GameCondType::PlatId);
  });
}

bool GameCondMgr::GetValue(std::string_view name) {
  if (!check_cache_list_.contains(name)) Check(name);
  const auto found = check_cache_list_.find(name);
  return found != check_cache_list_.end() && found->second;
}

std::optional<std::string> GameCondMgr::GetTip(std::string_view name) const {
  const Value& tip = GetRecord(name)["Tip"];
  return tip.IsNull() ? std::nullopt : std::optional(tip.AsString());
}

const Value& GameCondMgr::GetRecord(std::string_view name) const {
  // Static, so the returned reference outlives the call.
  static const Value none;
  const auto& conditions = FeatureTables::Instance().conditions();
  const auto found = conditions.find(name);
  return found != conditions.end() ? found->second : none;
}

void GameCondMgr::Check(std::string_view name) {
  const Value& record = GetRecord(name);
  if (record.IsNull()) return;
  // A forced value skips the checks and is cached without firing the event.
  if (record.Has("ForceValue")) {
    check_cache_list_[std::string(name)] = record["ForceValue"].AsBool();
    return;
  }
  const bool holds = Evaluate(record);
  const auto [cached, is_first] = check_cache_list_.emplace(name, holds);
  // With true cached, a new true returns here, while false is stored and fires.
  if (!is_first && std::exchange(cached->second, holds) == holds) return;
  GlobalEventSystem().FireNextFrame(OtherEventType::GAME_COND_CHANGE, cached->first, holds);
}

bool GameCondMgr::Evaluate(const Value& record) const {
  bool holds = true;
  for (const auto& [type, param] : record.Members()) {
    // Types are joined by "and". Keys without a check, such as "Tip", are passed over, so a record
    // with no checked type holds.
    if (const auto check = checks_.find(type); check != checks_.end()) check->second->Call(param, holds);
    if (!holds) break;
  }
  return holds;
}

void GameCondMgr::DelayCheck(const std::string& name, std::optional<double> seconds) {
  delay_check_list_.Add(name, seconds ? *seconds : Random::Spread(0.1, 0.7));
}

void GameCondMgr::CheckCondType(std::string_view type) {
  for (const auto& [name, record] : FeatureTables::Instance().conditions()) {
    if (record.Has(type)) DelayCheck(name);
  }
}

Handle GameCondMgr::ResgisterCheckFunc(const std::string& type, CheckFunc check) {
  if (type.empty()) {
    ErrorLog("remind check event id need a value, not nil");
    return {};
  }
  // Registering a type again replaces its earlier check. The wrapper hands the result back through
  // `holds`.
  return Handle(checks_[type] = std::make_shared<Callback<const Value&, bool&>>(
                    [check = std::move(check)](const Value& param, bool& holds) { holds = check(param); }));
}

}  // namespace tavo
