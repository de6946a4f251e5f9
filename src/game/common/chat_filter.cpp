/*
 * Masks forbidden words with asterisks, tests text for them and draws role names that pass the
 * test. One list serves all three: the constructor fills it from the config, and OnKeywords adds
 * the server's words when the reply arrives. Both go through AddWords, which restores the order
 * that Mask depends on.
 */
#include "game/common/chat_filter.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "base/utf8.h"
#include "base/value.h"
#include "config/chat_filter_list.h"
#include "config/random_name.h"
#include "host/crypto.h"
#include "host/http_client.h"
#include "manager/config_manager.h"
#include "platform/global_config.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace tavo {

ChatFilter::ChatFilter() {
  AddWords(*LoadConfig(config_chatfilter_list));
  const std::string time = std::to_string(Truncate(GLOBAL_CONFIG.ServerTimeNow()));
  const std::string url = Format("http://%s/api/keyword.php?keyword=1&time=%s&sign=%s", DOMAIN_NAME, time,
                                 Md5Hex("1" + time + SETTINGS.operator_sign_key));
  request_ = HttpClient::Instance().Request(url, [this](const HttpResult& result) { OnKeywords(result.body); });
}

void ChatFilter::OnKeywords(const std::string& body) {
  const Value reply = Value::ParseJson(body).value_or(Value());
  if (reply["ret"] != 0) return;
  std::vector<std::string> words;
  // The data may be a list or an object; in both forms the word is the first element of an entry.
  for (const Value& entry : reply["data"].Items()) words.push_back(entry[0].AsString());
  for (const auto& [key, entry] : reply["data"].Members()) words.push_back(entry[0].AsString());
  AddWords(words);
}

void ChatFilter::AddWords(const std::vector<std::string>& words) {
  // An empty word is a substring of every text, so none may enter the list.
  std::ranges::copy_if(words, std::back_inserter(filter_list_), [](const std::string& word) { return !word.empty(); });
  // With "ab" and "abcd" listed, "abcd" must go first: masking "ab" first would leave "**cd",
  // which the longer word no longer matches.
  std::ranges::stable_sort(filter_list_, std::greater(), [](const std::string& word) { return Utf8::Length(word); });
}

std::string ChatFilter::Mask(std::string text) const {
  for (const std::string& word : filter_list_) {
    if (Contains(text, word)) text = ReplaceAll(text, word, std::string(Utf8::Length(word), '*'));
  }
  return text;
}

std::string ChatFilter::Filter(std::string_view text) const {
  std::string masked;
  while (true) {
    const size_t open = text.find('{');
    const size_t close = text.find('}', open);
    // Without a "{" the search for "}" starts at npos and fails too, so plain text and an unclosed
    // brace both end here, masked whole. "a{b}c" masks "a", copies "{b}", then masks "c" here.
    if (close == text.npos) return masked + Mask(std::string(text));
    masked += Mask(std::string(text.substr(0, open)));
    masked += text.substr(open, close - open + 1);
    text.remove_prefix(close + 1);
  }
}

bool ChatFilter::IsIllegal(std::string_view text) const {
  return std::ranges::any_of(filter_list_, [text](const std::string& word) { return Contains(text, word); });
}

std::string ChatFilter::GetSensitiveTheSuffix(int sex) const {
  constexpr int kMostDraws = 100;
  const auto names = LoadConfig(kRandNameAuto);
  // The bound ends the search when the list forbids every name drawn.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    if (std::string name = Filter(names->random_name[0].Compose(sex)); !IsIllegal(name)) return name;
  }
  return "";
}

}  // namespace tavo
