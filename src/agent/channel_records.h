// Fills the records that a channel hands its SDK, its verification host and its order scripts, from the field lists
// of the channel table. A source names a value ("role_id_text"), is a text with sources in braces ("{x100}元宝"),
// a literal text after "=", or a literal number or flag.
#pragma once

#include <functional>
#include <string>

#include "agent/channel_table.h"
#include "base/value.h"

namespace tavo {

struct PayRequest;

struct RecordContext {
  const ChannelRow* row = nullptr;
  std::string uid;
  std::string plat_name;
  // Values kept from the SDK's last login answer ("userId", "scode").
  std::function<std::string(std::string_view key)> kept;
  const Value* answer = nullptr;  // The SDK's login answer.
  const PayRequest* pay = nullptr;
  bool gift = false;
  std::string order;         // The order id, once made.
  std::string callback_url;  // The payment notice's address.
  int report = -1;           // 0 created, 1 arrived, 2 level change.
};

// Null when the source gives nothing, and the member is then left out.
Value SourceValue(const RecordContext& context, const Value& source);

Value BuildRecord(const RecordContext& context, const std::vector<RecordField>& fields,
                  const std::map<std::string, Value>& overrides = {});

std::string BuildOrderId(const RecordContext& context);

// The goods name of the payment's goods type.
std::string GoodsName(const RecordContext& context);

}  // namespace tavo
