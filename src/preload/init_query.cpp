/*
 * Sends the init request, repeats it until a reply yields a next task, and copies what came into
 * GLOBAL_CONFIG. Start makes the first try. After that the requester's callback hands each result
 * to OnReply, which sets the time of the next try, and Update makes that try when the time has
 * passed. Finish queues the next task and marks this one done, which ends the cycle.
 */
#include "preload/init_query.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/director.h"
#include "host/crypto.h"
#include "host/resource_mgr.h"
#include "host/url.h"
#include "platform/local_server_list.h"
#include "platform/main_loader.h"
#include "platform/main_prober.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"
#include "platform/settings.h"

namespace tavo {
namespace {

constexpr double RETRY_INTERVAL = 2;
constexpr double kRequestTimeout = 5;
// Counted from Start over all series of tries, so a change of network does not extend it.
constexpr double kGiveUpSeconds = 1200;

// Odd tries go to the configuration address, when an earlier reply has left one.
std::string QueryUrl(int retry_count) {
  const LocalConfig& local = GLOBAL_CONFIG.local_config;
  // The first try has count 1, so a saved configuration address is asked on tries 1, 3, 5 and 7
  // and init_url on 2, 4 and 6. With init_url_forced set, every try goes to init_url.
  const bool use_config_url = retry_count % 2 == 1 && !local.config_url.empty() && !SETTINGS.init_url_forced;
  return WithQuery(use_config_url ? local.config_url : local.init_url,
                   {{"plat", GLOBAL_CONFIG.package_info.config.agent_id},
                    {"pkg", std::to_string(GLOBAL_CONFIG.package_info.version)},
                    {"asset", std::to_string(GLOBAL_CONFIG.assets_info.version)},
                    {"device", PlatformAdapter::GetPhoneUniqueId()}});
}

// An update descriptor is {"task": name}. It can only choose among the tasks that may follow this one.
std::optional<std::string_view> TaskOf(const std::string& descriptor) {
  const std::string name = Value::ParseJson(descriptor).value_or(Value())["task"].AsString();
  for (const std::string_view task : {TaskName::AssetUpdate, TaskName::LoadScript}) {
    // Gives the constant, not a view of `name`, which is destroyed on return.
    if (name == task) return task;
  }
  return std::nullopt;
}

void ApplyConfig() {
  const ParamList& params = GLOBAL_CONFIG.param_list;
  // The members are filled by position, so this order must match that of LocalConfig.
  GLOBAL_CONFIG.local_config = {params.init_url, params.config_url, params.report_url, params.report_url2,
                                params.switch_list};
  PlatformAdapter::SaveLocalConfig(GLOBAL_CONFIG.local_config);

  IS_AUDIT_VERSION = params.switch_list.audit_version;
  MainLoader::Instance().AuditVersionChanged();
  if (IS_AUDIT_VERSION) Director::getInstance().setColorFilter(0.9f, 0.9f, 1.6f, 0.9f);
  MainProber::Instance().GlobalConfigChanged();
}

}  // namespace

void InitQuery::Start() {
  if (task_status_ != TASK_STATUS_NONE || UseLocalServerList()) return;
  requester_.emplace().setCallback([this](const HttpResult& reply) { OnReply(reply.ok() ? reply.body : ""); });
  start_time_ = NOW_TIME;
  task_status_ = TASK_STATUS_FINE;
  Try();

  const std::string& init_url = GLOBAL_CONFIG.local_config.init_url;
  MainProber::Instance().Step(MainProber::STEP_TASK_INIT_QUERY_BEG, init_url);
  MainProber::Instance().Step2(MainProber::STEP2_INIT_QUERY_BEG, init_url);
}

void InitQuery::Update(double) {
  if (NOW_TIME - start_time_ > kGiveUpSeconds) {
    task_status_ = TASK_STATUS_EXIT;
    requester_.reset();
  } else if (retry_time_ != 0 && NOW_TIME > retry_time_) {
    Try();
  }
}

void InitQuery::Stop() {
  requester_.reset();
  query_flag_ = false;
  net_state_ = retry_count_ = 0;
  retry_time_ = start_time_ = 0;
  task_status_ = TASK_STATUS_NONE;
}

void InitQuery::NetStateChanged(int state) {
  if (task_status_ != TASK_STATUS_FINE) return;
  net_state_ = state;
  // This also revives a series that had used up its tries. A request still in flight is left to
  // finish, and Try waits for it.
  retry_count_ = 0;
  ScheduleRetry();
}

bool InitQuery::UseLocalServerList() {
  if (PLATFORM != Platform::Windows) return false;
  ServerList local = ServerList::Load();
  if (!local.use_local_server_list) return false;
  GLOBAL_CONFIG.server_info.server_list = std::move(local.server_list);
  Finish(TaskName::LoadScript);
  return true;
}

void InitQuery::Try() {
  // With a request in flight retry_time_ stays set, so Update comes back here until the reply
  // clears the flag.
  if (query_flag_) return;
  retry_time_ = 0;
  // With MAX_RETRY at 8, seven requests go out. The eighth call sends nothing and leaves
  // retry_time_ at 0, so the task idles until the network changes or the time limit in Update runs
  // out.
  if (++retry_count_ >= MAX_RETRY) return;

  const std::string url = QueryUrl(retry_count_);
  query_flag_ = requester_->addRequest(url, "", kRequestTimeout);
  Log("init_query request {}", url);
  MainProber::Instance().Warn(MainProber::EVENT_CONFIG_RETRY, retry_count_, NOW_TIME - start_time_, url);
}

void InitQuery::ScheduleRetry() {
  if (task_status_ == TASK_STATUS_DONE) return;
  const double delay = RETRY_INTERVAL + Random::Real();
  retry_time_ = NOW_TIME + delay;
  Log("init_query retry {} {:.2f}", retry_count_, delay);
}

void InitQuery::OnReply(const std::string& body) {
  query_flag_ = false;
  HandleReply(Value::ParseJson(body).value_or(Value()));
  // HandleReply may have finished the task, and then this schedules nothing. Any other outcome, a
  // failed request with its empty body included, leads to another call of Try.
  ScheduleRetry();
}

// What has come is kept even when a later member is missing.
void InitQuery::HandleReply(const Value& reply) {
  if (!reply["param_list"].IsTable()) return Log("init_query: no reply, or one without param_list");
  GLOBAL_CONFIG.param_list = ParamList::From(reply["param_list"]);
  MainProber::Instance().Step(MainProber::STEP_TASK_INIT_QUERY_END, retry_count_, GLOBAL_CONFIG.param_list.client_ip);
  MainProber::Instance().Step2(MainProber::STEP2_INIT_QUERY_END, retry_count_);

  if (!reply["server_info"].IsTable()) return Log("init_query: the reply has no server_info");
  GLOBAL_CONFIG.server_info = ServerInfo::From(reply["server_info"]);
  GLOBAL_CONFIG.client_time = NOW_TIME;

  const Value& version = reply["version_info"];
  if (version.IsTable()) GLOBAL_CONFIG.version_info = VersionInfo::From(version);
  const auto descriptor = Base64Decode(version["update_data"].AsString());
  if (!version.Has("package_info") || !version.Has("assets_info") || !version.Has("update_data") || !descriptor) {
    return Log("init_query: the reply's version_info is incomplete");
  }

  if (PLATFORM == Platform::Windows) return Finish(TaskName::LoadScript);
  ChooseNextTask(*descriptor);
  const std::string& update_url = GLOBAL_CONFIG.param_list.update_url;
  ResourceMgr::getInstance().setDownloadUrl(update_url.empty() ? "" : update_url + "data/");
}

// The signature covers the decoded descriptor. When it does not verify, LoadScript follows and the
// saved configuration stays as it was. A signed descriptor with an unknown task finishes nothing,
// so OnReply schedules another try.
void InitQuery::ChooseNextTask(const std::string& descriptor) {
  if (!Ed25519::Verify(SETTINGS.update_public_key, descriptor, GLOBAL_CONFIG.version_info.update_sign)) {
    Log("init_query: the update descriptor is not signed with the configured key; going on without it");
    Finish(TaskName::LoadScript);
  } else if (const auto task = TaskOf(descriptor)) {
    ApplyConfig();
    Finish(*task);
  } else {
    Log("init_query: the update descriptor names no known task");
  }
}

// Can run inside the requester's own callback, so the requester is left alone here and goes when
// the loader calls Stop.
void InitQuery::Finish(std::string_view next_task) {
  MainLoader::Instance().PushTask(next_task);
  task_status_ = TASK_STATUS_DONE;
}

}  // namespace tavo
