/*
 * Keeps one callback per message type and hands each incoming body to it. An entry whose callback
 * has gone inactive stays in the table, where dispatch and listing pass over it until a new
 * registration replaces it.
 */
#include "protocolcommon/protocol_pool.h"

#include <algorithm>

#include "base/log.h"
#include "protocolcommon/answer_guard.h"

namespace tavo {

Handle ProtocolPool::RegisterMsgOperate(MsgType type, std::function<void(ByteSpan)> operate) {
  auto& entry = msg_operate_table_[type];
  // The entry is null for a type seen for the first time, since operator[] has just created it.
  if (entry && entry->IsActive()) {
    ErrorLog("协议重复注册 msg_type:{}", type);
    return {};
  }
  entry = std::make_shared<Callback<ByteSpan>>(std::move(operate));
  return Handle(entry);
}

void ProtocolPool::Dispatch(MsgType type, ByteSpan body) {
  answer_guard::Received(type);
  const auto found = msg_operate_table_.find(type);
  if (found == msg_operate_table_.end() || !found->second->IsActive()) {
    return Log("====Unknow protocol:[{}  {}].{}", GetSysId(type), GetCmdId(type), type);
  }
  LogT("OnRecvMsg[{}  {}]", GetSysId(type), GetCmdId(type));
  // Held over the call: the handler may destroy its controller, or the pool.
  const auto operate = found->second;
  operate->Call(body);
}

std::vector<MsgType> ProtocolPool::RegisteredTypes() const {
  std::vector<MsgType> types;
  for (const auto& [type, operate] : msg_operate_table_) {
    if (operate->IsActive()) types.push_back(type);
  }
  std::ranges::sort(types);
  return types;
}

}  // namespace tavo
