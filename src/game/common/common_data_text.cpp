// The part of CommonDataManager that spells numbers and fills placeholders.
#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "base/xml_util.h"
#include "config/operator_cfg.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "gameui/tools/rich_text_util.h"
#include "manager/config_manager.h"
#include "platform/agent_adapter.h"

namespace tavo::CommonDataManager {
namespace {

// Zero to ten.
constexpr std::array SIMPLIFIED_CHN_NUM{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
// Must keep as many entries as the simplified set, because GetSimplifiedCHNNum binds either array
// to one reference. Slot 10 holds the sign for ten.
constexpr std::array TRADITIONAL_CHN_NUM{"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖", "拾"};

// Cuts by integer division and never rounds: 199 hundredths give 1.99, and %02d keeps the zero in
// 1.05.
std::string Hundredths(int64_t hundredths, const char* unit) {
  return Format("%d.%02d%s", hundredths / 100, hundredths % 100, unit);
}

// The digits and the signs ten and hundred (as -10 and -100) in which a number from 0 to 999 is spoken. 0 has none.
std::vector<int> SpokenSigns(int number, bool one_before_ten = false) {
  // 305 gives {3, -100, 0, 5}, and 110 gives {1, -100, 1, -10}. The negative marks keep the sign
  // for ten apart from a digit.
  const int hundreds = number / 100, tens = number / 10 % 10, units = number % 10;
  std::vector<int> signs;
  if (hundreds > 0) signs = {hundreds, -100};
  // From 10 to 19 the leading one is dropped unless the caller asks for it: 15 gives {-10, 5}, or
  // {1, -10, 5} with one_before_ten. From 20 up the digit stays, so 115 keeps its one.
  if (tens > 0 && (number >= 20 || one_before_ten)) signs.push_back(tens);
  if (tens > 0) signs.push_back(-10);
  // An empty tens place between a hundred and a unit is spoken as one zero; 300 has no unit and
  // gets none.
  if (hundreds > 0 && tens == 0 && units > 0) signs.push_back(0);
  if (units > 0) signs.push_back(units);
  return signs;
}

std::vector<std::string> DigitPaths(const std::vector<std::string>& names, const DigitImages& digits) {
  std::vector<std::string> paths;
  // The lead is a complete path and goes in as it is, while the trail below gets the folder and
  // prefix as the digits do. SetUiLabelAtlasImage relies on the lead being first and the trail
  // last.
  if (!digits.lead.empty()) paths.push_back(digits.lead);
  const ResPath::Folder folder{digits.folder};
  for (const std::string& name : names) paths.push_back(folder(digits.prefix + name));
  if (!digits.trail.empty()) paths.push_back(folder(digits.prefix + digits.trail));
  return paths;
}

std::string SignName(char c) {
  switch (c) {
    case ':': return "colon";
    // The slash shares the picture name "10", so a set used for text such as 3/5 needs its slash
    // under that name.
    case '/': return "10";
    case '.': return "point";
    case '-': return "minus";
    default: return std::string(1, c);
  }
}

// The last row of the channel; an empty one when it has none.
AgentAdaptAuto::Row ChannelRow() {
  AgentAdaptAuto::Row own;
  const AgentAdapter* agent = AgentAdapter::Find();
  if (!agent) return own;
  const auto table = LoadConfig(kAgentAdaptAuto);
  for (const auto& row : table->agent_adapt) {
    // The loop runs on after a match, so a later row with the same spid replaces an earlier one.
    if (row.spid == agent->GetSpid()) own = row;
  }
  return own;
}

// Of the tags <name0> to <name`last`>, the content of <name`own`> takes the place of <name`kept`> and the rest go.
std::string KeepOwnTag(std::string text, const char* name, int64_t own, int kept, int last) {
  // Read before the loop, which removes the tag that the content comes from. Without an own tag
  // the text returns unchanged, with its other numbered tags still in it.
  const auto content = XmlUtil::GetTagContent(text, Format("%s%d", name, own));
  if (!content) return text;
  // With own 2, kept 1 and last 3, the content of tag 2 lands where tag 1 stood, and tags 0, 2 and
  // 3 vanish.
  for (int i = 0; i <= last; ++i) text = XmlUtil::ReplaceTag(text, Format("%s%d", name, i), i == kept ? *content : "");
  return text;
}

}  // namespace

std::string FormatMonsterVal(int64_t value) {
  // One decimal, rounded by the format: 12960 shows as 1.3 of the unit. ConverMoney cuts instead,
  // so the two can differ for the same number.
  if (value >= 10000 && value < 100000000)
    return Format("%.1f", static_cast<double>(value) / 10000) + Language::Common::Wan;
  if (value >= 100000000) return Format("%.1f", static_cast<double>(value) / 100000000) + Language::Common::Yi;
  return std::to_string(value);
}

std::string ConverMoney(int64_t amount) {
  // Dividing by a hundredth of the unit leaves hundredths: 123456789 becomes 123 and shows as
  // 1.23. Since the rest is cut, 19999 in the branch below shows as 1.99, never more than the
  // amount.
  if (amount >= 100'000'000) return Hundredths(amount / 1'000'000, Language::Common::Yi);
  if (amount >= 10'000) return Hundredths(amount / 100, Language::Common::Wan);
  return std::to_string(amount);
}

std::string GetSimplifiedCHNNum(int number, bool traditional) {
  const auto& words = traditional ? TRADITIONAL_CHN_NUM : SIMPLIFIED_CHN_NUM;
  // The word sets have no sign for hundred, and the loop below would spell -100 as ten, so numbers
  // above 99 must stop here.
  if (number < 0 || number > 99) return "";
  // SpokenSigns returns nothing for 0, which would leave the text empty.
  if (number == 0) return words[0];
  std::string text;
  // 25 comes as {2, -10, 5}, and the negative mark picks slot 10.
  for (int sign : SpokenSigns(number)) text += words[sign < 0 ? 10 : sign];
  return text;
}

std::vector<std::string> GetPathList(std::string_view text, const DigitImages& digits) {
  std::vector<std::string> names;
  // Goes byte by byte, so it suits ASCII text only; a multi-byte character would fall apart into
  // several names.
  for (char c : text) names.push_back(SignName(c));
  return DigitPaths(names, digits);
}

std::vector<std::string> GetPathList2(int number, const DigitImages& digits, const NumeralNames& names) {
  std::vector<std::string> signs;
  // SpokenSigns handles three digits at most, so 1200 is drawn as 999 and -5 as 0.
  number = std::clamp(number, 0, 999);
  // Without zero_alone a 0 yields no digit at all, just the lead and trail if the set has them.
  if (number == 0 && names.zero_alone) signs.push_back("0");
  for (int sign : SpokenSigns(number, names.one_before_ten)) {
    signs.push_back(sign == -10 ? names.ten : sign == -100 ? names.hundred : std::to_string(sign));
  }
  return DigitPaths(signs, digits);
}

std::string GetImageMarks(const std::vector<std::string>& paths, const DigitImages& digits) {
  std::string marks;
  for (const std::string& path : paths) {
    marks += digits.size.empty() ? Format("{image;%s}", path) : Format("{image;%s;%s}", path, digits.size);
  }
  return marks;
}

std::string GetGameName() {
  const AgentAdapter* agent = AgentAdapter::Find();
  // Without an agent the built-in name stands in, so callers get a name either way.
  return agent ? agent->GetGameName() : Language::Common::GameName[0];
}

std::string ParseGameName(std::string_view text) {
  constexpr std::string_view kPlaceholder = "$GAMENAME$";
  return Contains(text, kPlaceholder) ? ReplaceAll(text, kPlaceholder, GetGameName()) : std::string(text);
}

std::string GetAgentGameName() { return ChannelRow().game_name; }

std::string GetAgentContectGroup() {
  const auto row = ChannelRow();
  return IsSpecAgentContect(row.spec_id) ? row.spec_contect : row.contect;
}

std::string GetAgentContectGroup2() {
  const auto row = ChannelRow();
  return IsSpecAgentContect(row.spec_id) ? row.spec_contect_2 : row.contect_2;
}

bool IsSpecAgentContect(std::string_view server_list) {
  const int server_id = GameVoManager::Instance().GetUserVo().plat_server_id;
  // The list joins server ids with #, so "7#12" matches a role whose plat_server_id is 12.
  return std::ranges::any_of(Split(server_list, "#"), [&](const std::string& id) { return ToInt(id) == server_id; });
}

std::string ParseContectGroup(std::string_view text) {
  // The _2 placeholder is filled first and the outer pass scans the result, so a plain placeholder
  // inside the inserted text is filled too. Both groups are looked up even when the text holds
  // neither.
  return ReplaceAll(ReplaceAll(text, "{contectgroup_2;}", GetAgentContectGroup2()), "{contectgroup;}",
                    GetAgentContectGroup());
}

std::string ParseTagContent(std::string_view text, int font_size) {
  const MainRoleVo& role = GameVoManager::Instance().GetMainRoleVo();
  // The text for the role's own sex ends up at the place of sex0, whichever sex that is.
  std::string filled = KeepOwnTag(std::string(text), "sex", role.attr.Get(OBJ_ATTR::ACTOR_SEX), 0, 1);
  // Camps run from 0 to 3 and the place kept is that of camp1. A role whose camp has no tag in the
  // text leaves all camp tags standing.
  filled = KeepOwnTag(std::move(filled), "camp", role.attr.Get(OBJ_ATTR::ACTOR_CAMP), 1, 3);
  // The name goes in last and as a plain run, so that it is never read as a tag and shows as it stands.
  return XmlUtil::ReplaceTag(
      filled, "player_name",
      Format("<font color='#%s' size='%d'>%s</font>", COLORSTR::YELLOW, font_size, RichTextUtil::Plain(role.name)));
}

}  // namespace tavo::CommonDataManager
