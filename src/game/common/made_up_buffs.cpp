/*
 * Answers questions about a buff id from lists that features fill. Without an answer the buff
 * stays hidden, and its gift and text are empty optionals.
 */
#include "game/common/made_up_buffs.h"

namespace tavo::MadeUpBuffs {

HubList<int, Shown>& Showing() {
  static HubList<int, Shown> list;
  return list;
}

bool IsShown(int buff_id) { return Showing().FirstAnswer(buff_id).value_or(false); }

HubList<int, Gives>& Gifts() {
  static HubList<int, Gives> list;
  return list;
}

std::optional<AttrList> GiftOf(int buff_id) { return Gifts().FirstAnswer(buff_id); }

HubList<int, Says>& Texts() {
  static HubList<int, Says> list;
  return list;
}

std::optional<std::string> TextOf(int buff_id) { return Texts().FirstAnswer(buff_id); }

HubList<int, Ending>& Ends() {
  static HubList<int, Ending> list;
  return list;
}

// 0 stands for a buff without an end.
double EndOf(int buff_id) { return Ends().FirstAnswer(buff_id).value_or(0); }

}  // namespace tavo::MadeUpBuffs
